'use strict';

// Translation both ways: the game's questions answered from the phrase table, the server's questions sent after
// login with their answers kept, and the web endpoint's stand-in in the endpoint's format.
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const { temporaryFolder, startServer, WireClient } = require('./helpers');

async function loggedIn(t, port) {
    const client = await WireClient.session(port, {});
    t.after(() => client.close());
    await client.next('sc_new_account');
    return client;
}

test('a known phrase comes back in the language asked for, any other text marked with it', async (t) => {
    const server = await startServer(t, temporaryFolder(t));
    const client = await loggedIn(t, server.port);
    const cases = [
        [{ text: 'Maintenance', target_language: 'de' }, 'Wartung', 'en'],
        [{ text: 'bonjour', target_language: 'ja' }, 'こんにちは', 'fr'],
        [{ text: 'Hallo', source_language: 'fr', target_language: 'en' }, '[en] Hallo', 'fr'],
        [{ text: 'Back at noon', target_language: 'es' }, '[es] Back at noon', ''],
    ];
    for (const [asked, translated, source] of cases) {
        client.emit('cs_translate_req', { request_uuid: `u-${translated}`, source_language: '', ...asked });
        const answer = await client.next('sc_translate_rsp');
        assert.equal(answer.request_uuid, `u-${translated}`);
        assert.equal(answer.text_original, asked.text);
        assert.equal(answer.text_translated, translated);
        assert.equal(answer.source_language, source);
        assert.equal(answer.target_language, asked.target_language);
    }
});

test('the server asks each login for its questions and keeps the answers', async (t) => {
    const data = temporaryFolder(t);
    fs.mkdirSync(path.join(data, 'translate'), { recursive: true });
    fs.writeFileSync(path.join(data, 'translate', 'greeting.json'),
        JSON.stringify({ text: 'Thank you', target_language: 'fr', source_language: '' }));
    const server = await startServer(t, data);
    const client = await loggedIn(t, server.port);
    const question = await client.next('sc_translate_req');
    assert.equal(question.text, 'Thank you');
    assert.equal(question.target_language, 'fr');
    assert.match(question.request_uuid, /^[0-9a-f-]{36}$/);
    client.emit('cs_translate_rsp', { request_uuid: question.request_uuid, text_original: 'Thank you',
        text_translated: 'Merci', source_language: null, target_language: 'fr' });
    await client.settle();
    const kept = JSON.parse(fs.readFileSync(path.join(data, 'state', 'translation', 'answers.json'), 'utf8'));
    assert.equal(kept.length, 1);
    assert.equal(kept[0].request_uuid, question.request_uuid);
    assert.equal(kept[0].text_translated, 'Merci');
    assert.equal(kept[0].source_language, null);
});

test('the web endpoint answers in its nested format and refuses a question without text or target', async (t) => {
    const server = await startServer(t, temporaryFolder(t), ['--http-port', '0']);
    const base = `http://127.0.0.1:${server.httpPort}/translate_a/single`;
    const ask = (query) => fetch(`${base}?${new URLSearchParams(query)}`);
    const found = await (await ask({ client: 'gtx', sl: 'auto', tl: 'de', dt: 't', q: 'Good luck' })).json();
    assert.equal(found[0][0][0], 'Viel Glück');
    assert.equal(found[0][0].length, 5);
    assert.deepEqual(found[8][0], ['en']);
    const marked = await (await ask({ client: 'gtx', sl: 'it', tl: 'en', dt: 't', q: 'Tom & Jerry #1' })).json();
    assert.equal(marked[0][0][0], '[en] Tom & Jerry #1');
    assert.deepEqual(marked[8][0], ['it']);
    assert.equal((await ask({ client: 'gtx', sl: 'auto', dt: 't', q: 'x' })).status, 400);
    assert.equal((await ask({ client: 'gtx', sl: 'auto', tl: 'de', dt: 't' })).status, 400);
});
