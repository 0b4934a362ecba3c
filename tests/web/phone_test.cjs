// Drives the built site in headless Chromium as a touch phone (844 x 390 CSS
// pixels at 3x): a new game, the loop at rest on the still player screen, the
// level-1 battle played by touches to its victory, a drag of the achievements list, a reload that continues with the
// gold kept, the back key and the background, the sign for a phone held
// upright, a new game to the first battle on a slow line, the frame rate on
// screens of 60, 90 and 120 Hz, a file that fails to load, and blocked
// storage; the console must stay free of errors throughout.
//
//   node tests/web/phone_test.cjs SITE_FOLDER SHOTS_FOLDER
//
// The page's clock is the test's: requestAnimationFrame is replaced before the
// page runs, and each step hands the page's loop the next moment, so a
// battle of minutes plays in seconds and the frame counts are exact.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {chromium} = require('playwright-core');
const {launchChromium, serve} = require('./site.cjs');

const [site, shots] = process.argv.slice(2);
if (!site || !shots) {
  console.error('usage: phone_test.cjs SITE_FOLDER SHOTS_FOLDER');
  process.exit(2);
}
fs.mkdirSync(shots, {recursive: true});

const kPhone = {
  viewport: {width: 844, height: 390},
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};
const kScale = kPhone.deviceScaleFactor;
const kFps = 24;
// Playwright waits by requestAnimationFrame unless told otherwise, and that is the test's clock.
const kPoll = {polling: 50, timeout: 60000};


// Runs before the page: the test's clock, and a document.hidden that the test sets.
// The clock stands in for the animation frames and for the timers of the
// page's loop (askForFrame between game frames, tickAtRest at rest, which
// takes the clock's time); other timers keep real time.
function pageHooks() {
  let callbacks = [];
  let timers = [];
  let now = 0;
  let nextTimer = 1;
  window.requestAnimationFrame = (callback) => {
    callbacks.push(callback);
    ++window.__clock.frameRequests;
    return callbacks.length;
  };
  const loopTimers = ['askForFrame', 'tickAtRest'];
  const realSetTimeout = window.setTimeout;
  const realClearTimeout = window.clearTimeout;
  window.setTimeout = function(callback, ms, ...rest) {
    if (typeof callback !== 'function' || !loopTimers.includes(callback.name)) {
      return realSetTimeout.call(window, callback, ms, ...rest);
    }
    const id = -(nextTimer++);
    timers.push({id, at: now + Math.max(0, Number(ms) || 0), callback});
    return id;
  };
  window.clearTimeout = function(id) {
    if (typeof id === 'number' && id < 0) {
      timers = timers.filter((timer) => timer.id !== id);
      return;
    }
    realClearTimeout.call(window, id);
  };
  window.__clock = {
    frameRequests: 0,
    now: () => now,
    // One refresh of a screen of `hz`: the timers due by then, then the animation frame.
    refresh(hz) {
      now += 1000 / hz;
      for (;;) {
        const due = timers.filter((timer) => timer.at <= now).sort((a, b) => a.at - b.at)[0];
        if (!due) break;
        timers = timers.filter((timer) => timer !== due);
        due.callback(now);
      }
      const due = callbacks;
      callbacks = [];
      for (const callback of due) callback(now);
    },
  };
  let hidden = false;
  Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
  Object.defineProperty(document, 'visibilityState',
                        {configurable: true, get: () => (hidden ? 'hidden' : 'visible')});
  window.__setHidden = (value) => {
    hidden = value;
    document.dispatchEvent(new Event('visibilitychange'));
  };
}

