#!/usr/bin/env node
// A seeded round of random and malformed traffic at a fresh instance of the services on loopback: Socket.IO frames
// (broken packets, unknown and known events with values of every shape, deep nesting, long texts, binary frames), raw
// bytes at the game port, and HTTP requests with broken lines, headers and bodies. Every so often, and at the end, a
// well-formed game must still get through, and the process must be up.
//   node rounds/fuzz.js [--seed N] [--count N] [--seconds N]
// Exits 1 naming the first item after which the services stopped answering; the same seed sends the same items.
'use strict';

const net = require('node:net');
const { seeded, between, pick } = require('../lib/random');
const { options, startInstance, residentMegabytes, link, checkAnswers } = require('./instance');

const CHECK_EVERY = 200;
const MOST_MEGABYTES = 400;
const EVENTS = ['v_cs_init_session', 'v_ping', 'cs_sc_response', 'cs_login', 'cs_bind_data', 'cs_update_data',
    'cs_update_data_encoded', 'cs_check_levels', 'cs_check_ab_levels', 'cs_complete_level_tavimo', 'cs_level_error',
    'cs_status_level', 'cs_remote_config_rsp', '__proto__', 'constructor', 'toString'];
const KEYS = ['_id', 'r', 'ts', 'code', 'token', 'sessionId', 'device_id', 'sequence', 'clientData', 'userInfo',
    'gameData', 'coin', 'bind_type', 'bind_id', 'bind_data', 'level', 'ab_levels_value', 'remote_configs', '__proto__',
    'constructor'];
const PATHS = ['/event-log-v2', '/batch/event-log-v2', '/kapigateway/abtestingservice/sdk-request/get-config',
    '/world/clock', '/', '//[', '/%zz', '/tavimo/?EIO=4&transport=polling', '/world/clock?x=%00'];
const METHODS = ['GET', 'POST', 'PUT', 'DELETE', 'OPTIONS', 'BREW', 'G\u00e9T', ''];

function text(random) {
    switch (between(random, 0, 5)) {
        case 0: return '';
        case 1: return 'x'.repeat(between(random, 1, 200000));
        case 2: {
            const codes = Array.from({ length: between(random, 1, 40) }, () => between(random, 0, 0xffff));
            return String.fromCharCode(...codes);
        }
        case 3: return pick(random, ['FIRST_TIME', 'facebook', 'H4sIAAAAAAAA', '../../etc', '%s%n', '{"fb_id":"x"}']);
        default: return `t${between(random, 0, 1e6)}`;
    }
}

function value(random, depth = 0) {
    const kind = between(random, 0, depth > 6 ? 4 : 8);
    switch (kind) {
        case 0: return null;
        case 1: return random() < 0.5;
        case 2: return pick(random, [0, -1, 1, 100001, 2 ** 31, -(2 ** 53), 1e308, 0.5, -999999]);
        case 3: return text(random);
        case 4: return between(random, -5, 5);
        case 5: return Array.from({ length: between(random, 0, 6) }, () => value(random, depth + 1));
        case 6: {
            // As deep as a frame that stays in one piece can hold; the deepest come whole from `frame`.
            const nest = between(random, 20, 400);
            return JSON.parse(`${'['.repeat(nest)}${']'.repeat(nest)}`);
        }
        default: return Object.fromEntries(Array.from({ length: between(random, 0, 6) },
            () => [pick(random, KEYS), value(random, depth + 1)]));
    }
}

/// One frame for an open link, as text or bytes.
function frame(random) {
    switch (between(random, 0, 6)) {
        case 0: return `42${JSON.stringify([pick(random, EVENTS), value(random)])}`;
        case 1: return `42${JSON.stringify([pick(random, EVENTS), JSON.stringify(value(random))])}`;
        case 2: {
            const nest = between(random, 10, 6000);
            return random() < 0.5 ? `42["${pick(random, EVENTS)}",${'{"a":'.repeat(nest)}1${'}'.repeat(nest)}]`
                : `42["${pick(random, EVENTS)}",{"_id":"deep","r":2,"a":${'['.repeat(nest)}${']'.repeat(nest)}}]`;
        }
        case 3: return pick(random, ['4', '40', '41', '43', '44{}', '451-["x",{"_placeholder":true,"num":0}]', '2', '3',
            '5', '6', '9', '42', '42[]', '42[1]', '42[null]', '42["v_ping"]', `42${' '.repeat(1000)}`]);
        case 4: return Buffer.from(Array.from({ length: between(random, 1, 300) }, () => between(random, 0, 255)));
        case 5: return `${between(random, 0, 9)}${text(random)}`;
        default: return `42${JSON.stringify([pick(random, EVENTS), { _id: text(random), r: between(random, 0, 3),
            sessionId: `fuzz-${between(random, 0, 50)}`, code: value(random), token: text(random),
            clientData: value(random) }])}`;
    }
}

