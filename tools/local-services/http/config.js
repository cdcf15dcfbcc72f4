// The configuration gateway: answers every request with the reply kept in DATA/config/reply.json. A person may edit
// that file while the services run; the next request sends what it holds. On first start it is written with the
// game's built-in values for the keys most worth changing, so that it shows what can be set.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { writeUnlessPresent } = require('../lib/files');

const PATH = '/kapigateway/abtestingservice/sdk-request/get-config';

const DEFAULT_REPLY = {
    runningAbTesting: '',
    abTestingFields: [],
    campaignMeta: {},
    configs: {
        levelVersion: '0.0.1',
        MaxLevel: 1150,
        AB_LEVELS_VALUE: 'None',
        stackDropMode: 0,
        maxMoves: -1,
        maxMovesBonus1: 0.15,
        maxMovesBonus2: 1.0,
        reviveStartPrice: 1000,
        reviveAddPrice: 200,
        maxReviveAds: 1,
        moreMovesStartPrice: 800,
        moreMovesAddPrice: 200,
        jumpStepTimePercent: 200,
        hammerPrice: 250,
        swapPrice: 500,
        refreshPrice: 100,
        undoPrice: 200,
        coinWinReward: 25,
        homeBuilding: true,
        brickWinReward: 75,
        // Social login through the game's test sign-in, whose account's picture these services serve.
        enableLoginFb: true,
    },
};

function replyFile(data) {
    return path.join(data, 'config', 'reply.json');
}

/// Writes the default reply unless there is one already; a person's edits are never overwritten.
function prepare(data) {
    return writeUnlessPresent(replyFile(data), `${JSON.stringify(DEFAULT_REPLY, null, 4)}\n`);
}

async function getConfig(request, body, services) {
    try {
        JSON.parse(body.toString('utf8') || 'null');
    } catch {
        return { status: 400, body: JSON.stringify({ error: 'the request is not JSON' }) };
    }
    const text = fs.readFileSync(prepare(services.data), 'utf8');
    try {
        JSON.parse(text);
    } catch (error) {
        // Better no answer than a broken one: the game keeps what it has.
        throw new Error(`${replyFile(services.data)} is not JSON: ${error.message}`);
    }
    return { body: text };
}

module.exports = { name: 'config', routes: { [`POST ${PATH}`]: getConfig }, prepare, replyFile, DEFAULT_REPLY, PATH };
