// The browser build's smoke test: serves build/web on 127.0.0.1, opens it in headless Chromium
// (Debian's, driven by puppeteer-core) and plays as a new player: the consent gate, the title, the
// story's first scene, the dream board, a merge, and home again. Everything it taps it finds by
// object name or shown text, asking the running game (WebTestHooks), and it taps with the browser's
// own mouse and touch events. Then it checks a screenshot for real pictures, reloads the page and
// expects the save to be there, turns the window to portrait and expects the game to follow.
// Prints the figures (download size, load time to the first frame, board frames a second).
//
//   node web/smoke-test.mjs [BUILD_DIR]    (scripts/web.sh --test runs it)
// CHROMIUM names the browser when it is not "chromium" on PATH.
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

const buildDir = path.resolve(process.argv[2] || path.join(path.dirname(new URL(import.meta.url).pathname), '../build/web'));
const failures = [];
const figures = {};
let passed = 0;

function check(isOk, what) {
  if (isOk) {
    passed++;
    console.log(`ok: ${what}`);
  } else {
    failures.push(what);
    console.log(`FAIL: ${what}`);
  }
  return isOk;
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* next */ }
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// --- the page, served as a web server would ------------------------------------------------------
const types = { '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream' };
const served = new Map();
const server = http.createServer((request, response) => {
  const name = new URL(request.url, 'http://localhost').pathname.replace(/^\/$/, '/index.html');
  const file = path.join(buildDir, path.normalize(name));
  if (!file.startsWith(buildDir + path.sep) || !fs.existsSync(file)) {
    response.writeHead(404);
    response.end();
    return;
  }
  const body = fs.readFileSync(file);
  served.set(path.basename(file), body.length);
  response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                            'Cache-Control': 'no-store' });
  response.end(body);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const address = `http://127.0.0.1:${server.address().port}/`;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lanternbrook-chromium-'));
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync', '--disable-quic', '--autoplay-policy=no-user-gesture-required',
              '--disable-dev-shm-usage'];
// Chromium refuses to start as root with its sandbox on; as any other user it keeps it.
if (process.getuid?.() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args,
                                         protocolTimeout: 120000 });
const timeout = (ms, what) => new Promise((_, reject) => setTimeout(() => reject(new Error(`timed out: ${what}`)), ms));

