// Clan rooms: a player joins the room of its own clan ("cs_room_join", then "cs_get_room_messages" for the latest
// page), posts chat lines and lives requests ("cs_room_message_create") and leaves it. Every new or changed message
// goes at once ("sc_room_message") to every link of every member who is logged in, and is kept (the latest
// MESSAGES_KEPT a room, under state/room/TEAM_CODE.json) for those who are not. A member has one lives request open
// at a time: a new one ends the old. Join requests at a closed clan show in its room until they are answered.
// Residents chat in their clan's room and ask it for lives on their turns (`chat`, `askLives`).
'use strict';

const team = require('./team');

const TEAM = 'TEAM';
const MESSAGES_KEPT = 100;
const PAGE_SIZE = 50;
const LONGEST_LINE = 300;
const MAX_HELPS = 5;
const FIRST_ID = 1000001;
const RESIDENT_LINES = ['Hello everyone!', 'Good luck today!', 'Who needs lives?', 'Thank you for the help!',
    'That level was hard', 'Almost there!', 'Привет всем!', 'がんばろう！', 'Γεια σας!', '화이팅!', '加油！'];

// The links of logged-in players, by player code.
const links = new Map();

const text = (value, longest) => (typeof value === 'string' ? value.slice(0, longest) : '');
const roomIdOf = (clanCode) => `${TEAM}_${clanCode}`;
const newRequest = () => ({ num_helps: 0, max_helps: MAX_HELPS, helper_codes: [], currency: 'heart' });

/// The sender fields of a message from `code`: a player's from its record, a resident's from the world.
function senderOf(code, { store, world }) {
    const profile = store?.get?.(code)?.record?.gameData?.profile;
    if (profile) {
        return { code, name: profile.playerName ?? `Player ${code}`, avatar: profile.avatarId ?? 1,
            avatarUrl: profile.avatarURL ?? '', frame: profile.frameId ?? 1, nameStyle: profile.fontId ?? 0 };
    }
    const resident = world.residents.find((one) => one.id === code);
    return { code, name: resident?.name ?? `Player ${code}`, avatar: resident?.avatar ?? 1, avatarUrl: '',
        frame: resident?.frame ?? 1, nameStyle: 0 };
}

class Rooms {
    constructor(state, teamState, world) {
        this.state = state;
        this.teamState = teamState;
        this.world = world;
    }

    messagesOf(clanCode) {
        return this.state.get(roomIdOf(clanCode), []);
    }

    /// Stores `message` (new, or in place of the one with its id) and sends it to the clan's members online.
    keep(clanCode, message) {
        const messages = this.messagesOf(clanCode);
        const at = messages.findIndex((one) => one.room_message_id === message.room_message_id);
        if (at >= 0) {
            messages[at] = message;
        } else {
            messages.push(message);
        }
        this.state.put(roomIdOf(clanCode), messages.slice(-MESSAGES_KEPT));
        for (const member of team.memberCodesOf(this.teamState, this.world, clanCode)) {
            for (const connection of links.get(member) ?? []) {
                connection.send('sc_room_message', { message });
            }
        }
        return message;
    }

    /// A new message in `clanCode`'s room from `sender` (see senderOf), sent to its members online.
    post(clanCode, sender, type, content, now) {
        const id = Math.max(FIRST_ID, this.state.get('nextId', FIRST_ID));
        this.state.put('nextId', id + 1);
        return this.keep(clanCode, {
            sender_code: sender.code,
            sender_avatar_id: sender.avatar,
            sender_avatar_url: sender.avatarUrl,
            sender_name: sender.name,
            receiver_code: 0,
            room_message_id: id,
            room_message_update_id: id,
            room_message_uuid: `${roomIdOf(clanCode)}-${id}`,
            room_message_type: type,
            room_message_content: content,
            room_message_interact_available: type === 'HELP',
            room_type: TEAM,
            room_id: roomIdOf(clanCode),
            created_date: now,
            sender_frame_id: sender.frame,
            sender_frame_expiration: 0,
            sender_name_style: sender.nameStyle,
            expired_date: 0,
        });
    }

