#!/usr/bin/env node
// Stands in for the game's outside services on loopback: the game server, the HTTP services (the configuration
// gateway, the event log, the world's clock) and the world of other players.
//   node main.js --data DIR [--port N] [--tls-port N] [--http-port N] [--ping-interval MS] [--ping-timeout MS]
//                [--replace-with full|encoded|game] [--still]
// Prints "game server listening on 127.0.0.1:PORT" once it takes connections, "tls game server listening on
// 127.0.0.1:PORT" when --tls-port asks for the same server over TLS (with the test certificate of tls/, whose CA is
// tls/test-ca.pem), then "http services listening on 127.0.0.1:PORT"; a port of 0 picks a free one.
'use strict';

const path = require('node:path');
const { parseArgs } = require('node:util');
const FAMILIES = require('./families');
const { Store } = require('./lib/store');
const { FamilyStore } = require('./lib/familyStore');
const { removeTemporaries } = require('./lib/files');
const { ReceivedLog } = require('./lib/log');
const { World } = require('./lib/world');
const { WorldClock } = require('./lib/worldClock');
const { ResidentLife } = require('./lib/residentLife');
const { startGameServer, REPLACEMENT_FORMS } = require('./lib/gameServer');
const { startHttpServer } = require('./http');

// The folders that the services write whole files into; what an interrupted write left there goes at start.
const WRITTEN_FOLDERS = ['accounts', 'state', 'world', path.join('config', 'in-force')];

const DEFAULT_GAME_PORT = 11116;
// Socket.IO's own defaults.
const DEFAULT_PING_INTERVAL_MS = 25000;
const DEFAULT_PING_TIMEOUT_MS = 20000;

function fail(message) {
    console.error(`local-services: ${message}`);
    process.exit(2);
}

function portOption(text, name) {
    const port = Number(text);
    if (!Number.isInteger(port) || port < 0 || port > 65535) {
        fail(`${name} must be a port number, not ${text}`);
    }
    return port;
}

function positiveOption(text, name) {
    const value = Number(text);
    if (!Number.isInteger(value) || value <= 0) {
        fail(`${name} must be a positive whole number of milliseconds, not ${text}`);
    }
    return value;
}

function readOptions() {
    let values;
    try {
        ({ values } = parseArgs({
            options: {
                data: { type: 'string' },
                port: { type: 'string', default: process.env.TAVIMO_SERVER_PORT ?? String(DEFAULT_GAME_PORT) },
                'tls-port': { type: 'string' },
                'http-port': { type: 'string', default: process.env.TAVIMO_HTTP_PORT ?? '0' },
                'ping-interval': { type: 'string', default: String(DEFAULT_PING_INTERVAL_MS) },
                'ping-timeout': { type: 'string', default: String(DEFAULT_PING_TIMEOUT_MS) },
                'replace-with': { type: 'string', default: 'full' },
                still: { type: 'boolean', default: false },
            },
        }));
    } catch (error) {
        fail(error.message);
    }
    if (!values.data) {
        fail('--data DIR is required: the folder that keeps accounts and the log');
    }
    if (!REPLACEMENT_FORMS.includes(values['replace-with'])) {
        fail(`--replace-with must be one of ${REPLACEMENT_FORMS.join(', ')}`);
    }
    return {
        data: values.data,
        port: portOption(values.port, '--port'),
        tlsPort: values['tls-port'] === undefined ? null : portOption(values['tls-port'], '--tls-port'),
        httpPort: portOption(values['http-port'], '--http-port'),
        pingInterval: positiveOption(values['ping-interval'], '--ping-interval'),
        pingTimeout: positiveOption(values['ping-timeout'], '--ping-timeout'),
        replaceWith: values['replace-with'],
        still: values.still,
    };
}

async function main() {
    const options = readOptions();
    for (const folder of WRITTEN_FOLDERS) {
        const removed = removeTemporaries(path.join(options.data, folder));
        if (removed > 0) {
            console.error(`local-services: removed ${removed} temporary files of interrupted writes in ${folder}`);
        }
    }
    const store = new Store(options.data);
    const log = new ReceivedLog(options.data);
    const familyStore = new FamilyStore(options.data);
    const world = World.open(options.data);
    const clock = new WorldClock(familyStore.of('world'));
    const life = new ResidentLife({
        dataFolder: options.data,
        world,
        clock,
        families: FAMILIES,
        storeOf: (name) => familyStore.of(name),
        still: options.still,
    });
    const services = { ...options, store, log, familyStore, world, clock, httpBase: '' };
    const closers = [];
    // The HTTP services listen first, so that the game server's answers can name their addresses (pictures).
    const http = await startHttpServer(services);
    if (http) {
        closers.push(http.close);
        services.httpBase = `http://127.0.0.1:${http.port}`;
    }
    const game = await startGameServer(services, FAMILIES);
    closers.push(game.close);
    // The game server's line comes first: tools that read one port take the first line's.
    console.log(`game server listening on 127.0.0.1:${game.port}`);
    if (game.tlsPort !== null) {
        console.log(`tls game server listening on 127.0.0.1:${game.tlsPort}`);
    }
    if (http) {
        console.log(`http services listening on 127.0.0.1:${http.port}`);
    }
    life.start();
    const stop = () => {
        Promise.allSettled(closers.map((close) => close())).then(() => process.exit(0));
    };
    process.on('SIGTERM', stop);
    process.on('SIGINT', stop);
}

main().catch((error) => fail(error.message));