/// One HTTP request, byte by byte as it goes on the wire, often broken.
function request(random) {
    const body = random() < 0.5 ? JSON.stringify(value(random)) : text(random);
    const target = random() < 0.8 ? pick(random, PATHS) : text(random).slice(0, 3000);
    const line = `${pick(random, METHODS)} ${target} HTTP/1.1`;
    const length = random() < 0.8 ? Buffer.byteLength(body) : text(random).slice(0, 30);
    const headers = ['Host: 127.0.0.1', `Content-Length: ${length}`];
    if (random() < 0.2) {
        headers.push('Transfer-Encoding: chunked');
    }
    if (random() < 0.1) {
        headers.push(`X-Long: ${'y'.repeat(between(random, 1, 20000))}`);
    }
    return `${line}\r\n${headers.join('\r\n')}\r\nConnection: close\r\n\r\n${body}`;
}

function sendRaw(port, bytes) {
    return new Promise((resolve) => {
        const socket = net.connect(port, '127.0.0.1', () => socket.end(bytes));
        socket.setTimeout(2000, () => socket.destroy());
        socket.on('data', () => {});
        socket.on('error', () => {});
        socket.on('close', resolve);
    });
}

async function main() {
    const { seed, count, seconds } = options({ seed: 1, count: 3000, seconds: 40 });
    const random = seeded(seed);
    const instance = await startInstance();
    const started = Date.now();
    const sent = { frames: 0, raw: 0, requests: 0 };
    let open = null;
    let failure = null;
    try {
        for (let item = 1; item <= count && Date.now() - started < seconds * 1000; ++item) {
            const roll = random();
            if (roll < 0.7) {
                if (!open || open.socket.readyState !== open.socket.OPEN) {
                    open = await link(instance.port);
                    if (random() < 0.7) {
                        open.emit('v_cs_init_session', { sessionId: `fuzz-${item}`, _id: null, ts: 0, r: 0 });
                    }
                    if (random() < 0.5) {
                        open.emit('cs_login', { code: 0, token: '', device_id: `fuzz-${item}`, sequence: 1 });
                    }
                }
                const data = frame(random);
                open.socket.send(data);
                sent.frames += 1;
            } else if (roll < 0.8) {
                await sendRaw(instance.port, random() < 0.5 ? request(random) : frame(random));
                sent.raw += 1;
            } else {
                await sendRaw(instance.httpPort, request(random));
                sent.requests += 1;
            }
            if (item % CHECK_EVERY === 0) {
                if (!instance.running()) {
                    throw new Error(`the services exited after item ${item}`);
                }
                await checkAnswers(instance).catch((error) => {
                    throw new Error(`after item ${item}: ${error.message}`);
                });
            }
        }
        open?.socket.terminate();
        await checkAnswers(instance);
        const megabytes = residentMegabytes(instance.pid);
        if (megabytes > MOST_MEGABYTES) {
            throw new Error(`the services hold ${megabytes.toFixed(0)} MB, more than ${MOST_MEGABYTES}`);
        }
        console.log(`fuzz: seed ${seed}: ${sent.frames} frames, ${sent.raw} raw sends and ${sent.requests} HTTP `
            + `requests in ${((Date.now() - started) / 1000).toFixed(1)} s; the services answered throughout and hold `
            + `${megabytes.toFixed(0)} MB`);
    } catch (error) {
        failure = error;
    }
    const errors = instance.errors();
    await instance.stop();
    if (failure) {
        console.error(`fuzz: seed ${seed}: ${failure.message}\n${errors.slice(-2000)}`);
        process.exit(1);
    }
}

main().catch((error) => {
    console.error(`fuzz: ${error.stack}`);
    process.exit(1);
});
