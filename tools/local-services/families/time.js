// The services' clock as the game reads it ("cs_current_time"), and each player's previous login ("sc_last_login"),
// which every login that succeeds is sent unasked and which "cs_last_login" asks again. Both are UTC calendar times
// on the world's clock; logins are kept under state/time/, one key a player code.
'use strict';

const NAME = 'time';

/// Milliseconds since 1970 as the game's calendar record.
function calendar(milliseconds) {
    const date = new Date(milliseconds);
    return {
        years: date.getUTCFullYear(),
        months: date.getUTCMonth() + 1,
        days: date.getUTCDate(),
        hours: date.getUTCHours(),
        minutes: date.getUTCMinutes(),
        seconds: date.getUTCSeconds(),
    };
}

/// The login before the current one, or the current one for a player's first.
function previousLogin(familyStore, code) {
    const kept = familyStore.of(NAME).get(String(code));
    return Number.isFinite(kept?.previous) ? kept.previous : kept?.latest;
}

module.exports = {
    name: NAME,
    calendar,
    events: {
        cs_current_time(connection, message, { clock }) {
            connection.send('sc_current_time', { current_time: calendar(clock.now()) });
        },
        cs_last_login(connection, message, { familyStore, clock }) {
            const previous = previousLogin(familyStore, connection.account.code) ?? clock.now();
            connection.send('sc_last_login', { last_login: calendar(previous) });
        },
    },
    afterLogin(connection, { familyStore, clock }) {
        const logins = familyStore.of(NAME);
        const key = String(connection.account.code);
        const now = clock.now();
        const latest = logins.get(key)?.latest;
        const previous = Number.isFinite(latest) ? latest : now;
        logins.put(key, { previous, latest: now });
        connection.send('sc_last_login', { last_login: calendar(previous) });
    },
};
