// Clans (teams on the wire): reading, searching and listing them, founding and editing one, joining, leaving, and a
// leader's moves on its members. The world's resident clans are the start; what players change is kept under
// state/team/ (`clans`: every clan with its members and their roles, `requests`: join requests waiting at closed
// clans, `nextCode`). A player acts only for itself and only on its own clan: promoting, demoting and removing
// members, editing the clan and answering join requests need the right role there. Residents who lead a closed clan
// answer its waiting requests on their turns (`answerJoinRequest`). A player whose clan changes is sent its clan
// record ("sc_team_info", `my_team` true) on every link it is logged in on.
'use strict';

const { residentPictureUrl } = require('../lib/pictures');

const FIRST_PLAYER_CLAN = 5001;
const MOST_MEMBERS = 50;
const RANDOM_LIST_SIZE = 10;
const MOST_FOUND = 30;
const SHORTEST_NAME = 5;
const LONGEST_NAME = 24;
const LONGEST_DESCRIPTION = 200;
const LONGEST_QUERY = 64;
const HIGHEST_REQUIRED_LEVEL = 10000;
// A clan name is the ASCII letters, digits and blanks, as the game's form asks.
const PLAIN_NAME = /^[A-Za-z0-9\s]+$/;
// Of the requests a resident leader answers, this share are accepted.
const ACCEPT_ODDS = 0.8;

const OWNER = 'owner';
const CO_OWNER = 'co-owner';
const MEMBER = 'member';

// The links of logged-in players, by player code, so that a player hears of a change that another made.
const links = new Map();

const refused = (code, message) => ({ success: false, code, message });
const isInt = (value) => Number.isInteger(value) && value >= -(2 ** 31) && value < 2 ** 31;
const text = (value, longest) => (typeof value === 'string' ? value.slice(0, longest) : '');

/// The clans as stored, drawn from the world on first use.
function clansOf(store, world) {
    let clans = store.get('clans');
    if (clans === null) {
        clans = world.clans.map((clan) => ({
            code: clan.id,
            name: clan.name,
            description: '',
            avatar: clan.badge,
            open: clan.open,
            requiredLevel: clan.requiredLevel,
            score: 0,
            members: clan.members.map((id) => ({
                code: id,
                role: id === clan.leader ? OWNER : clan.coLeaders.includes(id) ? CO_OWNER : MEMBER,
            })),
        }));
        store.put('clans', clans);
    }
    return clans;
}

class Clans {
    constructor(state, world, accounts) {
        this.state = state;
        this.world = world;
        this.accounts = accounts;
        this.httpBase = '';
        this.clans = clansOf(this.state, world);
        this.requests = this.state.get('requests', []);
    }

    save() {
        this.state.put('clans', this.clans);
        this.state.put('requests', this.requests);
    }

    find(code) {
        return this.clans.find((clan) => clan.code === code) ?? null;
    }

    clanOf(player) {
        return this.clans.find((clan) => clan.members.some((member) => member.code === player)) ?? null;
    }

    roleIn(clan, player) {
        return clan?.members.find((member) => member.code === player)?.role ?? null;
    }

    /// What the game shows of a member: a resident from the world, a player from its last uploaded record, with the
    /// name, avatar, frame and name style of its profile, as its chat lines and its card show it. A resident shows its
    /// picture from the services' HTTP as a social avatar (0), as its player card does; its built-in avatar where the
    /// services serve no HTTP.
    memberData({ code, role }) {
        const resident = this.world.resident(code);
        const record = resident ? null : this.accounts?.get(code)?.record;
        const game = record?.gameData ?? {};
        const profile = game.profile ?? {};
        const user = record?.userInfo ?? {};
        const picture = resident ? residentPictureUrl(this.httpBase, resident) : '';
        const name = text(profile.playerName, LONGEST_NAME * 2) || text(user.displayName, LONGEST_NAME * 2);
        return {
            code,
            role,
            level: resident?.level ?? game.level ?? 1,
            name: resident?.name ?? (name || `Player ${code}`),
            avatar_id: resident ? (picture ? 0 : resident.avatar)
                : [profile.avatarId, user.avatar_id].find(isInt) ?? 0,
            avatar_url: resident ? picture : text(profile.avatarURL, 512) || text(user.avatar_url, 512),
            helps_made: 0,
            helps_received: 0,
            stars: resident?.stars ?? (isInt(game.currentStar) ? game.currentStar : 0),
            country_code: resident?.country ?? '',
            frame_id: resident?.frame ?? (isInt(profile.frameId) ? profile.frameId : 0),
            frame_expiration: 0,
            name_style: resident ? 0 : (isInt(profile.fontId) ? profile.fontId : 0),
        };
    }

