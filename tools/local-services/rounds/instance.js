// What the fuzz and load rounds share: a fresh instance of the services on loopback, its memory, and the check that
// it still answers as a game expects.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { parseArgs } = require('node:util');
const WebSocket = require('ws');

const MAIN = path.join(__dirname, '..', 'main.js');
const ANSWER_MS = 5000;

/// The round's options: each named one is a whole number, given as --NAME N, with its default.
function options(defaults) {
    const { values } = parseArgs({
        options: Object.fromEntries(Object.keys(defaults).map((name) => [name, { type: 'string' }])),
    });
    return Object.fromEntries(Object.entries(defaults).map(([name, fallback]) => {
        const value = values[name] === undefined ? fallback : Number(values[name]);
        if (!Number.isInteger(value) || value < 0) {
            throw new Error(`--${name} is a whole number, not ${values[name]}`);
        }
        return [name, value];
    }));
}

/// Starts main.js on free loopback ports in a folder of its own; resolves with { port, httpPort, pid, stop }.
async function startInstance() {
    const data = fs.mkdtempSync(path.join(os.tmpdir(), 'tavimo-round-'));
    const child = spawn(process.execPath, [MAIN, '--data', data, '--port', '0', '--http-port', '0', '--still'], {
        stdio: ['ignore', 'pipe', 'pipe'],
    });
    let errors = '';
    child.stderr.on('data', (chunk) => {
        // Kept short: a fuzzed instance may say much.
        errors = (errors + chunk).slice(-4000);
    });
    const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve(signal ?? code)));
    const instance = {
        data,
        pid: child.pid,
        exited,
        running: () => child.exitCode === null && child.signalCode === null,
        errors: () => errors,
        stop: async () => {
            if (instance.running()) {
                child.kill('SIGTERM');
            }
            await exited;
            fs.rmSync(data, { recursive: true, force: true });
        },
    };
    await new Promise((resolve, reject) => {
        let output = '';
        child.stdout.on('data', (chunk) => {
            output += chunk;
            const game = /game server listening on 127\.0\.0\.1:(\d+)/.exec(output);
            const http = /http services listening on 127\.0\.0\.1:(\d+)/.exec(output);
            if (game && http && !instance.port) {
                instance.port = Number(game[1]);
                instance.httpPort = Number(http[1]);
                resolve();
            }
        });
        exited.then((code) => reject(new Error(`the services exited with ${code} at start: ${errors}`)));
    });
    return instance;
}

/// The instance's resident memory in megabytes, from the kernel's account of the process.
function residentMegabytes(pid) {
    const status = fs.readFileSync(`/proc/${pid}/status`, 'utf8');
    return Number(/VmRSS:\s+(\d+) kB/.exec(status)[1]) / 1024;
}

/// A Socket.IO link on the services' path, spoken by hand: `events` collects what arrives.
function link(port) {
    return new Promise((resolve, reject) => {
        const socket = new WebSocket(`ws://127.0.0.1:${port}/tavimo/?EIO=4&transport=websocket`);
        const events = [];
        const timer = setTimeout(() => {
            socket.terminate();
            reject(new Error('no namespace within the time'));
        }, ANSWER_MS);
        socket.on('error', (error) => {
            clearTimeout(timer);
            reject(error);
        });
        socket.on('message', (data) => {
            const text = data.toString();
            if (text.startsWith('0')) {
                socket.send('40');
            } else if (text.startsWith('40')) {
                clearTimeout(timer);
                resolve({ socket, events, emit: (name, fields) => socket.send(`42${JSON.stringify([name, fields])}`) });
            } else if (text === '2') {
                socket.send('3');
            } else if (text.startsWith('42')) {
                try {
                    events.push(JSON.parse(text.slice(2)));
                } catch {
                    // Not ours to judge here.
                }
            }
        });
    });
}

/// Resolves once `events` holds one named `name`, or rejects after the time a game would wait.
function arrival(events, name) {
    const started = Date.now();
    return new Promise((resolve, reject) => {
        const look = () => {
            const found = events.find(([event]) => event === name);
            if (found) {
                resolve(found[1]);
            } else if (Date.now() - started > ANSWER_MS) {
                reject(new Error(`no ${name} within ${ANSWER_MS} ms`));
            } else {
                setTimeout(look, 5);
            }
        };
        look();
    });
}

/// Throws unless the instance takes a new link through the handshake, a new account and a ping, and serves HTTP.
async function checkAnswers(instance) {
    const player = await link(instance.port);
    try {
        player.emit('v_cs_init_session', { sessionId: `check-${Date.now()}-${Math.random()}`, _id: null, ts: 0, r: 0 });
        await arrival(player.events, 'v_sc_init_session');
        player.emit('v_ping', { _id: null, ts: 0, r: 0 });
        await arrival(player.events, 'v_pong');
    } finally {
        player.socket.terminate();
    }
    const response = await fetch(`http://127.0.0.1:${instance.httpPort}/world/clock`, {
        signal: AbortSignal.timeout(ANSWER_MS),
    });
    if (response.status !== 200) {
        throw new Error(`the clock answered ${response.status}`);
    }
}

module.exports = { options, startInstance, residentMegabytes, link, arrival, checkAnswers };
