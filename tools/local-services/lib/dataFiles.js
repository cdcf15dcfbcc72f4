// Files that a person drops into the data folder for the server to send: read fresh each time, sorted by name, and a
// file that cannot be read is named on the console and skipped.
'use strict';

const fs = require('node:fs');
const path = require('node:path');

/// The names in `folder` that `pattern` matches, sorted; none when the folder is missing.
function namesIn(folder, pattern) {
    let names;
    try {
        names = fs.readdirSync(folder, { withFileTypes: true });
    } catch {
        return [];
    }
    return names
        .filter((entry) => entry.isFile() && pattern.test(entry.name))
        .map((entry) => entry.name)
        .sort((a, b) => a.localeCompare(b, 'en', { numeric: true }));
}

/// The JSON values of the .json files in `folder`, in name order.
function jsonFilesIn(folder) {
    const values = [];
    for (const name of namesIn(folder, /\.json$/)) {
        try {
            values.push({ name, value: JSON.parse(fs.readFileSync(path.join(folder, name), 'utf8')) });
        } catch (error) {
            console.error(`local-services: ${path.join(folder, name)} is skipped: ${error.message}`);
        }
    }
    return values;
}

module.exports = { namesIn, jsonFilesIn };
