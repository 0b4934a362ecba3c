// What the page costs the browser's main thread, scene by scene, on a phone
// (844 x 390 CSS pixels at 3x, touch) and a tablet (1180 x 820 at 2x), in
// headless Chromium with its software canvas. Each scene is timed for ten
// seconds of real time: the share of the main thread spent in tasks
// (Chromium's TaskDuration), the page's loop ticks a second (animation frames
// while the picture moves, a timer at the game's rate while it stands still),
// the animation frames asked for and the pictures shown a second. It reports
// and never fails on a figure.
//
//   node tests/web/bench_page.cjs SITE_FOLDER [SECONDS]
'use strict';

const {chromium} = require('playwright-core');
const {launchChromium, serve} = require('./site.cjs');

const [site, secondsArg] = process.argv.slice(2);
if (!site) {
  console.error('usage: bench_page.cjs SITE_FOLDER [SECONDS]');
  process.exit(2);
}
const kSeconds = Number(secondsArg) > 0 ? Number(secondsArg) : 10;

const kDevices = [
  {name: 'phone 844 x 390 at 3x', viewport: {width: 844, height: 390}, deviceScaleFactor: 3,
   isMobile: true, hasTouch: true},
  {name: 'tablet 1180 x 820 at 2x', viewport: {width: 1180, height: 820}, deviceScaleFactor: 2,
   isMobile: true, hasTouch: true},
];


const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

class Page {
  constructor(page, cdp, scale) {
    this.page = page;
    this.cdp = cdp;
    this.scale = scale;
  }
  probe(question) {
    return this.page.evaluate((q) => window.varnholt.probe(q), question);
  }
  async screen() {
    return (await this.probe('state')).screen;
  }
  async until(done, what, seconds = 60) {
    for (let i = 0; i < seconds * 10; ++i) {
      if (await done()) return;
      await sleep(100);
    }
    throw new Error('never ' + what + ' (on ' + (await this.screen()) + ')');
  }
  async tap(name) {
    let point = null;
    await this.until(async () => {
      point = await this.probe('tap ' + name);
      return point.x !== undefined;
    }, 'reached ' + name);
    await this.page.touchscreen.tap(point.x / this.scale, point.y / this.scale);
    await sleep(250);
  }

  // The share of the main thread in tasks, the loop's ticks, the animation
  // frames asked for and the pictures shown a second, over kSeconds.
  async measure() {
    const metric = async () => {
      const {metrics} = await this.cdp.send('Performance.getMetrics');
      const found = (name) => metrics.find((m) => m.name === name).value;
      return {task: found('TaskDuration'), time: found('Timestamp')};
    };
    const counts = () => this.page.evaluate(
        () => ({ticks: window.varnholt.stats.ticks, animationFrames: window.varnholt.stats.animationFrames,
                presents: window.varnholt.stats.presents}));
    const before = await metric();
    const countsBefore = await counts();
    await sleep(kSeconds * 1000);
    const after = await metric();
    const countsAfter = await counts();
    const wall = after.time - before.time;
    return {
      share: (100 * (after.task - before.task)) / wall,
      ticks: (countsAfter.ticks - countsBefore.ticks) / wall,
      animationFrames: (countsAfter.animationFrames - countsBefore.animationFrames) / wall,
      pictures: (countsAfter.presents - countsBefore.presents) / wall,
    };
  }
}

function line(device, scene, m) {
  console.log(`${device.padEnd(24)} ${scene.padEnd(16)} main thread ${m.share.toFixed(1).padStart(5)}%` +
              `   ${m.ticks.toFixed(1).padStart(5)} ticks/s` +
              `   ${m.animationFrames.toFixed(1).padStart(5)} animation frames/s` +
              `   ${m.pictures.toFixed(1).padStart(5)} pictures/s`);
}

async function bench(browser, url, device) {
  const context = await browser.newContext(device);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Performance.enable', {timeDomain: 'timeTicks'});
  const p = new Page(page, cdp, device.deviceScaleFactor);
  await page.goto(url);
  await p.until(() => page.evaluate(() => window.varnholt && window.varnholt.running()),
                'started');
  await p.until(async () => (await p.screen()) === 'menu', 'came to the main menu');
  await sleep(2000);
  line(device.name, 'main menu', await p.measure());

  await p.tap('newgame');
  await p.tap('tutorialYes');
  for (let i = 0; i < 40 && (await p.screen()) === 'tutorial'; ++i) await p.tap('tutorialPage');
  await p.until(async () => (await p.screen()) === 'player', 'came to the player screen');
  await sleep(3000);
  line(device.name, 'player screen', await p.measure());

  await p.tap('nextBattle');
  await p.until(async () => (await p.screen()) === 'overlay', 'showed the route overlay');
  await sleep(1000);
  await p.tap('overlay');
  // The field fills: both castles send their knights.
  await sleep(20000);
  line(device.name, 'battle', await p.measure());
  await context.close();
}

(async () => {
  const {server, url} = await serve(site);
  const browser = await launchChromium(chromium);
  try {
    for (const device of kDevices) await bench(browser, url, device);
  } catch (error) {
    console.log('the bench stopped: ' + (error.stack || error));
  }
  await browser.close();
  server.kill();
})();