class Phone {
  constructor(page, url) {
    this.page = page;
    this.url = url;
    this.errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
    });
    page.on('pageerror', (error) => this.errors.push(String(error)));
  }

  async open() {
    await this.page.goto(this.url);
    await this.page.waitForFunction(() => window.varnholt && window.varnholt.running(), null,
                                    kPoll);
  }

  probe(question) {
    return this.page.evaluate((q) => window.varnholt.probe(q), question);
  }
  state() {
    return this.probe('state');
  }

  // Refreshes of a `hz` screen until `frames` more game frames ran, letting
  // the page fetch and decode what it waits for in between.
  async run(frames, hz = 8) {
    await this.page.evaluate(async ({frames, hz}) => {
      const goal = window.varnholt.frames() + frames;
      let idle = 0;
      while (window.varnholt.running() && window.varnholt.frames() < goal) {
        if (window.varnholt.waiting()) {
          await new Promise((resolve) => setTimeout(resolve, 5));
          if (++idle > 4000) throw new Error('the page waited too long for its files');
          continue;
        }
        window.__clock.refresh(hz);
      }
    }, {frames, hz});
  }

  // Runs until the answer to `question` satisfies `done`, a few frames at a time.
  async until(question, done, what, cap = kFps * 60) {
    for (let ran = 0; ran <= cap; ran += 6) {
      const answer = await this.probe(question);
      if (done(answer)) return answer;
      await this.run(6);
    }
    throw new Error('never ' + what + ': ' + JSON.stringify(await this.state()) + ' ' +
                    JSON.stringify(await this.probe(question)));
  }

  // Refreshes until the page showed a picture, fetching what it needs.
  async shown() {
    await this.page.evaluate(async () => {
      const shown = window.varnholt.stats.presents;
      for (let i = 0; i < 4000 && window.varnholt.stats.presents === shown; ++i) {
        if (window.varnholt.waiting()) {
          await new Promise((resolve) => setTimeout(resolve, 5));
        } else {
          window.__clock.refresh(60);
        }
      }
      if (window.varnholt.stats.presents === shown) throw new Error('no picture was shown');
    });
  }

  async touch(point) {
    await this.page.touchscreen.tap(point.x / kScale, point.y / kScale);
  }

  // Taps a button once it is on the screen and in reach.
  async tap(name) {
    const point = await this.until('tap ' + name, (a) => a.x !== undefined, 'reached ' + name);
    await this.touch(point);
    await this.run(2);
  }

  async drag(from, dy) {
    const cdp = await this.page.context().newCDPSession(this.page);
    const x = from.x / kScale;
    const y = from.y / kScale;
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y}]});
    for (let step = 1; step <= 8; ++step) {
      await cdp.send('Input.dispatchTouchEvent',
                     {type: 'touchMove', touchPoints: [{x, y: y + (dy * step) / 8}]});
      await this.run(1);
    }
    await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await this.run(2);
    await cdp.detach();
  }

  async shot(name) {
    await this.page.screenshot({path: path.join(shots, name + '.png')});
  }
}

// Closes a phone's context. Under a heavy load Chromium has been seen to leave
// the close of a context whose page went back to about:blank unanswered after
// every step of its check passed; the next check opens a context of its own,
// so the wait is bounded and the browser closes what is left at the end.
async function closeContext(phone) {
  let timer = null;
  const late = new Promise((resolve) => {
    timer = setTimeout(() => resolve(true), 20000);
  });
  const stuck = await Promise.race([phone.page.context().close().then(() => false), late]);
  clearTimeout(timer);
  if (stuck) console.log('    (the browser did not close the page within 20 s)');
}

async function newPhone(browser, url, setup) {
  const context = await browser.newContext(kPhone);
  await context.addInitScript(pageHooks);
  if (setup) await context.addInitScript(setup);
  const page = await context.newPage();
  return new Phone(page, url);
}

const checks = [];
function check(name, body) {
  checks.push({name, body});
}

// --- The scenes -----------------------------------------------------------------------------

check('the page is a phone screen: no zoom, a manifest with icons, the canvas at 3x',
      async (browser, url) => {
        const phone = await newPhone(browser, url);
        await phone.open();
        const look = await phone.page.evaluate(async () => {
          const canvas = document.getElementById('screen');
          const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
          const icons = await Promise.all(manifest.icons.map(async (icon) => (await fetch(icon.src)).status));
          return {
            viewport: document.querySelector('meta[name=viewport]').content,
            width: canvas.width,
            height: canvas.height,
            display: manifest.display,
            icons,
            touchAction: getComputedStyle(document.body).touchAction,
            select: getComputedStyle(document.body).userSelect,
            overflow: getComputedStyle(document.body).overflow,
          };
        });
        assert.match(look.viewport, /user-scalable=no/);
        assert.match(look.viewport, /viewport-fit=cover/);
        assert.deepEqual([look.width, look.height], [844 * kScale, 390 * kScale]);
        assert.equal(look.display, 'fullscreen');
        assert.deepEqual(look.icons, [200, 200]);
        assert.deepEqual([look.touchAction, look.select, look.overflow], ['none', 'none', 'hidden']);
        await closeContext(phone);
        return phone;
      });

