// The stand-in translator: a small table of phrases in a few languages. A text found in the table, in any of its
// languages and in any case, comes back in the language asked for; any other text comes back marked with that
// language, "[de] text", so that a player always sees a translation happen.
'use strict';

const PHRASES = [
    { en: 'Maintenance', de: 'Wartung', fr: 'Maintenance', es: 'Mantenimiento', ja: 'メンテナンス' },
    { en: 'Hello', de: 'Hallo', fr: 'Bonjour', es: 'Hola', ja: 'こんにちは' },
    { en: 'Thank you', de: 'Danke', fr: 'Merci', es: 'Gracias', ja: 'ありがとう' },
    { en: 'Good luck', de: 'Viel Glück', fr: 'Bonne chance', es: 'Buena suerte', ja: '頑張って' },
    { en: 'New levels are here!', de: 'Neue Level sind da!', fr: 'De nouveaux niveaux sont là !',
        es: '¡Hay niveles nuevos!', ja: '新しいレベルが登場！' },
    { en: 'The server rests tonight.', de: 'Der Server ruht heute Nacht.', fr: 'Le serveur se repose cette nuit.',
        es: 'El servidor descansa esta noche.', ja: '今夜はサーバーが休みます。' },
];
// Texts longer than this are not looked up and come back marked only, cut to this length.
const LONGEST_TEXT = 2000;
const LANGUAGE = /^[a-z]{2,3}(-[A-Za-z]{2,4})?$/;

const normal = (text) => text.trim().toLowerCase();

/// { text, source } for `text` in `target`; `source` is the language the table found it in, or null.
function translate(text, target, source = '') {
    const given = typeof text === 'string' ? text.slice(0, LONGEST_TEXT) : '';
    const into = typeof target === 'string' && LANGUAGE.test(target) ? target : 'en';
    const wanted = normal(given);
    for (const phrase of PHRASES) {
        const found = Object.entries(phrase).find(([language, words]) =>
            normal(words) === wanted && (!source || source === 'auto' || source === language));
        if (found && phrase[into]) {
            return { text: phrase[into], source: found[0] };
        }
    }
    return { text: `[${into}] ${given}`, source: null };
}

module.exports = { translate, LANGUAGE };
