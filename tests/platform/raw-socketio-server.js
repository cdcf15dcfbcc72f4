// A bare Engine.IO 4 server for the client's tests, doing what a well-behaved Socket.IO server never does on request.
//   node raw-socketio-server.js [--ping-interval MS] [--ping-timeout MS] [--close-on-connect]
// With --close-on-connect it accepts the namespace and closes the socket at once, every time.
// The client steers it with events: "echo" comes back as it went; "raw" with { frames: [...] } sends those frames as
// they are, with { big: N } a frame of N bytes, with { silence: true } stops pinging.
'use strict';

const path = require('node:path');
const { parseArgs } = require('node:util');
const { WebSocketServer } = require(path.join(__dirname, '..', '..', 'tools', 'local-services', 'node_modules', 'ws'));

const { values } = parseArgs({
    options: {
        'ping-interval': { type: 'string', default: '25000' },
        'ping-timeout': { type: 'string', default: '20000' },
        'close-on-connect': { type: 'boolean', default: false },
    },
});
const pingInterval = Number(values['ping-interval']);
const pingTimeout = Number(values['ping-timeout']);

const server = new WebSocketServer({ host: '127.0.0.1', port: 0, path: '/tavimo/', maxPayload: 64 * 1024 * 1024 });
server.on('listening', () => console.log(`raw server listening on 127.0.0.1:${server.address().port}`));
server.on('connection', (socket) => {
    socket.send(JSON.stringify({ sid: 'raw', upgrades: [], pingInterval, pingTimeout, maxPayload: 1000000 }).replace(/^/, '0'));
    const pinger = setInterval(() => socket.send('2'), pingInterval);
    socket.on('close', () => clearInterval(pinger));
    socket.on('message', (data) => {
        const text = data.toString();
        if (text === '40') {
            socket.send('40{"sid":"raw-socket"}');
            if (values['close-on-connect']) {
                socket.close();
            }
            return;
        }
        if (!text.startsWith('42')) {
            return;
        }
        const [name, payload] = JSON.parse(text.slice(2));
        if (name === 'echo') {
            socket.send(`42${JSON.stringify(['echo', payload])}`);
        } else if (name === 'raw') {
            for (const frame of payload.frames ?? []) {
                socket.send(frame);
            }
            if (payload.big) {
                socket.send(`42["big","${'x'.repeat(payload.big)}"]`);
            }
            if (payload.silence) {
                clearInterval(pinger);
            }
        }
    });
});