check('the intro starts after under 1 MB, and the rest loads behind it', async (browser, url) => {
  const phone = await newPhone(browser, url);
  const cdp = await phone.page.context().newCDPSession(phone.page);
  await cdp.send('Network.enable');
  let bytes = 0;
  let counting = true;
  const files = [];
  cdp.on('Network.loadingFinished', (event) => {
    if (counting) bytes += event.encodedDataLength;
  });
  cdp.on('Network.responseReceived', (event) => {
    if (counting) files.push(event.response.url.replace(url, ''));
  });
  await phone.open();
  await phone.shown();
  counting = false;
  console.log(`    before the intro's first picture: ${bytes} bytes in ${files.length} files`);
  assert.ok(bytes < 1000000, `${bytes} bytes before the intro`);
  const elsewhere = files.filter((file) => /^(https?|wss?):/.test(file));
  assert.deepEqual(elsewhere, [], 'the page asks nothing of any other host');
  const intro = await phone.state();
  assert.equal(intro.screen, 'intro');
  await phone.shot('intro');
  await closeContext(phone);
  return phone;
});

check('a new game, level 1 won by touches, the achievements dragged, and a reload that continues',
      async (browser, url) => {
        const phone = await newPhone(browser, url);
        await phone.open();
        await phone.run(kFps * 2);
        await phone.shot('intro-later');
        await phone.tap('newgame');
        await phone.shot('tutorial-offer');
        await phone.tap('tutorialYes');
        let state = await phone.state();
        for (let page = 0; page < 40 && state.screen === 'tutorial'; ++page) {
          if (page === 3) await phone.shot('tutorial-page');
          await phone.tap('tutorialPage');
          state = await phone.state();
        }
        assert.equal(state.screen, 'player');
        await phone.run(kFps);
        await phone.shot('player-screen');
        const goldBefore = state.money;

        // Standing still, the page's loop rests: the game keeps its 24 frames a
        // second on a timer and asks for no animation frame; a touch brings the
        // animation frames back at once.
        const rest = await phone.page.evaluate(() => {
          const rests = window.varnholt.stats.rests;
          for (let i = 0; i < 300 && window.varnholt.stats.rests === rests; ++i) {
            window.__clock.refresh(60);
          }
          const frames = window.varnholt.frames();
          const requests = window.__clock.frameRequests;
          for (let i = 0; i < 120; ++i) window.__clock.refresh(60);
          return {frames: window.varnholt.frames() - frames,
                  requests: window.__clock.frameRequests - requests};
        });
        assert.ok(Math.abs(rest.frames - 2 * kFps) <= 1, `${rest.frames} game frames in 2 s at rest`);
        assert.equal(rest.requests, 0, 'animation frames asked for by a still screen');
        const leave = await phone.probe('tap nextBattle');
        const requests = await phone.page.evaluate(() => window.__clock.frameRequests);
        await phone.touch(leave);
        assert.ok(await phone.page.evaluate(() => window.__clock.frameRequests) > requests,
                  'a touch left the loop at rest');
        await phone.run(2);
        await phone.until('state', (s) => s.screen === 'overlay', 'showed the route overlay');
        await phone.run(12);
        await phone.shot('overlay');
        await phone.tap('overlay');
        let taps = 0;
        let shotTaken = false;
        for (let frame = 0; frame < kFps * 60 * 20; frame += 12) {
          state = await phone.state();
          if (state.screen === 'end') break;
          const next = await phone.probe('battle');
          if (next.x !== undefined) {
            await phone.touch(next);
            ++taps;
          }
          await phone.run(12);
          if (!shotTaken && frame >= kFps * 40) {
            shotTaken = true;
            await phone.shot('battle');
          }
        }
        await phone.run(kFps * 2);
        state = await phone.state();
        console.log(`    level 1: ${state.end} after ${taps} taps`);
        assert.equal(state.end, 'victory');
        // The end of a battle saves; the awards paid afterwards wait for the next save.
        const saved = state.money;
        assert.ok(saved > goldBefore, 'a victory pays');
        await phone.shot('victory');
        await phone.tap('endExit');
        await phone.until('state', (s) => s.screen === 'player', 'came back to the player screen');
        await phone.run(kFps * 30);
        state = await phone.state();

        await phone.tap('achievements');
        await phone.run(kFps);
        await phone.shot('achievements');
        const before = (await phone.state()).listY;
        const handle = await phone.probe('listHandle');
        assert.ok(handle.x !== undefined, JSON.stringify(handle));
        await phone.drag(handle, -120);
        const after = (await phone.state()).listY;
        assert.ok(after < before - 20, `the list moved from ${before} to ${after}`);
        await phone.shot('achievements-dragged');
        await phone.tap('achievementsBack');

        await phone.page.reload();
        await phone.page.waitForFunction(() => window.varnholt.running(), null, kPoll);
        await phone.tap('continue');
        state = await phone.until('state', (s) => s.screen !== 'menu' && s.screen !== 'intro',
                                  'continued');
        assert.equal(state.money, saved, 'the gold is kept');
        await closeContext(phone);
        return phone;
      });

