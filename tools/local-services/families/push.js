// Notification schedules. Each DATA/push/*.json holds a list of { push_seconds_from_now, title, body, data,
// need_translate }, sent with every login as one "sc_push_schedule"; a file holding { "delete_all": true } sends
// "sc_deleve_all_push_schedule" in its place. Files go in name order.
'use strict';

const path = require('node:path');
const { jsonFilesIn } = require('../lib/dataFiles');

module.exports = {
    name: 'push',
    events: {},
    afterLogin(connection, { data }) {
        for (const { name, value } of jsonFilesIn(path.join(data, 'push'))) {
            if (Array.isArray(value)) {
                connection.send('sc_push_schedule', { push_schedules: value });
            } else if (value?.delete_all === true) {
                connection.send('sc_deleve_all_push_schedule', {});
            } else {
                console.error(`local-services: push/${name} is skipped: neither a list nor { "delete_all": true }`);
            }
        }
    },
};
