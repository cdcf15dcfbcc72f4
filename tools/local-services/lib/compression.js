// The compressed form of a record: its JSON text as UTF-8, in one gzip stream, written in standard Base64.
'use strict';

const zlib = require('node:zlib');

// Far above any record, far below what would hurt: a small text that unpacks to gigabytes is refused.
const MAX_UNPACKED_BYTES = 16 * 1024 * 1024;
const BASE64 = /^(?:[A-Za-z0-9+/]{4})*(?:[A-Za-z0-9+/]{2}==|[A-Za-z0-9+/]{3}=)?$/;

function pack(text) {
    return zlib.gzipSync(Buffer.from(text, 'utf8')).toString('base64');
}

/// The text inside, or throws with the reason.
function unpack(base64) {
    if (typeof base64 !== 'string' || base64.length === 0 || !BASE64.test(base64)) {
        throw new Error('not Base64');
    }
    return zlib.gunzipSync(Buffer.from(base64, 'base64'), { maxOutputLength: MAX_UNPACKED_BYTES }).toString('utf8');
}

module.exports = { pack, unpack, MAX_UNPACKED_BYTES };
