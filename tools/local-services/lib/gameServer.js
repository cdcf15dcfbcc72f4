// The stand-in game server: Socket.IO on 127.0.0.1, path /tavimo/, one event per message, the message object as the
// event's one argument. Each event goes to the family that handles it (families/index.js). A message that asks for an
// acknowledgement (r 1: on receipt, r 2: after handling) gets a "cs_sc_response" with its _id and the verdict.
'use strict';

const fs = require('node:fs');
const http = require('node:http');
const https = require('node:https');
const path = require('node:path');
const { Server } = require('socket.io');
const FAMILIES = require('../families');

const PATH = '/tavimo/';
const TLS_FOLDER = path.join(__dirname, '..', 'tls');
const MAX_MESSAGE_BYTES = 4 * 1024 * 1024;
const ACK_ON_RECEIPT = 1;
const ACK_AFTER_HANDLING = 2;
// Events that a client may send before the session handshake.
const BEFORE_SESSION = new Set(['v_cs_init_session']);
const LOGIN = 'cs_login';
const REPLACEMENT_FORMS = ['full', 'encoded', 'game'];

/// A message as it goes out: its fields and the base fields that every message carries.
function message(fields = {}) {
    return { ...fields, _id: null, ts: 0, r: 0 };
}

function handlerTable(families) {
    const table = new Map();
    for (const family of families) {
        for (const [event, handler] of Object.entries(family.events)) {
            if (table.has(event)) {
                throw new Error(`${family.name} handles ${event}, which another family handles already`);
            }
            table.set(event, handler);
        }
    }
    return table;
}

/// The message object of an event: the argument itself, or the object that a text argument holds.
function decode(argument) {
    if (typeof argument === 'string') {
        try {
            argument = JSON.parse(argument);
        } catch {
            return null;
        }
    }
    return argument !== null && typeof argument === 'object' && !Array.isArray(argument) ? argument : null;
}

async function startGameServer(services, families = FAMILIES) {
    const handlers = handlerTable(families);
    const httpServer = http.createServer();
    const ioOptions = {
        path: PATH,
        serveClient: false,
        pingInterval: services.pingInterval,
        pingTimeout: services.pingTimeout,
        maxHttpBufferSize: MAX_MESSAGE_BYTES,
    };
    const io = new Server(httpServer, ioOptions);
    // Session ids that have started a session, so that a returning one hears that its session is old.
    const sessions = new Set();
    let connections = 0;

    const onConnection = (socket) => {
        const connection = {
            id: ++connections,
            sessionId: null,
            account: null,
            send: (event, fields) => socket.emit(event, message(fields)),
            disconnect: () => socket.disconnect(true),
        };
        const context = { ...services, sessions, message };
        const acknowledge = (received, verdict) => {
            socket.emit('cs_sc_response', {
                success: verdict.success,
                code: verdict.code ?? '',
                message: verdict.message ?? '',
                _id: received._id,
                ts: 0,
                r: 0,
            });
        };
        socket.onAny((event, argument) => {
            const received = decode(argument);
            services.log.write(connection.id, event, received ?? argument ?? null);
            if (received === null) {
                return;
            }
            const wantsAnswer = typeof received._id === 'string' && received._id.length > 0;
            if (wantsAnswer && received.r === ACK_ON_RECEIPT) {
                acknowledge(received, { success: true });
            }
            let verdict;
            const handler = handlers.get(event);
            if (!handler) {
                verdict = { success: false, code: 'unknown_event', message: `Nothing here handles ${event}` };
            } else if (!connection.sessionId && !BEFORE_SESSION.has(event)) {
                verdict = { success: false, code: 'no_session', message: 'The session handshake comes first' };
            } else {
                try {
                    verdict = handler(connection, received, context) ?? { success: true };
                    if (event === LOGIN && verdict.success && connection.account) {
                        for (const family of families) {
                            family.afterLogin?.(connection, context);
                        }
                    }
                } catch (error) {
                    console.error(`local-services: ${event}: ${error.stack}`);
                    verdict = { success: false, code: 'server_error', message: error.message };
                }
            }
            if (wantsAnswer && received.r === ACK_AFTER_HANDLING) {
                acknowledge(received, verdict);
            }
        });
    };
    io.on('connection', onConnection);
    const servers = [io];

    await listen(httpServer, services.port);
    let tlsPort = null;
    if (services.tlsPort !== null && services.tlsPort !== undefined) {
        // The same world over TLS, with the test certificate that tls/ ships: its CA's key was thrown away once it
        // had signed the certificate for 127.0.0.1 and localhost, so trusting the CA trusts nothing else.
        const httpsServer = https.createServer({
            cert: fs.readFileSync(path.join(TLS_FOLDER, 'server.pem')),
            key: fs.readFileSync(path.join(TLS_FOLDER, 'server-key.pem')),
        });
        const secure = new Server(httpsServer, ioOptions);
        secure.on('connection', onConnection);
        servers.push(secure);
        await listen(httpsServer, services.tlsPort);
        tlsPort = httpsServer.address().port;
    }
    return {
        port: httpServer.address().port,
        tlsPort,
        close: () => Promise.all(servers.map((server) => new Promise((resolve) => server.close(() => resolve())))),
    };
}

function listen(server, port) {
    return new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', resolve);
    });
}

module.exports = { startGameServer, message, REPLACEMENT_FORMS };
