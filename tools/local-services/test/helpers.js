// A running stand-in server in a fresh data folder, and a bare Engine.IO 4 client that shares no code with it.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const WebSocket = require('ws');

const MAIN = path.join(__dirname, '..', 'main.js');
const WAIT_MS = 5000;

// Servers still running, so that a folder goes only after the servers that write into it have stopped.
const running = new Set();

function temporaryFolder(t) {
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'tavimo-services-'));
    t.after(async () => {
        await Promise.all([...running].filter((server) => server.data === folder).map((server) => server.stop()));
        fs.rmSync(folder, { recursive: true, force: true });
    });
    return folder;
}

/// Starts main.js and resolves once both its servers listen: `port` is the game server's, `httpPort` the HTTP one's.
/// `stop()` ends it and waits for its exit.
function startServer(t, data, extra = []) {
    const child = spawn(process.execPath, [MAIN, '--data', data, '--port', '0', ...extra], {
        stdio: ['ignore', 'pipe', 'inherit'],
    });
    const exited = new Promise((resolve) => child.once('exit', resolve));
    const server = {
        data,
        stop: async () => {
            child.kill('SIGTERM');
            await exited;
            running.delete(server);
        },
    };
    running.add(server);
    t.after(() => child.exitCode === null && server.stop());
    return new Promise((resolve, reject) => {
        let output = '';
        child.stdout.on('data', (chunk) => {
            output += chunk;
            const found = /game server listening on 127\.0\.0\.1:(\d+)/.exec(output);
            const http = /http services listening on 127\.0\.0\.1:(\d+)/.exec(output);
            if (found && http && !server.port) {
                server.port = Number(found[1]);
                server.httpPort = Number(http[1]);
                resolve(server);
            }
        });
        exited.then((code) => reject(new Error(`the server exited with ${code}`)));
    });
}

class WireClient {
    static async connect(port) {
        const client = new WireClient(new WebSocket(`ws://127.0.0.1:${port}/tavimo/?EIO=4&transport=websocket`));
        await client.namespaceAccepted;
        return client;
    }

    constructor(socket) {
        this.socket = socket;
        this.events = [];
        this.waiters = [];
        this.namespaceAccepted = new Promise((resolve, reject) => {
            socket.once('error', reject);
            socket.on('message', (data) => {
                const text = data.toString();
                if (text.startsWith('0')) {
                    socket.send('40');
                } else if (text.startsWith('40')) {
                    resolve();
                } else if (text === '2') {
                    socket.send('3');
                } else if (text.startsWith('42')) {
                    const [name, payload] = JSON.parse(text.slice(2));
                    this.events.push({ name, payload });
                    this.waiters = this.waiters.filter((waiter) => !waiter());
                }
            });
        });
    }

    emit(name, fields) {
        this.socket.send(`42${JSON.stringify([name, { _id: null, ts: 0, r: 0, ...fields }])}`);
    }

    /// The next event of that name that has not been taken yet.
    next(name) {
        return new Promise((resolve, reject) => {
            const timer = setTimeout(() => reject(new Error(`no ${name} within ${WAIT_MS} ms`)), WAIT_MS);
            const take = () => {
                const index = this.events.findIndex((event) => event.name === name);
                if (index < 0) {
                    return false;
                }
                clearTimeout(timer);
                resolve(this.events.splice(index, 1)[0].payload);
                return true;
            };
            if (!take()) {
                this.waiters.push(take);
            }
        });
    }

    /// What arrived so far, with a short pause for anything still on its way.
    async settle() {
        await new Promise((resolve) => setTimeout(resolve, 200));
        return this.events.map((event) => event.name);
    }

    /// Handshake and login; returns the client with the login's answer.
    static async session(port, login) {
        const client = await WireClient.connect(port);
        client.emit('v_cs_init_session', { sessionId: `s-${Math.random()}` });
        await client.next('v_sc_init_session');
        client.emit('cs_login', { device_id: 'device-1', sequence: 1, code: 0, token: '', ...login });
        return client;
    }

    close() {
        this.socket.close();
    }
}

/// A new player logged in on the services at `port`, closed when the test ends. Its `ask` sends a request that
/// wants the server's verdict and resolves with it.
async function loggedInPlayer(t, port) {
    const made = await WireClient.session(port, {});
    const account = await made.next('sc_new_account');
    made.close();
    const client = await WireClient.session(port, { code: account.code, token: account.token });
    t.after(() => client.close());
    await client.next('sc_login');
    let asked = 0;
    client.ask = async (event, fields = {}) => {
        const id = `ask-${++asked}`;
        client.emit(event, { ...fields, _id: id, r: 2 });
        for (;;) {
            const answer = await client.next('cs_sc_response');
            if (answer._id === id) {
                return answer;
            }
        }
    };
    return { client, code: account.code };
}

module.exports = { temporaryFolder, startServer, WireClient, loggedInPlayer };