    /// A clan record for `asker`, with its members: a clan picked from a list shows them without asking again.
    teamData(clan, asker) {
        const owner = clan.members.find((member) => member.role === OWNER);
        return {
            code: clan.code,
            owner_code: owner?.code ?? 0,
            avatar_id: clan.avatar,
            name: clan.name,
            description: clan.description,
            num_member: clan.members.length,
            max_member: MOST_MEMBERS,
            score: clan.score,
            weekly_helps: 0,
            required_levels: clan.requiredLevel,
            member_infos: clan.members.map((member) => this.memberData(member)),
            open: clan.open,
            requested: this.requests.some((request) => request.clan === clan.code && request.player === asker),
            team_class: 0,
            team_activity: Math.min(2, Math.floor(clan.members.length / 8)),
        };
    }

    /// Tells `player`, on each of its links and on `asking`, which clan it is in now.
    tellClan(player, asking = null) {
        const clan = this.clanOf(player);
        const told = new Set(links.get(player) ?? []);
        if (asking) {
            told.add(asking);
        }
        for (const connection of told) {
            connection.send('sc_team_info', { team_info: clan ? this.teamData(clan, player) : null, my_team: true });
        }
    }

    /// Takes `player` out of its clan. A leader who leaves hands the clan to a co-leader, else to the member who
    /// joined first; a clan that no one is left in is gone.
    leave(player) {
        const clan = this.clanOf(player);
        if (!clan) {
            return;
        }
        const wasOwner = this.roleIn(clan, player) === OWNER;
        clan.members = clan.members.filter((member) => member.code !== player);
        if (clan.members.length === 0) {
            this.clans = this.clans.filter((other) => other !== clan);
            this.requests = this.requests.filter((request) => request.clan !== clan.code);
        } else if (wasOwner) {
            (clan.members.find((member) => member.role === CO_OWNER) ?? clan.members[0]).role = OWNER;
        }
    }

    /// Puts `player` into `clan`, out of the clan it was in; its waiting requests are done with.
    join(clan, player) {
        this.leave(player);
        clan.members.push({ code: player, role: MEMBER });
        this.requests = this.requests.filter((request) => request.player !== player);
    }

    levelOf(player) {
        const level = this.accounts?.get(player)?.record?.gameData?.level;
        return isInt(level) ? level : 1;
    }

    /// Why this clan setting cannot stand, or null. Names are checked trimmed, and must be the clan's own.
    settingsProblem(message, clanCode) {
        const name = text(message.name, LONGEST_NAME + 1);
        const trimmed = name.trim();
        if (trimmed.length < SHORTEST_NAME || name.length > LONGEST_NAME || !PLAIN_NAME.test(name)) {
            return refused('bad_name', `A clan name has ${SHORTEST_NAME} to ${LONGEST_NAME} letters, digits or blanks`);
        }
        const folded = trimmed.toLowerCase();
        if (this.clans.some((clan) => clan.code !== clanCode && clan.name.trim().toLowerCase() === folded)) {
            return refused('name_taken', 'Another clan has this name');
        }
        if (!isInt(message.avatar_id) || message.avatar_id < 0) {
            return refused('bad_logo', 'A logo is a number from 0');
        }
        if (!isInt(message.required_level) || message.required_level < 0
            || message.required_level > HIGHEST_REQUIRED_LEVEL) {
            return refused('bad_level', 'The required level is a number from 0');
        }
        if (typeof message.open !== 'boolean') {
            return refused('bad_type', 'A clan is open or closed');
        }
        return null;
    }

