'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { temporaryFolder, startServer, loggedInPlayer } = require('./helpers');
const { World } = require('../lib/world');
const { FamilyStore } = require('../lib/familyStore');
const { WorldClock } = require('../lib/worldClock');
const { ResidentLife } = require('../lib/residentLife');
const clanBattle = require('../families/clanBattle');

async function setClock(server, body) {
    const response = await fetch(`http://127.0.0.1:${server.httpPort}/world/clock`,
        { method: 'POST', body: JSON.stringify(body) });
    assert.equal(response.status, 200);
}

/// A player in an open resident clan; its `check`, `ranking` and `rank` ask the battle and resolve with the answer.
async function memberOfResidentClan(t, server) {
    const made = await loggedInPlayer(t, server.port);
    const world = JSON.parse(fs.readFileSync(path.join(server.data, 'world', 'world.json'), 'utf8'));
    const clan = world.clans.find((one) => one.open && one.requiredLevel === 0);
    assert.equal((await made.client.ask('cs_team_join_request', { team_code: clan.id })).code, 'Joined');
    const asking = (event, answer) => async () => {
        made.client.emit(event, {});
        const { _id, ts, r, ...fields } = await made.client.next(answer);
        return fields;
    };
    return {
        ...made,
        clan: clan.id,
        check: asking('cs_check_clan_battle_event_exist', 'sc_check_clan_battle_event_exist'),
        ranking: asking('cs_clan_battle_ranking', 'sc_clan_battle_ranking'),
        schedule: asking('cs_clan_battle_schedule', 'sc_clan_battle_schedule'),
    };
}

test('a clan enters the week\'s battle against resident clans, its wins count, and the end pays one claim', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    await setClock(server, { set: '2030-01-02T10:00:00Z' });  // a Wednesday
    const me = await memberOfResidentClan(t, server);

    assert.deepEqual(await me.check(), { eventExist: true, myClanRank: 0, myPlayerRank: 0, hasClaim: false });
    assert.deepEqual(await me.schedule(), {
        startTime: { years: 2029, months: 12, days: 31, hours: 8, minutes: 0, seconds: 0 },
        endTime: { years: 2030, months: 1, days: 6, hours: 8, minutes: 0, seconds: 0 },
    });
    const entered = await me.ranking();
    assert.equal(entered.onGoing, true);
    assert.equal(entered.clansRanking.length, 15);
    assert.equal(new Set(entered.clansRanking.map((clan) => clan.code)).size, 15);
    assert.deepEqual([entered.myClan.code, entered.myClan.score, entered.myData.code], [me.clan, 0, me.code]);
    assert.ok(entered.membersRanking.length > 1 && entered.membersRanking.every((member) => member.name));

    for (let win = 0; win < 3; ++win) {
        assert.equal((await me.client.ask('cs_update_team_score')).success, true);
    }
    const after = await me.ranking();
    assert.deepEqual([after.myClan.score, after.myData.score], [3, 3]);
    assert.equal(after.clansRanking[0].code, me.clan, 'the only clan with wins leads');
    assert.equal(after.membersRanking[0].code, me.code);

    // Sunday: the battle is over, and its ranks wait to be claimed.
    await setClock(server, { set: '2030-01-06T12:00:00Z' });
    assert.deepEqual(await me.check(), { eventExist: false, myClanRank: 1, myPlayerRank: 1, hasClaim: false });
    const ended = await me.ranking();
    assert.deepEqual([ended.onGoing, ended.myClan.score], [false, 3]);
    assert.equal((await me.client.ask('cs_update_team_score')).success, true);
    assert.equal((await me.ranking()).myClan.score, 3, 'a win after the end counts for nothing');
    assert.equal((await me.client.ask('cs_clan_battle_claim_rewards')).success, true);
    assert.equal((await me.client.ask('cs_clan_battle_claim_rewards')).success, true);
    assert.deepEqual(await me.check(), { eventExist: false, myClanRank: 1, myPlayerRank: 1, hasClaim: true });

    // The next week's battle starts afresh.
    await setClock(server, { set: '2030-01-08T09:00:00Z' });
    assert.equal((await me.check()).eventExist, true);
    const next = await me.ranking();
    assert.deepEqual([next.onGoing, next.myClan.score], [true, 0]);
});

test('an unclaimed battle shows ended in the next week, and a player without a clan has none', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--still']);
    await setClock(server, { set: '2030-01-02T10:00:00Z' });
    const me = await memberOfResidentClan(t, server);
    await me.ranking();
    await setClock(server, { set: '2030-01-09T10:00:00Z' });
    const shown = await me.ranking();
    assert.equal(shown.onGoing, false);
    assert.equal((await me.check()).eventExist, true);
    assert.equal((await me.client.ask('cs_clan_battle_claim_rewards')).success, true);
    assert.equal((await me.ranking()).onGoing, true, 'once claimed, the running battle shows');

    const loner = await loggedInPlayer(t, server.port);
    loner.client.emit('cs_check_clan_battle_event_exist', {});
    assert.equal((await loner.client.next('sc_check_clan_battle_event_exist')).eventExist, false);
    loner.client.emit('cs_clan_battle_ranking', {});
    assert.deepEqual((await loner.client.next('sc_clan_battle_ranking')).clansRanking, []);
    assert.equal((await loner.client.ask('cs_clan_battle_claim_rewards')).code, 'nothing_to_claim');
});

test('residents\' wins raise the scores of the clans in the battle', (t) => {
    const data = temporaryFolder(t);
    const world = World.open(data);
    const familyStore = new FamilyStore(data);
    let wall = Date.parse('2030-01-02T10:00:00Z');
    const clock = new WorldClock(familyStore.of('world'), () => wall);
    const families = [require('../families/team'), clanBattle];
    const life = new ResidentLife({ dataFolder: data, world, clock, families,
        storeOf: (name) => familyStore.of(name) });
    const asker = world.clans[0].leader;
    const context = { familyStore, world, clock, store: null };
    const ranking = () => {
        let answer = null;
        clanBattle.events.cs_clan_battle_ranking({ account: { code: asker }, send: (event, fields) => {
            answer = fields;
        } }, {}, context);
        return answer;
    };
    assert.ok(ranking().clansRanking.every((clan) => clan.score === 0));
    wall += 2 * 3600 * 1000;
    life.catchUp();
    const after = ranking();
    assert.ok(after.clansRanking.filter((clan) => clan.score > 0).length > 1, JSON.stringify(after.clansRanking));
    assert.ok(after.membersRanking.some((member) => member.score > 0));
});
