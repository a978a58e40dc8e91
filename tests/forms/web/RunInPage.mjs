#!/usr/bin/env node
// Runs a browser's test program of the forms (build/web-tests/tests/*/X.js
// and X.wasm) in a page of its own in Debian's headless Chromium, or in
// Firefox with --browser=firefox: serves the program, the page (Page.html)
// and the program's style sheet on the loopback, streams the program's output, and ends with its status (1 when
// it aborts, throws into the page or runs past the time limit). The tests
// themselves are the program's; this only gives them a page.
//
// Usage: RunInPage.mjs [--timeout=SECONDS] [--browser=chromium|firefox] PROGRAM.js [ARGUMENTS...]
import { createRequire } from 'node:module';
import { mkdtemp, readFile, rm, symlink, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { basename, dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const source = resolve(here, '../../..');
// puppeteer-core as the browser tests pin it (tests/app/web, npm ci).
const require = createRequire(join(source, 'tests/app/web/package.json'));
const puppeteer = require('puppeteer-core');
const { serve } = await import(join(source, 'tools/serve-web.mjs'));

const options = { timeout: 1800, browser: 'chromium' };
const rest = process.argv.slice(2);
while (rest.length && rest[0].startsWith('--') && !rest[0].startsWith('--gtest')) {
  const [name, value] = rest.shift().slice(2).split('=');
  options[name] = value;
}
const program = resolve(rest.shift() ?? '');
const args = rest;
if (!program.endsWith('.js')) {
  console.error('usage: RunInPage.mjs [--timeout=S] [--browser=B] PROGRAM.js [ARGUMENTS...]');
  process.exit(2);
}

// The folder served: the page, the style sheet, and links to the program.
const folder = await mkdtemp(join(tmpdir(), 'trigon-page-'));
const name = basename(program);
const wasm = name.replace(/\.js$/, '.wasm');
await symlink(program, join(folder, name));
await symlink(join(dirname(program), wasm), join(folder, wasm));
await symlink(join(source, 'platform/web/site/trigon.css'), join(folder, 'trigon.css'));
const page = (await readFile(join(here, 'Page.html'), 'utf8')).replace('@PROGRAM@', name);
await writeFile(join(folder, 'index.html'), page);

const server = await serve(folder, 0);
const browser = await puppeteer.launch(options.browser === 'firefox'
  ? { browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true }
  : { executablePath: '/usr/bin/chromium', headless: true, args: ['--no-sandbox'],
      protocolTimeout: 0 });
let status = 1;
try {
  const tab = await browser.newPage();
  await tab.setViewport({ width: 1280, height: 900 });
  const ended = new Promise((done) => {
    tab.on('console', (message) => {
      const text = message.text();
      if (message.type() === 'debug' && text.startsWith('trigon-test-exit ')) {
        done(Number(text.slice(17)));
      } else if (message.type() === 'debug' && text.startsWith('trigon-test-abort ')) {
        console.error(`${name}: aborted: ${text.slice(18)}`);
        done(1);
      } else if (message.type() === 'error' || message.type() === 'warn') {
        process.stderr.write(text + '\n');
      } else {
        process.stdout.write(text + '\n');
      }
    });
    tab.on('pageerror', (error) => {
      console.error(`${name}: uncaught in the page: ${error.message ?? error}`);
      done(1);
    });
  });
  const limit = new Promise((done) => setTimeout(() => {
    console.error(`${name}: no end within ${options.timeout} s`);
    done(1);
  }, Number(options.timeout) * 1000).unref());
  const query = new URLSearchParams({ args: JSON.stringify(args) });
  await tab.goto(`${server.url}index.html?${query}`, { waitUntil: 'domcontentloaded' });
  status = await Promise.race([ended, limit]);
} finally {
  await browser.close().catch(() => {});
  await server.close();
  await rm(folder, { recursive: true, force: true });
}
process.exit(status);
