// The pictures the services serve over HTTP (pictures/*.png, our own art): residents' faces and the test account's.
// A resident's picture follows from its avatar, so the world's file needs no addresses, and a change of the HTTP port
// changes no stored state.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

const FOLDER = path.join(__dirname, '..', 'pictures');
const ROUTE = '/pictures/';
const RESIDENT_PREFIX = 'resident-';

function files() {
    return fs.readdirSync(FOLDER).filter((name) => /^[a-z0-9-]+\.png$/.test(name)).sort();
}

const residentPictures = () => files().filter((name) => name.startsWith(RESIDENT_PREFIX));

/// The address of `name` on the services' HTTP base, '' without one.
function pictureUrl(httpBase, name) {
    return httpBase ? `${httpBase}${ROUTE}${name}` : '';
}

/// The address of a resident's picture: one of the residents' pictures, picked by its avatar.
function residentPictureUrl(httpBase, resident) {
    const pictures = residentPictures();
    if (pictures.length === 0) {
        return '';
    }
    const index = ((Number.isInteger(resident.avatar) ? resident.avatar : resident.id) % pictures.length
        + pictures.length) % pictures.length;
    return pictureUrl(httpBase, pictures[index]);
}

module.exports = { FOLDER, ROUTE, files, pictureUrl, residentPictureUrl };
