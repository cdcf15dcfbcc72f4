// The web translation endpoint's stand-in, at the address the game's settings name for it: GET
// /translate_a/single?client=gtx&sl=SOURCE&tl=TARGET&dt=t&q=TEXT answers in the endpoint's format, a nested list whose
// first entry holds [translated, original, null, null, 10] pieces and whose entry 8 names the detected language.
'use strict';

const { translate, LANGUAGE } = require('../lib/phrases');

const PATH = '/translate_a/single';

async function single(request) {
    const query = new URL(request.url, 'http://local').searchParams;
    const text = query.get('q');
    const target = query.get('tl');
    if (text === null || !LANGUAGE.test(target ?? '')) {
        return { status: 400, body: JSON.stringify({ error: 'q and tl are needed' }) };
    }
    const asked = query.get('sl') ?? 'auto';
    const { text: translated, source } = translate(text, target, asked);
    const detected = asked !== 'auto' ? asked : source ?? 'en';
    const answer = [[[translated, text, null, null, 10]], null, detected, null, null, null, null, null,
        [[detected], null, [1], [detected]]];
    return { body: JSON.stringify(answer) };
}

module.exports = { name: 'translate', routes: { [`GET ${PATH}`]: single }, PATH };
