// The players' star totals, which rank them on the boards. The game keeps a player's total in its record and says
// "cs_update_leaderboard" when it has changed; the total is taken from the account's stored record, never from the
// message, and also after every upload, since the upload of the changed record may come after the message.
'use strict';

const NAME = 'leaderboard';

/// The account's star total in its stored record, or null when it has none that can be one.
function totalOf(account) {
    const total = account.record?.gameData?.totalStar;
    return Number.isSafeInteger(total) && total >= 0 ? total : null;
}

/// Keeps the account's total when its stored record holds one that differs from the kept one.
function refreshTotal(account, familyStore) {
    const total = totalOf(account);
    if (total === null) {
        return;
    }
    const totals = familyStore.of(NAME);
    const key = String(account.code);
    if (totals.get(key)?.totalStar !== total) {
        totals.put(key, { code: account.code, totalStar: total });
    }
}

/// The kept total of the player `code`, 0 when none was ever kept.
function starsOf(code, familyStore) {
    return familyStore.of(NAME).get(String(code))?.totalStar ?? 0;
}

module.exports = {
    name: NAME,
    refreshTotal,
    starsOf,
    events: {
        cs_update_leaderboard(connection, message, { familyStore }) {
            refreshTotal(connection.account, familyStore);
        },
    },
};
