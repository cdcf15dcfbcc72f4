// The services' clock, for tests: GET /world/clock answers { now } (an ISO time), and POST /world/clock with
// { "set": "2026-03-02T12:00:00Z" } or { "advanceSeconds": 3600 } moves it and answers once the residents have
// taken the turns it passed. Loopback only, as every service here.
'use strict';

const PATH = '/world/clock';
// A century either way is far beyond any test, and keeps every date in range.
const LONGEST_MOVE_SECONDS = 100 * 365 * 24 * 3600;

const answer = (clock) => ({ body: JSON.stringify({ now: new Date(clock.now()).toISOString() }) });
const refuse = (reason) => ({ status: 400, body: JSON.stringify({ error: reason }) });

async function read(request, body, { clock }) {
    return answer(clock);
}

async function move(request, body, { clock }) {
    let order;
    try {
        order = JSON.parse(body.toString('utf8'));
    } catch {
        return refuse('the request is not JSON');
    }
    if (typeof order?.set === 'string') {
        const time = Date.parse(order.set);
        if (!Number.isFinite(time) || Math.abs(time - Date.now()) > LONGEST_MOVE_SECONDS * 1000) {
            return refuse('"set" is an ISO time within a century of now');
        }
        clock.set(time);
    } else if (Number.isFinite(order?.advanceSeconds) && order.advanceSeconds >= 0
        && order.advanceSeconds <= LONGEST_MOVE_SECONDS) {
        clock.advance(Math.round(order.advanceSeconds * 1000));
    } else {
        return refuse('say { "set": ISO time } or { "advanceSeconds": seconds from 0 }');
    }
    return answer(clock);
}

module.exports = { name: 'world', routes: { [`GET ${PATH}`]: read, [`POST ${PATH}`]: move }, PATH };