    applySettings(clan, message) {
        clan.name = text(message.name, LONGEST_NAME);
        clan.description = text(message.description, LONGEST_DESCRIPTION);
        clan.avatar = message.avatar_id;
        clan.open = message.open;
        clan.requiredLevel = message.required_level;
    }

    /// The leader's or a co-leader's move on `target`: null when `player` may make it.
    mayActOn(player, target, { leaderOnly }) {
        const clan = this.clanOf(player);
        const role = this.roleIn(clan, player);
        const targetRole = this.roleIn(clan, target);
        if (!clan || targetRole === null || target === player) {
            return refused('not_member', 'That player is not another member of your clan');
        }
        if (role === OWNER || (!leaderOnly && role === CO_OWNER && targetRole === MEMBER)) {
            return null;
        }
        return refused('not_allowed', 'Your role does not allow this');
    }

    /// Answers the request of `player` at `clan`: on acceptance the player joins, if it still fits.
    answer(clan, player, accept) {
        const waiting = this.requests.some((request) => request.clan === clan.code && request.player === player);
        if (!waiting) {
            return refused('no_request', 'No such join request');
        }
        this.requests = this.requests.filter((request) => !(request.clan === clan.code && request.player === player));
        if (accept) {
            if (clan.members.length >= MOST_MEMBERS) {
                this.save();
                return refused('full', 'The clan is full');
            }
            this.join(clan, player);
        }
        this.save();
        if (accept) {
            this.tellClan(player);
        }
        return null;
    }
}

// One view of the clans for each store of the family, which residents reach through their store alone.
const views = new WeakMap();
function viewOf(state, world, accounts, httpBase = null) {
    let view = views.get(state);
    if (!view) {
        view = new Clans(state, world, accounts);
        views.set(state, view);
    }
    view.accounts = accounts ?? view.accounts;
    view.httpBase = httpBase ?? view.httpBase;
    return view;
}
const clans = (context) => viewOf(context.familyStore.of('team'), context.world, context.store, context.httpBase);

const self = (connection) => connection.account.code;

/// The code of `player`'s clan, or 0; for the families that act in clans (the room, help and lives), players and
/// residents alike.
function clanCodeOf(teamStore, world, player) {
    return viewOf(teamStore, world, null).clanOf(player)?.code ?? 0;
}

/// The code, name and logo of `player`'s clan, or null without one.
function clanFaceOfPlayer(teamStore, world, player) {
    const clan = viewOf(teamStore, world, null).clanOf(player);
    return clan ? { code: clan.code, name: clan.name, avatar: clan.avatar } : null;
}

/// The player codes of that clan's members; none for a clan that is gone.
function memberCodesOf(teamStore, world, clanCode) {
    return viewOf(teamStore, world, null).find(clanCode)?.members.map((member) => member.code) ?? [];
}

/// What a ranking shows of that clan, or null for a clan that is gone.
function clanFaceOf(teamStore, world, clanCode) {
    const clan = viewOf(teamStore, world, null).find(clanCode);
    return clan ? { code: clan.code, avatar_id: clan.avatar, name: clan.name, capacity: MOST_MEMBERS } : null;
}

/// The codes of every clan, residents' and players' alike.
function clanCodes(teamStore, world) {
    return viewOf(teamStore, world, null).clans.map((clan) => clan.code);
}

/// What a ranking shows of a member: a resident from the world, a player from its last uploaded record.
function memberFaceOf(teamStore, world, accounts, code, httpBase = null) {
    return viewOf(teamStore, world, accounts, httpBase).memberData({ code, role: MEMBER });
}