check('the back key and the background quit to the title; a tap there launches afresh; a second back leaves',
      async (browser, url) => {
        const phone = await newPhone(browser, url);
        await phone.page.goto('about:blank');
        await phone.open();
        await phone.run(kFps);
        const awake = await phone.page.evaluate(() => navigator.wakeLock !== undefined);

        await phone.page.goBack({waitUntil: 'commit'});
        await phone.page.waitForFunction(() => !window.varnholt.running(), null, kPoll);
        assert.equal(await phone.page.isVisible('#title'), true);
        assert.ok(phone.page.url().startsWith(phone.url), 'the first back stays on the page');
        await phone.shot('title-after-back');

        await phone.page.touchscreen.tap(422, 195);
        assert.equal(await phone.page.evaluate(() => window.varnholt.running()), true);
        await phone.run(kFps);
        assert.equal((await phone.state()).screen, 'intro', 'a fresh launch starts with the intro');

        await phone.page.evaluate(() => window.__setHidden(true));
        assert.equal(await phone.page.evaluate(() => window.varnholt.running()), false);
        await phone.page.evaluate(() => window.__setHidden(false));
        assert.equal(await phone.page.isVisible('#title'), true);
        await phone.page.touchscreen.tap(422, 195);
        assert.equal(await phone.page.evaluate(() => window.varnholt.running()), true);

        await phone.page.goBack({waitUntil: 'commit'});
        await phone.page.waitForFunction(() => !window.varnholt.running(), null, kPoll);
        await phone.page.goBack({waitUntil: 'commit'});
        assert.equal(phone.page.url(), 'about:blank', 'the second back leaves the page');
        console.log(`    wake lock offered: ${awake}`);
        await closeContext(phone);
        return phone;
      });

check('after the background, the first back on the title leaves the page', async (browser, url) => {
  const phone = await newPhone(browser, url);
  await phone.page.goto('about:blank');
  await phone.open();
  await phone.run(kFps);
  await phone.page.evaluate(() => window.__setHidden(true));
  await phone.page.evaluate(() => window.__setHidden(false));
  assert.equal(await phone.page.isVisible('#title'), true);
  await phone.page.goBack({waitUntil: 'commit'});
  await phone.page.waitForURL('about:blank', {timeout: 10000});
  await closeContext(phone);
  return phone;
});

