// Server boxes. Each DATA/popups/*.json holds one box, { type, title, content, action: { actionType, data } }, and
// every login gets every box, in name order. Remove a file to stop sending it.
'use strict';

const path = require('node:path');
const { jsonFilesIn } = require('../lib/dataFiles');

module.exports = {
    name: 'popups',
    events: {},
    afterLogin(connection, { data }) {
        for (const { value } of jsonFilesIn(path.join(data, 'popups'))) {
            connection.send('sc_popup_data', value);
        }
    },
};
