#!/usr/bin/env node
// A bounded load round at a fresh instance of the services on loopback: many links at once that shake hands, log in,
// upload records and ping; one link that sends a flood of session ids; strangers that send without logging in; and a
// flood of event-log batches. Then the services must answer a new game at once, hold memory within MOST_MEGABYTES,
// have grown by no more than MOST_GROWTH_MEGABYTES, and keep their logs within their bounds.
//   node rounds/load.js [--links N] [--messages N] [--sessions N] [--seconds N]
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { pack } = require('../lib/compression');
const { options, startInstance, residentMegabytes, link, arrival, checkAnswers } = require('./instance');

const WAVE = 50;
const MOST_MEGABYTES = 300;
// What the load may add to what the services held before it: far above what it needs, far below a leak.
const MOST_GROWTH_MEGABYTES = 120;
const LOG_BOUND = 2 * 8 * 1024 * 1024;
const EVENT_LOG_BOUND = 2 * 16 * 1024 * 1024;

function record(code, sequence) {
    return { sequence, userInfo: { code, token: '' }, gameData: { coin: sequence, level: 3 }, deviceInfo: {} };
}

/// One game's worth of traffic on one link; resolves with the pongs it got back.
async function player(port, index, messages) {
    const game = await link(port);
    try {
        game.emit('v_cs_init_session', { sessionId: `load-${index}`, _id: null, ts: 0, r: 0 });
        await arrival(game.events, 'v_sc_init_session');
        const login = { code: 0, token: '', device_id: `load-${index}`, sequence: 1, _id: 'login', ts: 0, r: 2 };
        game.emit('cs_login', login);
        // Past the burst of new accounts a login is turned down, and the link goes on as a stranger would.
        const verdict = await arrival(game.events, 'cs_sc_response');
        const code = verdict.success ? (await arrival(game.events, 'sc_new_account')).code : 0;
        game.events.length = 0;
        for (let sent = 0; sent < messages; ++sent) {
            if (sent % 4 === 0) {
                game.emit('v_ping', { _id: null, ts: 0, r: 0 });
            } else if (sent % 4 === 1) {
                game.emit('cs_update_data_encoded', { clientData: pack(JSON.stringify(record(code, sent + 2))) });
            } else if (sent % 4 === 2) {
                game.emit('cs_check_levels', { last_version: 82, max_level_get_from_server: 0 });
            } else {
                game.emit('cs_update_data', { clientData: record(code, sent + 2) });
            }
        }
        game.emit('v_ping', { _id: 'last', ts: 0, r: 2 });
        await arrival(game.events, 'cs_sc_response');
        return game.events.filter(([event]) => event === 'v_pong').length;
    } finally {
        game.socket.terminate();
    }
}

async function stranger(port, messages) {
    const game = await link(port);
    for (let sent = 0; sent < messages; ++sent) {
        game.emit('cs_update_data', { clientData: { filler: 'z'.repeat(3000) } });
    }
    game.emit('v_ping', { _id: 'end', ts: 0, r: 2 });
    await arrival(game.events, 'cs_sc_response');
    game.socket.terminate();
}

async function sessionFlood(port, count) {
    const game = await link(port);
    for (let index = 0; index < count; ++index) {
        game.emit('v_cs_init_session', { sessionId: `flood-${index}`, _id: null, ts: 0, r: 0 });
        if (index % 5000 === 0) {
            await new Promise((resolve) => setImmediate(resolve));
        }
    }
    game.emit('v_cs_init_session', { sessionId: 'flood-end', _id: 'end', ts: 0, r: 2 });
    await arrival(game.events, 'cs_sc_response');
    game.socket.terminate();
}

function sizeOf(file) {
    try {
        return fs.statSync(file).size;
    } catch {
        return 0;
    }
}

async function main() {
    const { links, messages, sessions, seconds } = options({ links: 300, messages: 40, sessions: 200000, seconds: 50 });
    const instance = await startInstance();
    const started = Date.now();
    const late = () => Date.now() - started > seconds * 1000;
    let failure = null;
    const figures = { pongs: 0, links: 0 };
    try {
        const before = residentMegabytes(instance.pid);
        for (let wave = 0; wave < links && !late(); wave += WAVE) {
            const games = [];
            for (let index = wave; index < Math.min(links, wave + WAVE); ++index) {
                games.push(player(instance.port, index, messages));
                if (index % 5 === 0) {
                    games.push(stranger(instance.port, messages));
                }
            }
            figures.pongs += (await Promise.all(games)).reduce((sum, pongs) => sum + (pongs ?? 0), 0);
            figures.links += games.length;
        }
        await sessionFlood(instance.port, sessions);
        const batch = JSON.stringify(Array.from({ length: 500 },
            () => JSON.stringify({ data: JSON.stringify({ filler: 'e'.repeat(2000) }), event: 'load' })));
        for (let round = 0; round < 40 && !late(); ++round) {
            await fetch(`http://127.0.0.1:${instance.httpPort}/batch/event-log-v2`, { method: 'POST', body: batch });
        }
        await checkAnswers(instance);
        const after = residentMegabytes(instance.pid);
        const twoFiles = (...parts) => {
            const file = path.join(instance.data, ...parts);
            return sizeOf(file) + sizeOf(`${file}.1`);
        };
        const logs = twoFiles('received.log');
        const events = twoFiles('event-log', 'events.jsonl');
        if (after > MOST_MEGABYTES || after - before > MOST_GROWTH_MEGABYTES) {
            throw new Error(`the services hold ${after.toFixed(0)} MB after the load, up from ${before.toFixed(0)}`);
        }
        if (logs > LOG_BOUND || events > EVENT_LOG_BOUND) {
            throw new Error(`the logs grew past their bounds: received ${logs} bytes, events ${events} bytes`);
        }
        console.log(`load: ${figures.links} links (${messages} messages each), ${figures.pongs} pongs, ${sessions} `
            + `session ids on one link and ${(events / 1048576).toFixed(0)} MB of events in `
            + `${((Date.now() - started) / 1000).toFixed(1)} s; memory ${before.toFixed(0)} MB before, `
            + `${after.toFixed(0)} MB after; received.log ${(logs / 1048576).toFixed(1)} MB; `
            + 'the services answered after');
    } catch (error) {
        failure = error;
    }
    const errors = instance.errors();
    await instance.stop();
    if (failure) {
        console.error(`load: ${failure.message}\n${errors.slice(-2000)}`);
        process.exit(1);
    }
}

main().catch((error) => {
    console.error(`load: ${error.stack}`);
    process.exit(1);
});
