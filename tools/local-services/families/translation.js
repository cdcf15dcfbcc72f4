// Translation, both ways. The game asks with "cs_translate_req" and is answered "sc_translate_rsp" from the stand-in
// translator's table (lib/phrases.js). The server asks too: each DATA/translate/*.json, { text, target_language,
// source_language }, goes to every login as a "sc_translate_req", and the game's "cs_translate_rsp" answers are kept,
// the latest 50, under state/translation/answers.json.
'use strict';

const crypto = require('node:crypto');
const path = require('node:path');
const { jsonFilesIn } = require('../lib/dataFiles');
const { translate } = require('../lib/phrases');

const LONGEST_TEXT = 2000;
const ANSWERS_KEPT = 50;

const text = (value) => (typeof value === 'string' ? value.slice(0, LONGEST_TEXT) : '');

module.exports = {
    name: 'translation',
    events: {
        cs_translate_req(connection, message) {
            const original = text(message.text);
            const target = text(message.target_language);
            const { text: translated, source } = translate(original, target, text(message.source_language));
            connection.send('sc_translate_rsp', {
                request_uuid: text(message.request_uuid),
                text_original: original,
                text_translated: translated,
                source_language: text(message.source_language) || source || '',
                target_language: target,
            });
        },
        cs_translate_rsp(connection, message, { familyStore }) {
            const store = familyStore.of('translation');
            const answers = store.get('answers', []);
            answers.push({
                player: connection.account?.code ?? 0,
                request_uuid: text(message.request_uuid),
                text_original: text(message.text_original),
                text_translated: text(message.text_translated),
                source_language: typeof message.source_language === 'string' ? text(message.source_language) : null,
                target_language: text(message.target_language),
            });
            store.put('answers', answers.slice(-ANSWERS_KEPT));
        },
    },
    afterLogin(connection, { data }) {
        for (const { value } of jsonFilesIn(path.join(data, 'translate'))) {
            connection.send('sc_translate_req', {
                request_uuid: crypto.randomUUID(),
                text: text(value?.text),
                target_language: text(value?.target_language),
                source_language: text(value?.source_language),
            });
        }
    },
};
