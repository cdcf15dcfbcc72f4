// The registry of HTTP services. Each module exports { name, routes } and may export prepare(dataFolder), called once
// at start to lay out its files; `routes` maps "METHOD /path" to
// `async (request, body, services) => ({ status, type, body })`. All of them share one server on --http-port; while the
// list is empty no server is started.
'use strict';

const http = require('node:http');

const MODULES = [require('./config'), require('./eventLog'), require('./world'), require('./translate'),
    require('./pictures')];

const MAX_BODY_BYTES = 4 * 1024 * 1024;
// A request that dawdles holds a socket and its buffers; the game's take milliseconds.
const REQUEST_TIMEOUT_MS = 30000;

async function startHttpServer(services, modules = MODULES) {
    if (modules.length === 0) {
        return null;
    }
    const routes = new Map();
    for (const module of modules) {
        module.prepare?.(services.data);
        for (const [route, handler] of Object.entries(module.routes)) {
            if (routes.has(route)) {
                throw new Error(`${module.name} serves ${route} a second time`);
            }
            routes.set(route, handler);
        }
    }
    const serve = (request, response) => {
        let pathname;
        try {
            pathname = new URL(request.url, 'http://local').pathname;
        } catch {
            response.writeHead(400).end();
            return;
        }
        const handler = routes.get(`${request.method} ${pathname}`);
        const chunks = [];
        let size = 0;
        request.on('data', (chunk) => {
            size += chunk.length;
            if (size > MAX_BODY_BYTES) {
                response.writeHead(413).end();
                request.destroy();
                return;
            }
            chunks.push(chunk);
        });
        request.on('end', async () => {
            if (!handler) {
                response.writeHead(404).end();
                return;
            }
            try {
                const answer = await handler(request, Buffer.concat(chunks), services);
                response.writeHead(answer.status ?? 200, { 'content-type': answer.type ?? 'application/json' });
                response.end(answer.body ?? '');
            } catch (error) {
                console.error(`local-services: ${request.method} ${pathname}: ${error.message}`);
                if (!response.headersSent) {
                    response.writeHead(500);
                }
                response.end();
            }
        });
    };
    // Whatever a request holds, the process stays up: a fault costs that request only.
    const server = http.createServer((request, response) => {
        request.on('error', () => {});
        response.on('error', () => {});
        try {
            serve(request, response);
        } catch (error) {
            console.error(`local-services: a request failed: ${error.stack}`);
            if (!response.headersSent) {
                response.writeHead(500);
            }
            response.end();
        }
    });
    server.headersTimeout = REQUEST_TIMEOUT_MS;
    server.requestTimeout = REQUEST_TIMEOUT_MS;
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(services.httpPort, '127.0.0.1', resolve);
    });
    return { port: server.address().port, close: () => new Promise((resolve) => server.close(resolve)) };
}

module.exports = { startHttpServer };
