// Every message family of the stand-in game server. Each module exports { name, events }, where `events` maps an
// event name to `(connection, message, context) => verdict`. The verdict ({ success, code, message }, or nothing for
// success) answers a message that asked for an acknowledgement after handling. A family that exports
// `afterLogin(connection, context)` is also told of every login that succeeds. Events that a link may send before it
// logs in are listed in the family's `beforeLogin`; every other one is refused until then. A family whose state
// outlives a restart keeps it in `context.familyStore.of(name)`, and one that lets the world's residents act exports
// `residents: { ACTION(resident, life) }` (lib/residentLife.js), and one that holds something for a link while it
// lives exports `onDisconnect(connection, context)`. A family adds itself here.
'use strict';

module.exports = [require('./session'), require('./account'), require('./record'),
    require('./levels'), require('./popups'), require('./push'), require('./config'), require('./translation'),
    require('./leaderboard'), require('./team'), require('./users'), require('./room'), require('./clanHelp'),
    require('./freeLives'), require('./friends'), require('./weeklyContest'), require('./tribe'),
    require('./clanBattle'), require('./topClans'), require('./time'), require('./streakQuest'),
    require('./colorHoard'), require('./race')];
