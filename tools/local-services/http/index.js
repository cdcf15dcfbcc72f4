// The registry of HTTP services. Each module exports { name, routes } and may export prepare(dataFolder), called once
// at start to lay out its files; `routes` maps "METHOD /path" to
// `async (request, body, services) => ({ status, type, body })`. All of them share one server on --http-port; while the
// list is empty no server is started.
'use strict';

const http = require('node:http');

const MODULES = [require('./config'), require('./eventLog')];

const MAX_BODY_BYTES = 4 * 1024 * 1024;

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
    const server = http.createServer((request, response) => {
        const handler = routes.get(`${request.method} ${new URL(request.url, 'http://local').pathname}`);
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
                console.error(`local-services: ${request.method} ${request.url}: ${error.message}`);
                response.writeHead(500).end();
            }
        });
    });
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(services.httpPort, '127.0.0.1', resolve);
    });
    return { port: server.address().port, close: () => new Promise((resolve) => server.close(resolve)) };
}

module.exports = { startHttpServer };
