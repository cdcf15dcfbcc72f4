// The pictures of lib/pictures.js, each at GET /pictures/NAME.png, read once at start.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { FOLDER, ROUTE, files } = require('../lib/pictures');

const routes = {};
for (const name of files()) {
    const bytes = fs.readFileSync(path.join(FOLDER, name));
    routes[`GET ${ROUTE}${name}`] = async () => ({ type: 'image/png', body: bytes });
}

module.exports = { name: 'pictures', routes };
