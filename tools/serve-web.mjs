#!/usr/bin/env node
// Serves a folder of static files (the browser's program, build/web/site) on
// the loopback, for trying the program, the browser tests and the bench.
// Compresses what it sends when the browser accepts it: Brotli first, then
// gzip, each file compressed once and kept. Serves nothing outside the
// folder. Needs nothing beyond Node.js.
//
// As a program: tools/serve-web.mjs FOLDER [PORT]  (PORT 0 or none: any free
// port) prints "serving FOLDER at http://127.0.0.1:PORT/" and runs until
// stopped. As a module: `const server = await serve(folder, port, options)`,
// then server.url, server.sent (bytes sent per path, as sent), server.set(
// options) (new settings from the next request on) and server.close().
// The options, for the tests' servers (all optional):
//   bases     the paths the folder is served at, ['/'] unless given
//             (['/maths/trigon/', '/physics/trigon/']: two copies)
//   headers   more headers for every answer (a Content-Security-Policy)
//   redirect  'to-folder': <base>index.html answers 301 to <base>;
//             'to-index': <base> answers 301 to <base>index.html
//   files     a file's name -> the bytes sent in its place, or null: 404
//   pages     a path -> HTML served there (a page that frames Trigon)
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { resolve, sep, extname } from 'node:path';
import { brotliCompressSync, gzipSync, constants } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
};
// Already compressed: sent as they are.
const packed = new Set(['.png', '.ico']);

export async function serve(folder, port = 0, options = {}) {
  const root = resolve(folder);
  let settings = options;
  const cache = new Map();  // "<encoding> <file>" -> bytes
  const sent = new Map();   // path -> bytes sent, as sent

  async function body(file, encoding) {
    const key = `${encoding} ${file}`;
    if (!cache.has(key)) {
      const plain = await readFile(file);
      cache.set(key, encoding === 'br'
        ? brotliCompressSync(plain, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } })
        : encoding === 'gzip' ? gzipSync(plain, { level: 9 }) : plain);
    }
    return cache.get(key);
  }

  const notFound = () => Object.assign(new Error(), { code: 'ENOENT' });
  const server = createServer(async (request, response) => {
    try {
      const { bases = ['/'], headers: more = {}, redirect, files = {}, pages = {} } = settings;
      const full = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
      if (Object.hasOwn(pages, full)) {
        const page = Buffer.from(pages[full]);
        response.writeHead(200, { 'Content-Type': types['.html'], 'Content-Length': page.length,
          'Cache-Control': 'no-cache', ...more });
        response.end(request.method === 'HEAD' ? undefined : page);
        return;
      }
      const base = bases.find((b) => full.startsWith(b));
      if (!base) throw notFound();
      let path = '/' + full.slice(base.length);
      if (redirect === 'to-folder' && path === '/index.html' || redirect === 'to-index' && path === '/') {
        response.writeHead(301, { Location: base + (redirect === 'to-index' ? 'index.html' : ''), ...more });
        response.end();
        return;
      }
      if (path.endsWith('/')) path += 'index.html';
      const file = resolve(root, '.' + path);
      if (file !== root && !file.startsWith(root + sep)) throw notFound();
      const name = path.slice(1);
      if (Object.hasOwn(files, name) && files[name] === null) throw notFound();
      const type = types[extname(file)] ?? 'application/octet-stream';
      const accepted = String(request.headers['accept-encoding'] ?? '');
      const encoding = Object.hasOwn(files, name) || packed.has(extname(file)) ? ''
        : /\bbr\b/.test(accepted) ? 'br' : /\bgzip\b/.test(accepted) ? 'gzip' : '';
      const bytes = Object.hasOwn(files, name) ? Buffer.from(files[name]) : await body(file, encoding);
      const headers = {
        'Content-Type': type, 'Content-Length': bytes.length,
        // Checked again on each load, so that a new build is taken at once.
        'Cache-Control': 'no-cache', 'Vary': 'Accept-Encoding',
        'X-Content-Type-Options': 'nosniff', ...more,
      };
      if (encoding) headers['Content-Encoding'] = encoding;
      response.writeHead(200, headers);
      sent.set(path, bytes.length);
      response.end(request.method === 'HEAD' ? undefined : bytes);
    } catch (error) {
      const missing = error.code === 'ENOENT' || error.code === 'EISDIR' || error instanceof URIError;
      response.writeHead(missing ? 404 : 500, { 'Content-Type': 'text/plain' });
      response.end(missing ? 'Not found\n' : 'Server error\n');
    }
  });
  await new Promise((done, failed) => {
    server.once('error', failed);
    server.listen(port, '127.0.0.1', done);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    sent,
    set: (next) => { settings = next; },
    close: () => new Promise((done) => {
      server.closeAllConnections();
      server.close(done);
    }),
  };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [folder, port] = process.argv.slice(2);
  if (!folder) {
    console.error('usage: tools/serve-web.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const server = await serve(folder, Number(port ?? 0));
  console.log(`serving ${resolve(folder)} at ${server.url}`);
}