check('held upright, a sign in the title face asks to turn the phone, and the game waits',
      async (browser, url) => {
        const phone = await newPhone(browser, url);
        await phone.open();
        await phone.run(kFps);
        await phone.page.setViewportSize({width: 390, height: 844});
        const sign = await phone.page.evaluate(() => ({
          sign: getComputedStyle(document.getElementById('turn')).display,
          game: getComputedStyle(document.getElementById('stage')).display,
          font: getComputedStyle(document.querySelector('#turn p')).fontFamily,
        }));
        assert.deepEqual([sign.sign, sign.game], ['flex', 'none']);
        assert.match(sign.font, /^varnholt-title/);
        await phone.page.waitForFunction(() => document.fonts.check('26px varnholt-title'), null, kPoll);
        await phone.shot('upright');
        const frames = await phone.page.evaluate(() => window.varnholt.frames());
        await phone.page.evaluate(() => {
          for (let i = 0; i < 60; ++i) window.__clock.refresh(60);
        });
        assert.equal(await phone.page.evaluate(() => window.varnholt.frames()), frames,
                     'the game stands still while upright');
        await phone.page.setViewportSize(kPhone.viewport);
        await phone.run(kFps);
        assert.equal(await phone.page.isVisible('#turn'), false);
        // The title's words are in the game's title face too.
        await phone.page.evaluate(() => window.__setHidden(true));
        assert.match(await phone.page.evaluate(
                         () => getComputedStyle(document.querySelector('#title p')).fontFamily),
                     /^varnholt-title/);
        await closeContext(phone);
        return phone;
      });

// On a slow line each screen waits only for its own files: while its picture
// lacks a file, nothing else comes down the line, and what it lacks is what
// the game ranked first for it.
check('on a slow line, a new game to the first battle: each screen waits for its own bytes alone',
      async (browser, url) => {
        const phone = await newPhone(browser, url);
        const cdp = await phone.page.context().newCDPSession(phone.page);
        await cdp.send('Network.enable');
        await cdp.send('Network.emulateNetworkConditions', {
          offline: false,
          latency: 150,
          downloadThroughput: 1500 * 1024,
          uploadThroughput: 256 * 1024,
        });
        await phone.open();
        await phone.run(kFps * 2);
        await phone.tap('newgame');
        await phone.tap('tutorialYes');
        let state = await phone.state();
        for (let page = 0; page < 40 && state.screen === 'tutorial'; ++page) {
          await phone.tap('tutorialPage');
          state = await phone.state();
        }
        assert.equal(state.screen, 'player');
        await phone.tap('nextBattle');
        await phone.until('state', (s) => s.screen === 'overlay', 'showed the route overlay');
        await phone.tap('overlay');
        await phone.run(kFps * 20);
        assert.equal((await phone.state()).screen, 'battle');
        const stats = await phone.page.evaluate(() => window.varnholt.stats);
        console.log(`    ${stats.loadedBytes} bytes, ${stats.aborts} fetches put back for a screen's own ` +
                    `(${stats.droppedBytes} bytes fetched again)`);
        assert.deepEqual([stats.strayBytes, stats.strays], [0, []],
                         'bytes of other files came while a screen waited');
        assert.deepEqual(stats.unranked, [], 'screens drew pictures the game did not rank for them');
        await closeContext(phone);
        return phone;
      });

check('24 game frames a second on 60, 90 and 120 Hz, no picture drawn twice, no refresh asked between',
      async (browser, url) => {
        const phone = await newPhone(browser, url);
        await phone.open();
        await phone.run(kFps * 3);
        for (const hz of [60, 90, 120]) {
          const counts = await phone.page.evaluate(async (hz) => {
            const frames = window.varnholt.frames();
            const presents = window.varnholt.stats.presents;
            const requests = window.__clock.frameRequests;
            // Four seconds of refreshes; the clock stands still while a file is awaited.
            for (let i = 0; i < hz * 4;) {
              if (window.varnholt.waiting()) {
                await new Promise((resolve) => setTimeout(resolve, 5));
                continue;
              }
              window.__clock.refresh(hz);
              ++i;
            }
            return {
              frames: window.varnholt.frames() - frames,
              presents: window.varnholt.stats.presents - presents,
              requests: window.__clock.frameRequests - requests,
            };
          }, hz);
          console.log(`    ${hz} Hz: ${counts.frames} game frames, ${counts.presents} pictures and ` +
                      `${counts.requests} animation frames asked for in 4 s`);
          assert.ok(Math.abs(counts.frames - 4 * kFps) <= 1, `${counts.frames} frames at ${hz} Hz`);
          assert.ok(counts.presents <= counts.frames + 1, `${counts.presents} pictures at ${hz} Hz`);
          // The browser is asked for a refresh only when a game frame is due.
          assert.ok(counts.requests <= counts.frames + 2,
                    `${counts.requests} animation frames asked for at ${hz} Hz`);
        }
        await closeContext(phone);
        return phone;
      });