    /// A lives request of `sender`, which ends the one it had open.
    askForLives(clanCode, sender, now) {
        for (const open of this.messagesOf(clanCode)) {
            if (open.room_message_type === 'HELP' && open.sender_code === sender.code && open.room_message_interact_available) {
                this.keep(clanCode, { ...open, room_message_interact_available: false });
            }
        }
        return this.post(clanCode, sender, 'HELP', JSON.stringify(newRequest()), now);
    }

    /// The latest page, oldest first; join requests that have been answered are left out.
    page(clanCode) {
        const waiting = new Set(team.requestsAt(this.teamState, this.world, clanCode));
        return this.messagesOf(clanCode)
            .filter((one) => one.room_message_type !== 'JOIN_REQUEST' || waiting.has(one.sender_code))
            .slice(-PAGE_SIZE);
    }
}

const roomsOf = (storeOf, world) => new Rooms(storeOf('room'), storeOf('team'), world);
const rooms = (context) => roomsOf((name) => context.familyStore.of(name), context.world);

/// The clan whose room the message names, when it is the asker's own; else null.
function ownRoom(connection, message, context) {
    const clanCode = team.clanCodeOf(context.familyStore.of('team'), context.world, connection.account.code);
    if (clanCode === 0 || message.room_type !== TEAM || message.room_id !== roomIdOf(clanCode)) {
        return null;
    }
    return clanCode;
}

const refused = (code, message) => ({ success: false, code, message });

module.exports = {
    name: 'room',
    linksOf: (code) => links.get(code) ?? [],
    roomsOf,
    senderOf,
    ownRoom,
    events: {
        cs_room_join() {},
        cs_room_leave() {},
        cs_get_room_messages(connection, message, context) {
            const clanCode = ownRoom(connection, message, context);
            if (clanCode === null) {
                return;
            }
            connection.send('sc_get_room_messages', {
                room_type: TEAM, room_id: roomIdOf(clanCode), messages: rooms(context).page(clanCode), page: 0,
                total_pages: 1,
            });
        },
        cs_room_message_create(connection, message, context) {
            const clanCode = ownRoom(connection, message, context);
            if (clanCode === null) {
                return refused('not_member', 'You can only post in your own clan\'s room');
            }
            const sender = senderOf(connection.account.code, context);
            const now = context.clock.now();
            if (message.room_message_type === 'TEXT') {
                const line = text(message.room_message_content, LONGEST_LINE);
                if (line.trim().length === 0) {
                    return refused('empty', 'Say something');
                }
                rooms(context).post(clanCode, sender, 'TEXT', line, now);
                return undefined;
            }
            if (message.room_message_type === 'HELP') {
                rooms(context).askForLives(clanCode, sender, now);
                return undefined;
            }
            return refused('bad_type', 'Players post chat lines and lives requests');
        },
    },
    afterLogin(connection) {
        const code = connection.account.code;
        links.set(code, [...(links.get(code) ?? []).slice(-2), connection]);
    },
    /// Posts `player`'s join request into the room of the closed clan it asked to join.
    postJoinRequest(context, clanCode, player) {
        const all = rooms(context);
        const earlier = all.messagesOf(clanCode).filter((one) => !(one.room_message_type === 'JOIN_REQUEST'
            && one.sender_code === player));
        all.state.put(roomIdOf(clanCode), earlier);
        all.post(clanCode, senderOf(player, context), 'JOIN_REQUEST', '', context.clock.now());
    },
    residents: {
        chat(resident, { world, now, random, storeOf }) {
            const clanCode = team.clanCodeOf(storeOf('team'), world, resident.id);
            if (clanCode !== 0) {
                const line = RESIDENT_LINES[Math.floor(random() * RESIDENT_LINES.length)];
                roomsOf(storeOf, world).post(clanCode, senderOf(resident.id, { world }), 'TEXT', line, now);
            }
        },
        askLives(resident, { world, now, storeOf }) {
            const clanCode = team.clanCodeOf(storeOf('team'), world, resident.id);
            if (clanCode !== 0) {
                roomsOf(storeOf, world).askForLives(clanCode, senderOf(resident.id, { world }), now);
            }
        },
    },
};
