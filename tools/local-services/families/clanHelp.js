// Help on lives requests: a member helps another's open request ("cs_room_message_interact" on a "HELP" message of
// its own clan's room). The request counts one help more and names the helper, every member online sees it change,
// the helper hears "sc_clan_help_reward" for it, and the asker gets a life from the helper (the free-lives family).
// A member helps a request once, never its own, and not past its wanted helps. Residents help requests in their clan's
// room on their turns (`sendLives`).
'use strict';

const team = require('./team');
const { roomsOf, senderOf, ownRoom, linksOf } = require('./room');
const { give } = require('./freeLives');
const { countHelp } = require('./users');

/// `helper`'s help on the request `id` of `clanCode`'s room; the changed message, or why not.
function help(storeOf, world, clanCode, id, helper) {
    const rooms = roomsOf(storeOf, world);
    const request = rooms.messagesOf(clanCode).find((one) => one.room_message_id === id);
    if (!request || request.room_message_type !== 'HELP' || !request.room_message_interact_available) {
        return { refused: 'That request is over' };
    }
    let content;
    try {
        content = JSON.parse(request.room_message_content);
    } catch {
        return { refused: 'That request is over' };
    }
    const helpers = Array.isArray(content.helper_codes) ? content.helper_codes : [];
    if (request.sender_code === helper.code || helpers.includes(helper.code)) {
        return { refused: 'You already helped this request' };
    }
    if (!(content.num_helps < content.max_helps)) {
        return { refused: 'That request has all the help it wanted' };
    }
    content = { ...content, num_helps: content.num_helps + 1, helper_codes: [...helpers, helper.code] };
    const changed = rooms.keep(clanCode, {
        ...request,
        room_message_content: JSON.stringify(content),
        room_message_update_id: request.room_message_update_id + 1,
        room_message_interact_available: content.num_helps < content.max_helps,
    });
    give(storeOf('freeLives'), request.sender_code, helper);
    countHelp(storeOf, helper.code, request.sender_code);
    return { changed };
}

module.exports = {
    name: 'clanHelp',
    events: {
        cs_room_message_interact(connection, message, context) {
            const clanCode = ownRoom(connection, message, context);
            if (clanCode === null || !Number.isSafeInteger(message.room_message_id)) {
                return;
            }
            const storeOf = (name) => context.familyStore.of(name);
            const helper = senderOf(connection.account.code, context);
            const { changed } = help(storeOf, context.world, clanCode, message.room_message_id, helper);
            if (changed) {
                for (const link of new Set([connection, ...linksOf(helper.code)])) {
                    link.send('sc_clan_help_reward', { room_message_id: changed.room_message_id });
                }
            }
        },
    },
    residents: {
        sendLives(resident, { world, storeOf }) {
            const clanCode = team.clanCodeOf(storeOf('team'), world, resident.id);
            if (clanCode === 0) {
                return;
            }
            const open = roomsOf(storeOf, world).messagesOf(clanCode).filter((one) => one.room_message_type === 'HELP'
                && one.room_message_interact_available && one.sender_code !== resident.id);
            // The newest open request first: a real player's is most likely the one just asked.
            for (const request of open.reverse()) {
                if (help(storeOf, world, clanCode, request.room_message_id, senderOf(resident.id, { world })).changed) {
                    return;
                }
            }
        },
    },
};
