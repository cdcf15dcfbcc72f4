// Who asks. A link acts for the account it logged in with, and for no other: a request that names a player is
// answered only when that player is the link's own.
'use strict';

/// Null when the link is logged in as the player `code`; otherwise the verdict that refuses the request.
function refusedUnlessSelf(connection, code) {
    if (!connection.account) {
        return { success: false, code: 'not_logged_in', message: 'Log in first' };
    }
    if (code !== connection.account.code) {
        return { success: false, code: 'other_account', message: 'A player acts only as itself' };
    }
    return null;
}

module.exports = { refusedUnlessSelf };