try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 1, hasTouch: true });
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  page.on('pageerror', (error) => log.push(`page error: ${error.message}`));
  page.on('dialog', (dialog) => { log.push(`dialog: ${dialog.message()}`); dialog.dismiss(); });

  // --- asking the game ---------------------------------------------------------------------------
  const ask = (fn, ...names) => page.evaluate((fn, names) => {
    const hooks = window.Module && Module.lanternbrookHooks;
    if (!hooks) return null;
    return Module.ccall(fn, 'string', ['number', ...names.map(() => 'string')], [hooks, ...names]);
  }, fn, names);
  const mode = () => ask('lb_web_active_mode');
  const storeValue = async (key) => {
    const value = await ask('lb_web_store_value', key);
    return value === '\x01' ? undefined : value;
  };
  // The object's (or text's) centre in page coordinates, or null.
  async function where(kind, name) {
    const answer = await ask(kind === 'text' ? 'lb_web_find_text' : 'lb_web_find_object', name);
    if (!answer) return null;
    const [x, y, width, height] = answer.split(' ').map(Number);
    const box = await page.evaluate(() => {
      const rect = document.getElementById('canvas').getBoundingClientRect();
      return { left: rect.left, top: rect.top, width: rect.width, height: rect.height };
    });
    return { x: box.left + x * box.width / width, y: box.top + y * box.height / height };
  }
  async function waitFor(what, test, seconds = 20) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await test();
      if (value) return value;
      if (Date.now() > end) throw new Error(`gave up waiting for ${what}; mode "${await mode()}"`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }
  const pause = (seconds) => new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  // Taps by name: "text:Accept" is a shown text, anything else an object name or path.
  async function tap(target, { touch = false } = {}) {
    const [kind, name] = target.startsWith('text:') ? ['text', target.slice(5)] : ['object', target];
    const point = await waitFor(target, () => where(kind, name));
    if (touch) await page.touchscreen.tap(point.x, point.y);
    else await page.mouse.click(point.x, point.y);
  }
  async function drag(from, to, { touch = false } = {}) {
    const start = await waitFor(from, () => where('object', from));
    const end = await waitFor(to, () => where('object', to));
    const steps = 12;
    if (touch) await page.touchscreen.touchStart(start.x, start.y);
    else { await page.mouse.move(start.x, start.y); await page.mouse.down(); }
    for (let step = 1; step <= steps; step++) {
      const x = start.x + (end.x - start.x) * step / steps, y = start.y + (end.y - start.y) * step / steps;
      if (touch) await page.touchscreen.touchMove(x, y); else await page.mouse.move(x, y);
      await pause(0.03);
    }
    if (touch) await page.touchscreen.touchEnd(); else await page.mouse.up();
  }
  const modeIs = (wanted) => async () => (await mode()) === wanted;

  // --- first visit: loading, consent gate ---------------------------------------------------------
  const loadStart = Date.now();
  await page.goto(address, { waitUntil: 'domcontentloaded' });
  await waitFor('the consent gate', async () => (await mode()) === 'legal' && (await where('object', 'ConsentBox')), 30);
  figures.firstVisitToConsentGate = (Date.now() - loadStart) / 1000;
  const download = Object.values(Object.fromEntries(served)).reduce((sum, size) => sum + size, 0);
  figures.downloadBytes = download;
  check(download <= 12 * 1024 * 1024, `the page and its data come to ${(download / 1048576).toFixed(2)} MB (at most 12)`);
  check(served.has('lanternbrook.data') && served.has('lanternbrook.wasm'), 'the page loaded its code and data');
  check(!log.some((line) => /permission|Notification\.request/i.test(line)), 'nothing is asked before the consent gate');

  const canvasSize = () => page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return { width: canvas.width, height: canvas.height, cssWidth: canvas.clientWidth, cssHeight: canvas.clientHeight,
             ratio: window.devicePixelRatio, innerWidth, innerHeight };
  });
  let size = await canvasSize();
  check(size.cssWidth === size.innerWidth && size.cssHeight === size.innerHeight &&
        size.width === Math.round(size.cssWidth * size.ratio), `the canvas fills the window (${JSON.stringify(size)})`);

  // --- the consent gate: the box, then Accept -----------------------------------------------------
  await pause(1); // the gate slides in first
  await tap('ConsentBox');
  await pause(0.5);
  await tap('text:Accept');
  await waitFor('the title screen', modeIs('login'));
  check((await storeValue('legal.tos')) === '1', 'the consent is stored');
  await waitFor('the Play button', () => where('text', 'Play'));
  await pause(1); // the title fades in
  await tap('text:Play', { touch: true });

  // --- the story's first scene, tapped through like a player ------------------------------------
  await waitFor('the first chapter', modeIs('quest'));
  await waitFor('the chapter popup', () => where('object', 'ChapterStartPopup'));
  for (let taps = 0; taps < 40 && (await mode()) !== 'main'; taps++) {
    const popup = (await where('object', 'QuestStoryPopup')) || (await where('object', 'ChapterStartPopup'));
    if (popup) await tap((await where('object', 'QuestStoryPopup')) ? 'QuestStoryPopup' : 'ChapterStartPopup');
    await pause(0.6);
  }
  await waitFor('home on the map', modeIs('main'), 30);
  check(true, 'the story\'s first scene plays through to the map');

  // --- the dream board ----------------------------------------------------------------------------
  await tap('text:Dream', { touch: true });
  await waitFor('the dream board', async () => (await mode()) === 'merge' && (await where('object', 'MergeScreen')), 30);
  await pause(2);
  // Frames a second on the board: the page's animation frames, which drive the game's frames, and
  // what one frame of the game costs (the time inside emscripten's main loop step).
  const pace = await page.evaluate(() => new Promise((resolve) => {
    const costs = [];
    let began = 0;
    Module.preMainLoop = () => { began = performance.now(); };
    Module.postMainLoop = () => { costs.push(performance.now() - began); };
    let frames = 0;
    const start = performance.now();
    const count = (now) => {
      frames++;
      if (now - start < 3000) {
        requestAnimationFrame(count);
        return;
      }
      Module.preMainLoop = Module.postMainLoop = undefined;
      costs.sort((a, b) => a - b);
      resolve({ fps: Math.round(frames * 1000 / (now - start) * 10) / 10, frames: costs.length,
                median: costs[Math.floor(costs.length / 2)] || 0, p95: costs[Math.floor(costs.length * 0.95)] || 0 });
    };
    requestAnimationFrame(count);
  }));
  figures.boardFramesPerSecond = pace.fps;
  figures.boardFrameMilliseconds = { median: Math.round(pace.median * 100) / 100, p95: Math.round(pace.p95 * 100) / 100 };
  // The browser paces the frames at the display's 60 a second; a busy machine drops some, so the
  // checks are that a game frame fits well inside a 60th of a second and that the page keeps a
  // playable pace (the figures say how close to 60 it came).
  check(pace.frames > 0 && pace.median < 1000 / 60, `a board frame takes ${pace.median.toFixed(2)} ms (95% under ${pace.p95.toFixed(2)} ms), under a 60th of a second`);
  check(pace.fps >= 20, `the board runs at ${pace.fps} frames a second`);

  const shot = await page.screenshot({ encoding: 'base64' });
  fs.mkdirSync(path.join(buildDir, '..', 'web-test'), { recursive: true });
  fs.writeFileSync(path.join(buildDir, '..', 'web-test', 'board.png'), Buffer.from(shot, 'base64'));
  const colours = await page.evaluate((data) => new Promise((resolve) => {
    const image = new Image();
    image.onload = () => {
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      const seen = new Set();
      let magenta = 0;
      for (let i = 0; i < pixels.length; i += 4) {
        const r = pixels[i], g = pixels[i + 1], b = pixels[i + 2];
        seen.add((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
        if (r > 240 && g < 16 && b > 240) magenta++;
      }
      resolve({ colours: seen.size, magenta, pixels: pixels.length / 4 });
    };
    image.src = 'data:image/png;base64,' + data;
  }), shot);
  check(colours.colours >= 200, `the board screenshot has ${colours.colours} colours (real pictures, not a blank page)`);
  check(colours.magenta < colours.pixels / 1000, `no missing-picture magenta on the board (${colours.magenta} pixels)`);

  // --- the board's guided first visit, as a new player plays it: a merge with a finger, the order,
  // a second merge, the delivery, and home through the guide's last step -------------------------
  // Each target is waited for by name, then given a moment to settle (popups and hints slide in).
  const settledTap = async (target, options) => {
    const [kind, name] = target.startsWith('text:') ? ['text', target.slice(5)] : ['object', target];
    await waitFor(target, () => where(kind, name), 20);
    await pause(1);
    await tap(target, options);
  };
  await settledTap('text:Tap to continue');
  await pause(1.5);
  await drag('Tile 24', 'Tile 25', { touch: true });
  check(await waitFor('the merge counted', () => where('text', '1/10'), 10), 'dragging a sprout onto the other merges them');
  await settledTap('text:Tap to continue');
  await pause(5);
  await drag('Tile 34', 'Tile 35');
  await pause(3);
  await settledTap('TutorialHole');
  await settledTap('text:Collect');
  await pause(3);
  await settledTap('text:Tap to continue');
  await pause(3);
  await settledTap('TutorialHole');
  await waitFor('home from the board', modeIs('main'), 20);
  check(true, 'the board goes home');
  await pause(1);
  const boardBefore = await storeValue('merge_game_state');
  check(boardBefore !== undefined && boardBefore.length > 0, 'the dream board is stored');
  await waitFor('the map', () => where('object', 'WorldMap'), 10);

  // --- two fingers pinching on the map zoom it out (a new player's map starts at its closest) -------
  await pause(1.5);
  const spanOnScreen = async () => {
    const house = await where('object', 'LanternHouse'), shed = await where('object', 'Shed');
    return house && shed ? Math.hypot(house.x - shed.x, house.y - shed.y) : null;
  };
  const spanBefore = await spanOnScreen();
  const touch = await page.createCDPSession();
  const centre = { x: 640, y: 250 };
  const fingers = (gap) => [{ x: centre.x - gap, y: centre.y, id: 0 }, { x: centre.x + gap, y: centre.y, id: 1 }];
  await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(240) });
  for (let gap = 230; gap >= 80; gap -= 10) {
    await touch.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(gap) });
    await pause(0.03);
  }
  await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await pause(1.5);
  const spanAfter = await spanOnScreen();
  check(spanBefore && spanAfter && spanAfter < spanBefore * 0.9,
        `two fingers pinching on the map zoom it out (Lantern House to shed ${Math.round(spanBefore)} -> ${Math.round(spanAfter)} px)`);

  // --- a reload finds the save ------------------------------------------------------------------
  await pause(1);
  const reloadStart = Date.now();
  await page.reload({ waitUntil: 'domcontentloaded' });
  await waitFor('the title after a reload', async () => (await mode()) === 'login' && (await where('text', 'Play')), 30);
  figures.reloadToTitle = (Date.now() - reloadStart) / 1000;
  check(!(await where('object', 'ConsentBox')), 'after a reload the consent is not asked again');
  check((await storeValue('legal.tos')) === '1', 'after a reload the save still holds the consent');
  check((await storeValue('merge_game_state')) === boardBefore, 'after a reload the save holds the dream board with the merge');

  // --- the window turns ------------------------------------------------------------------------
  await page.setViewport({ width: 720, height: 1280, deviceScaleFactor: 2, hasTouch: true, isLandscape: false });
  await pause(1);
  size = await canvasSize();
  const play = await ask('lb_web_find_text', 'Play');
  const screen = play ? play.split(' ').slice(2).map(Number) : [0, 0];
  check(size.cssWidth === 720 && size.cssHeight === 1280 && size.width === 1440 && size.height === 2560,
        `turned to portrait at twice the pixels, the canvas follows (${JSON.stringify(size)})`);
  check(screen[0] === 720 && screen[1] === 1280, `the game's screen follows the turn (${screen.join(' x ')})`);
  const turnHint = () => page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none');
  check(await turnHint(), 'a phone held upright is asked to turn it (the game is laid out for landscape)');
  await page.setViewport({ width: 1280, height: 720, deviceScaleFactor: 2, hasTouch: true, isLandscape: true });
  await pause(0.5);
  check(!(await turnHint()), 'turned back to landscape, the hint goes');

  // --- without IndexedDB (a private window): one line says so, and the game plays on --------------
  const privatePage = await browser.newPage();
  await privatePage.setViewport({ width: 1280, height: 720 });
  await privatePage.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { value: undefined, configurable: true });
  });
  await privatePage.goto(address, { waitUntil: 'domcontentloaded' });
  const privateState = async () => privatePage.evaluate(() => {
    const hooks = window.Module && Module.lanternbrookHooks;
    const notice = document.getElementById('lb-storage-notice');
    return { mode: hooks ? Module.ccall('lb_web_active_mode', 'string', ['number'], [hooks]) : '',
             notice: notice && notice.style.display !== 'none' ? notice.textContent : '' };
  });
  let state = { mode: '', notice: '' };
  for (const end = Date.now() + 30000; Date.now() < end && state.mode !== 'legal'; await pause(0.1)) state = await privateState();
  check(state.mode === 'legal', 'without IndexedDB the game still starts, at the consent gate');
  check(state.notice.length > 0 && !state.notice.includes('\n'), `without IndexedDB one line says so ("${state.notice}")`);
  await privatePage.close();

  if (failures.length) console.log(log.slice(-30).join('\n'));
} catch (error) {
  failures.push(error.message);
  console.log(`FAIL: ${error.message}`);
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}

console.log(`figures: ${JSON.stringify(figures)}`);
console.log(`web: ${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
