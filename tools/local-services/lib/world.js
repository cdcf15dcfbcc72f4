// The other players of the local world: a few hundred residents and a few dozen clans, drawn once from a fixed seed
// and kept in DATA/world/world.json, so that one data folder shows the same world on every start. A person may edit
// the file; a file that is not a world stops the start with its name, rather than being drawn over.
//
// A resident: { id, name, avatar, frame, level, stars, country, clan } (clan: a clan id or null). A clan: { id, name,
// badge, open, requiredLevel, leader, coLeaders, members } (members holds the leader and co-leaders too). Residents'
// ids lie below the first account code, so that they never meet a real player's.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { writeAtomic } = require('./files');
const { seeded, between, pick } = require('./random');

const SEED = 20260302;
const RESIDENTS = 300;
const CLANS = 36;
const FIRST_RESIDENT_ID = 10001;
const FIRST_CLAN_ID = 501;
const MOST_MEMBERS = 30;
// The game's avatars and frames, and its levels.
const AVATARS = 18;
const FRAMES = 6;
const HIGHEST_LEVEL = 1150;

// Syllables of each script that the game's fonts draw; a name is two or three of one script's.
const SCRIPTS = [
    { share: 40, join: '', parts: ['ma', 'ri', 'lo', 'an', 'ta', 'ne', 'ko', 'el', 'sa', 'vi', 'no', 'ra', 'li',
        'jo', 'be', 'da', 'mi', 'to', 'é', 'ña', 'lu', 'ka', 'ze', 'ïs'] },
    { share: 14, join: '', parts: ['ма', 'ри', 'ла', 'на', 'ко', 'ва', 'ся', 'ня', 'ро', 'ми', 'та', 'ша', 'лё', 'ди'] },
    { share: 8, join: '', parts: ['νι', 'κο', 'λα', 'μα', 'ρι', 'ελ', 'ένη', 'σο', 'φι', 'αν', 'δρέ', 'ας'] },
    { share: 14, join: '', parts: ['さ', 'く', 'ら', 'ゆ', 'き', 'は', 'る', 'か', 'ナ', 'ミ', 'ケ', 'ン', 'タ', 'ロ'] },
    { share: 12, join: '', parts: ['민', '지', '서', '연', '하', '준', '윤', '수', '아', '현', '우', '빈'] },
    { share: 12, join: '', parts: ['小', '明', '华', '丽', '静', '伟', '芳', '龙', '雪', '晨', '阳', '玉'] },
];
const COUNTRIES = ['US', 'GB', 'DE', 'FR', 'ES', 'IT', 'BR', 'MX', 'RU', 'UA', 'GR', 'JP', 'KR', 'CN', 'TW', 'VN',
    'TR', 'PL', 'NL', 'SE', 'CA', 'AU', 'IN', 'ID'];
const CLAN_WORDS = [['Hex', 'Honey', 'Stack', 'Tile', 'Comb', 'Bright', 'Golden', 'Lucky', 'Rainbow', 'Swift'],
    ['Bees', 'Builders', 'Stackers', 'Crew', 'Guild', 'Hive', 'Squad', 'Club', 'Circle', 'Band']];
const CLAN_NAMES_ABROAD = ['Соты', 'Пчёлки', 'Μέλισσες', 'ハニー組', '벌집', '蜂巢', 'Colmena', 'Ruche'];
const CLAN_BADGES = 12;
const REQUIRED_LEVELS = [0, 0, 0, 10, 20, 30, 50, 100];

function scriptFor(random) {
    let roll = random() * SCRIPTS.reduce((sum, script) => sum + script.share, 0);
    for (const script of SCRIPTS) {
        roll -= script.share;
        if (roll < 0) {
            return script;
        }
    }
    return SCRIPTS[0];
}

function nameFor(random) {
    const script = scriptFor(random);
    const count = between(random, 2, 3);
    let name = Array.from({ length: count }, () => pick(random, script.parts)).join(script.join);
    name = name[0].toUpperCase() + name.slice(1);
    if (script === SCRIPTS[0]) {
        if (random() < 0.3) {
            name += between(random, 1, 99);
        }
    }
    return name;
}