check('a picture drawn only where it changed has the pixels of the same picture drawn whole',
      async (browser, url) => {
        const phone = await newPhone(browser, url);
        await phone.open();
        await phone.until('state', (s) => s.screen === 'menu', 'came to the main menu');
        // The banners wave and the clouds drift: each picture is drawn in parts.
        const repaints = await phone.page.evaluate(() => window.varnholt.stats.repaints);
        await phone.run(kFps * 2, 60);
        const compared = await phone.page.evaluate(() => {
          const canvas = document.getElementById('screen');
          const read = () =>
            canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
          const parts = read();
          const shown = window.varnholt.stats.presents;
          window.varnholt.redrawWhole();
          window.__clock.refresh(1e6);  // no game frame is due: the same picture, drawn whole
          const whole = read();
          let differ = 0;
          for (let i = 0; i < parts.length; i += 4) {
            if (parts[i] !== whole[i] || parts[i + 1] !== whole[i + 1] || parts[i + 2] !== whole[i + 2]) {
              ++differ;
            }
          }
          return {differ, drawn: window.varnholt.stats.presents - shown,
                  repaints: window.varnholt.stats.repaints};
        });
        assert.ok(compared.repaints > repaints + kFps, `${compared.repaints - repaints} pictures drawn in parts`);
        assert.equal(compared.drawn, 1, 'the picture was drawn whole once');
        assert.equal(compared.differ, 0, `${compared.differ} pixels differ`);
        await closeContext(phone);
        return phone;
      });

check('a file that fails gets a plain message and a retry that works', async (browser, url) => {
  const phone = await newPhone(browser, url);
  let failures = 1;
  await phone.page.route('**/introScene.webp', (route) => {
    if (failures-- > 0) return route.abort();
    return route.continue();
  });
  await phone.page.goto(url);
  await phone.page.waitForSelector('#failed:not([hidden])');
  const message = await phone.page.textContent('#failure');
  assert.match(message, /introScene\.webp/);
  await phone.shot('load-failed');
  await phone.page.tap('#retry');
  await phone.page.waitForFunction(() => window.varnholt.running(), null, kPoll);
  await phone.run(kFps);
  assert.equal(await phone.page.isVisible('#failed'), false);
  // The aborted request is the browser's own error line, not the page's.
  phone.errors = phone.errors.filter((line) => !/Failed to load resource|ERR_FAILED/.test(line));
  await closeContext(phone);
  return phone;
});

check('storage that is blocked does not stop the game', async (browser, url) => {
  const phone = await newPhone(browser, url, () => {
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('blocked', 'SecurityError');
      },
    });
  });
  await phone.open();
  await phone.tap('newgame');
  await phone.tap('tutorialYes');
  assert.equal((await phone.state()).screen, 'tutorial');
  await closeContext(phone);
  return phone;
});

// A check that hangs fails on its own instead of holding up the whole run; the
// limit is far above what any check takes on a loaded machine.
const kCheckLimitMs = 240000;
function withinLimit(running, name) {
  let timer;
  const limit = new Promise((resolve, reject) => {
    timer = setTimeout(() => reject(new Error(`${name}: no end after ${kCheckLimitMs / 1000} s`)),
                       kCheckLimitMs);
  });
  return Promise.race([running, limit]).finally(() => clearTimeout(timer));
}

// --- The run ----------------------------------------------------------------------------------

(async () => {
  const {server, url} = await serve(site);
  const browser = await launchChromium(chromium);
  let failed = 0;
  for (const {name, body} of checks) {
    const started = Date.now();
    try {
      const phone = await withinLimit(body(browser, url), name);
      assert.deepEqual(phone.errors, [], 'errors in the console');
      console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
    } catch (error) {
      ++failed;
      console.log(`FAIL ${name}\n     ${String(error.stack || error).split('\n').join('\n     ')}`);
    }
  }
  await browser.close();
  server.kill();
  console.log(failed === 0 ? `all ${checks.length} passed` : `${failed} of ${checks.length} failed`);
  process.exit(failed === 0 ? 0 : 1);
})();
