// What the browser test and the page's benchmark share: the Chromium to drive,
// launched headless and quiet, and the built site served on a free loopback port.
'use strict';

const {spawn, execFileSync} = require('node:child_process');
const path = require('node:path');

function findChromium() {
  if (process.env.VARNHOLT_CHROMIUM) return process.env.VARNHOLT_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', 'command -v ' + name]).toString().trim();
    } catch (error) {
      // not this one
    }
  }
  throw new Error('no Chromium on PATH (set VARNHOLT_CHROMIUM)');
}

// Chromium, headless, asking nothing of the network but the site.
function launchChromium(chromium) {
  return chromium.launch({
    executablePath: findChromium(),
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}

// The site on a free loopback port, compressed as a static host sends it.
function serve(site) {
  const server = spawn('python3', [path.join(__dirname, '../../web/serve.py'), site, '0'],
                       {stdio: ['ignore', 'pipe', 'inherit']});
  return new Promise((resolve, reject) => {
    server.stdout.on('data', (data) => {
      const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(data.toString());
      if (found) resolve({server, url: found[0]});
    });
    server.on('exit', (code) => reject(new Error('the server stopped: ' + code)));
  });
}

module.exports = {launchChromium, serve};