/// Who waits at that clan: the codes of the players whose join requests are still open.
function requestsAt(teamStore, world, clanCode) {
    return viewOf(teamStore, world, null).requests.filter((one) => one.clan === clanCode).map((one) => one.player);
}

/// Every clan as kept: `{ code, name, avatar, score, members }`, for the families that rank them; read, not changed.
function clanRecordsOf(teamStore, world) {
    return viewOf(teamStore, world, null).clans;
}

/// Adds `amount` to that clan's score, as a member's won level does; a clan that is gone takes nothing.
function addClanScore(teamStore, world, clanCode, amount) {
    const all = viewOf(teamStore, world, null);
    const clan = all.find(clanCode);
    if (clan) {
        clan.score += amount;
        all.save();
    }
}

module.exports = {
    name: 'team',
    clanCodeOf,
    clanRecordsOf,
    addClanScore,
    clanFaceOfPlayer,
    memberCodesOf,
    requestsAt,
    clanFaceOf,
    clanCodes,
    memberFaceOf,
    events: {
        cs_team_info(connection, message, context) {
            const all = clans(context);
            const asker = self(connection);
            const own = all.clanOf(asker);
            const clan = message.team_code === 0 ? own : all.find(message.team_code);
            connection.send('sc_team_info', {
                team_info: clan ? all.teamData(clan, asker) : null,
                my_team: message.team_code === 0 || (clan !== null && clan === own),
            });
        },
        cs_team_search(connection, message, context) {
            const all = clans(context);
            const query = text(message.team_name, LONGEST_QUERY).trim().toLowerCase();
            const found = query ? all.clans.filter((clan) => clan.name.toLowerCase().includes(query)) : [];
            connection.send('sc_team_search', {
                team_infos: found.slice(0, MOST_FOUND).map((clan) => all.teamData(clan, self(connection))),
            });
        },
        cs_team_random_list(connection, message, context) {
            const all = clans(context);
            const asker = self(connection);
            const own = all.clanOf(asker);
            const open = all.clans.filter((clan) => clan !== own && clan.members.length < MOST_MEMBERS);
            for (let index = open.length - 1; index > 0; --index) {
                const other = Math.floor(Math.random() * (index + 1));
                [open[index], open[other]] = [open[other], open[index]];
            }
            connection.send('sc_team_random_list', {
                team_infos: open.slice(0, RANDOM_LIST_SIZE).map((clan) => all.teamData(clan, asker)),
            });
        },
        cs_team_create(connection, message, context) {
            const all = clans(context);
            const player = self(connection);
            // Any refusal answers with the clan the player is in, which tells the game that nothing was made.
            const problem = all.clanOf(player) ? refused('in_clan', 'Leave your clan first')
                : all.settingsProblem(message, null);
            if (!problem) {
                const code = Math.max(FIRST_PLAYER_CLAN, all.state.get('nextCode', FIRST_PLAYER_CLAN));
                all.state.put('nextCode', code + 1);
                const clan = { code, score: 0, members: [{ code: player, role: OWNER }] };
                all.applySettings(clan, message);
                all.clans.push(clan);
                all.requests = all.requests.filter((request) => request.player !== player);
                all.save();
            }
            all.tellClan(player, connection);
            return problem ?? undefined;
        },
        cs_edit_team_info(connection, message, context) {
            const all = clans(context);
            const clan = all.clanOf(self(connection));
            if (all.roleIn(clan, self(connection)) !== OWNER) {
                return refused('not_allowed', 'Only the leader edits the clan');
            }
            const problem = all.settingsProblem(message, clan.code);
            if (problem) {
                return problem;
            }
            all.applySettings(clan, message);
            all.save();
            return undefined;
        },
        cs_team_join_request(connection, message, context) {
            const all = clans(context);
            const player = self(connection);
            const clan = all.find(message.team_code);
            if (!clan) {
                return refused('no_clan', 'No such clan');
            }
            if (all.clanOf(player) === clan) {
                return refused('in_clan', 'You are in this clan');
            }
            if (clan.members.length >= MOST_MEMBERS) {
                return refused('full', 'The clan is full');
            }
            if (all.levelOf(player) < clan.requiredLevel) {
                return refused('level', 'Your level is too low for this clan');
            }
            if (clan.open) {
                all.join(clan, player);
                all.save();
                return { success: true, code: 'Joined' };
            }
            if (!all.requests.some((request) => request.clan === clan.code && request.player === player)) {
                all.requests.push({ clan: clan.code, player, at: context.clock.now() });
                all.save();
                // Required here: the room family requires this one.
                require('./room').postJoinRequest(context, clan.code, player);
            }
            return { success: true, code: 'Wait' };
        },
        cs_team_join_response(connection, message, context) {
            const all = clans(context);
            const clan = all.clanOf(self(connection));
            const role = all.roleIn(clan, self(connection));
            if (role !== OWNER && role !== CO_OWNER) {
                return refused('not_allowed', 'Only the clan\'s leaders answer join requests');
            }
            if (typeof message.accept !== 'boolean' || !isInt(message.user_code)) {
                return refused('bad_message', 'An answer names the player and says yes or no');
            }
            return all.answer(clan, message.user_code, message.accept) ?? undefined;
        },
        cs_team_leave(connection, message, context) {
            const all = clans(context);
            if (!all.clanOf(self(connection))) {
                return refused('not_member', 'You are in no clan');
            }
            all.leave(self(connection));
            all.save();
            return undefined;
        },
        cs_team_remove_member(connection, message, context) {
            const all = clans(context);
            const problem = all.mayActOn(self(connection), message.member_code, { leaderOnly: false });
            if (problem) {
                return problem;
            }
            all.leave(message.member_code);
            all.save();
            all.tellClan(message.member_code);
            return undefined;
        },
        cs_set_co_leader(connection, message, context) {
            const all = clans(context);
            const problem = all.mayActOn(self(connection), message.member_code, { leaderOnly: true });
            if (problem) {
                return problem;
            }
            const member = all.clanOf(self(connection)).members.find((one) => one.code === message.member_code);
            if (member.role !== MEMBER) {
                return refused('not_member', 'That member is a co-leader already');
            }
            member.role = CO_OWNER;
            all.save();
            return undefined;
        },
        cs_remove_co_leader(connection, message, context) {
            const all = clans(context);
            const problem = all.mayActOn(self(connection), message.member_code, { leaderOnly: true });
            if (problem) {
                return problem;
            }
            const member = all.clanOf(self(connection)).members.find((one) => one.code === message.member_code);
            if (member.role !== CO_OWNER) {
                return refused('not_co_leader', 'That member is no co-leader');
            }
            member.role = MEMBER;
            all.save();
            return undefined;
        },
        cs_update_team_score(connection, message, context) {
            const all = clans(context);
            const clan = all.clanOf(self(connection));
            if (clan) {
                clan.score += 1;
                all.save();
                // The same won level counts in the clan battle; required here, as that family reads this one.
                require('./clanBattle').credit(context, self(connection), clan.code);
            }
        },
    },
    afterLogin(connection) {
        // The latest few links of each player; one that has closed takes what it is sent to nowhere.
        const code = self(connection);
        links.set(code, [...(links.get(code) ?? []).slice(-2), connection]);
    },
    residents: {
        /// A resident who leads a closed clan answers the oldest request waiting there.
        answerJoinRequest(resident, { world, random, store }) {
            const view = viewOf(store, world, null);
            const clan = view.clanOf(resident.id);
            const role = view.roleIn(clan, resident.id);
            if (role !== OWNER && role !== CO_OWNER) {
                return;
            }
            const request = view.requests.find((one) => one.clan === clan.code);
            if (request) {
                view.answer(clan, request.player, random() < ACCEPT_ODDS);
            }
        },
    },
};