/// Draws the world of `seed`: the same seed always gives the same world.
function drawWorld(seed = SEED) {
    const random = seeded(seed);
    const names = new Set();
    const residents = [];
    for (let index = 0; index < RESIDENTS; ++index) {
        let name = nameFor(random);
        while (names.has(name)) {
            name = nameFor(random);
        }
        names.add(name);
        // Most players are early in the game, a few far along.
        const level = 1 + Math.floor(random() ** 2.5 * (HIGHEST_LEVEL - 1));
        residents.push({
            id: FIRST_RESIDENT_ID + index,
            name,
            avatar: between(random, 0, AVATARS - 1),
            frame: between(random, 0, FRAMES - 1),
            level,
            stars: Math.floor(level * (1.2 + random() * 1.6)),
            country: pick(random, COUNTRIES),
            clan: null,
        });
    }
    const clans = [];
    const clanNames = new Set();
    // A few residents belong to no clan, as players do.
    const free = residents.filter(() => random() < 0.85);
    for (let index = 0; index < CLANS; ++index) {
        let name;
        do {
            const [first, second] = CLAN_WORDS.map((words) => pick(random, words));
            name = random() < 0.2 ? pick(random, CLAN_NAMES_ABROAD) : `${first} ${second}`;
        } while (clanNames.has(name));
        clanNames.add(name);
        const size = Math.min(free.length, between(random, 2, 12));
        const members = [];
        for (let seat = 0; seat < size; ++seat) {
            const resident = free.splice(Math.floor(random() * free.length), 1)[0];
            resident.clan = FIRST_CLAN_ID + index;
            members.push(resident.id);
        }
        clans.push({
            id: FIRST_CLAN_ID + index,
            name,
            badge: between(random, 0, CLAN_BADGES - 1),
            open: random() < 0.6,
            requiredLevel: pick(random, REQUIRED_LEVELS),
            leader: members[0] ?? null,
            coLeaders: members.slice(1, 1 + Math.min(2, Math.floor(members.length / 8))),
            members,
        });
    }
    return { seed, residents, clans };
}

/// What is wrong with a world read from a file, or ''.
function problemOf(world) {
    if (world === null || typeof world !== 'object' || !Array.isArray(world.residents) || !Array.isArray(world.clans)) {
        return 'a world has residents and clans';
    }
    const ids = new Set(world.residents.map((resident) => resident?.id));
    if (ids.size !== world.residents.length || ![...ids].every(Number.isInteger)) {
        return 'every resident has an id of its own';
    }
    for (const clan of world.clans) {
        if (!Number.isInteger(clan?.id) || !Array.isArray(clan.members) || !clan.members.every((id) => ids.has(id))) {
            return `clan ${JSON.stringify(clan?.id)} names a member who is not a resident`;
        }
    }
    return '';
}

class World {
    /// The world of DATA/world/world.json, drawn and written there on first start.
    static open(dataFolder) {
        const folder = path.join(dataFolder, 'world');
        const file = path.join(folder, 'world.json');
        fs.mkdirSync(folder, { recursive: true, mode: 0o700 });
        let world;
        if (fs.existsSync(file)) {
            try {
                world = JSON.parse(fs.readFileSync(file, 'utf8'));
            } catch (error) {
                throw new Error(`${file} is not JSON: ${error.message}`);
            }
            const problem = problemOf(world);
            if (problem) {
                throw new Error(`${file} is not a world: ${problem}`);
            }
        } else {
            world = drawWorld();
            writeAtomic(file, `${JSON.stringify(world, null, 1)}\n`);
        }
        return new World(world, folder);
    }

    constructor(world, folder) {
        this.folder = folder;
        this.seed = Number.isInteger(world.seed) ? world.seed : SEED;
        this.residents = world.residents;
        this.clans = world.clans;
        this.residentsById = new Map(this.residents.map((resident) => [resident.id, resident]));
        this.clansById = new Map(this.clans.map((clan) => [clan.id, clan]));
    }

    resident(id) {
        return this.residentsById.get(id) ?? null;
    }

    clan(id) {
        return this.clansById.get(id) ?? null;
    }
}

module.exports = { World, drawWorld, SEED, RESIDENTS, CLANS, FIRST_RESIDENT_ID };
