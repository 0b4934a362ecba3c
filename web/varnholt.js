// The page's side of the game's web backend (src/platform/web). It fetches the
// site's files, draws what the game tells it on a Canvas 2D, plays sounds with
// Web Audio, keeps the save records in localStorage and turns the page's
// touches, keys, back steps and visibility into the game's notifications. It
// decides nothing about the game.
'use strict';

(() => {
  const page = (id) => document.getElementById(id);
  const screenCanvas = page('screen');
  const screen = screenCanvas.getContext('2d', {alpha: false});
  // The picture is drawn here first and shown only when it is whole.
  const backCanvas = document.createElement('canvas');
  const back = backCanvas.getContext('2d', {alpha: false});

  // A sheet not drawn in this many pictures gives up its decoded pixels.
  const kKeepDecoded = 240;
  // A wait for files shorter than this shows no progress bar.
  const kQuietWait = 300;
  const kParallelFetches = 4;
  const kRecordPrefix = 'varnholt/';

  let files = null;        // files.json
  let game = null;         // the Emscripten module
  let running = false;
  const stats = {presents: 0, draws: 0, repaints: 0, ticks: 0, animationFrames: 0, rests: 0, loadedBytes: 0, firstBytes: 0};

  // --- Files ------------------------------------------------------------------------------
  // Every file is fetched once, in the order of its rank. What the picture
  // being drawn lacks comes before everything and has the line to itself:
  // other fetches in flight are dropped and begin again later. Then come the
  // ranks that the game gives for the screen it entered, then the rest of the
  // site in the order of its list. A dropped fetch keeps what it had, and asks
  // for the rest where the host sends ranges.
  const kLacked = -1;
  const kUnranked = 9;
  // aborts: fetches put back; droppedBytes: bytes of them fetched again;
  // strayBytes: bytes that came in, while the picture waited, for files it did not wait for;
  // unranked: pictures and fonts that a screen drew and its order did not rank first.
  Object.assign(stats, {aborts: 0, droppedBytes: 0, strayBytes: 0, strays: [], unranked: []});
  const fetched = new Map();  // path -> {rank, order, promise, blob, received, controller}
  let failedPaths = new Set();
  let listed = 0;

  function entryOf(path) {
    let entry = fetched.get(path);
    if (!entry) {
      entry = {path, rank: kUnranked, order: listed++, blob: null, parts: [], received: 0,
               controller: null};
      entry.promise = new Promise((resolve, reject) => {
        entry.resolve = resolve;
        entry.reject = reject;
      });
      // A file that nobody waits for may fail quietly; its failure is shown all the same.
      entry.promise.catch(() => {});
      fetched.set(path, entry);
    }
    return entry;
  }

  // A file wanted at whatever rank it has.
  function want(path) {
    const entry = entryOf(path);
    pump();
    return entry.promise;
  }

  // A file that the picture lacks, and waits for.
  function need(path) {
    const entry = entryOf(path);
    if (!entry.blob) {
      entry.rank = kLacked;
      awaited.add(entry);
    }
    pump();
    return entry.promise;
  }

  function lacking() {
    for (const entry of awaited) {
      if (!entry.blob && entry.rank === kLacked) return true;
    }
    return false;
  }

  function pump() {
    const open = [...fetched.values()].filter((entry) => !entry.blob);
    if (lacking()) {
      for (const entry of open) {
        if (entry.rank === kLacked && !entry.controller) startFetch(entry);
        if (entry.rank !== kLacked && entry.controller) drop(entry);
      }
      return;
    }
    // The rest waits for the first picture, which has the line to itself.
    if (stats.presents === 0) return;
    open.sort((a, b) => a.rank - b.rank || a.order - b.order);
    const chosen = open.slice(0, kParallelFetches);
    const worst = chosen.length > 0 ? chosen[chosen.length - 1].rank : kUnranked;
    // A fetch gives way only to a better rank.
    for (const entry of open.slice(kParallelFetches)) {
      if (entry.controller && entry.rank > worst) drop(entry);
    }
    let loading = open.filter((entry) => entry.controller).length;
    for (const entry of chosen) {
      if (loading >= kParallelFetches) break;
      if (!entry.controller) {
        startFetch(entry);
        ++loading;
      }
    }
  }

  // The first picture is shown: the queue goes on behind it.
  function fetchTheRest() {
    pump();
  }

  function startFetch(entry) {
    const controller = new AbortController();
    entry.controller = controller;
    const ours = () => entry.controller === controller;
    (async () => {
      const from = entry.received;
      const headers = from > 0 ? {Range: 'bytes=' + from + '-'} : {};
      const response = await fetch(entry.path, {signal: controller.signal, headers});
      if (!response.ok) throw new Error(entry.path + ': ' + response.status);
      if (!ours()) return null;
      const range = response.headers.get('Content-Range') || '';
      if (from > 0 && !(response.status === 206 && range.startsWith('bytes ' + from + '-'))) {
        // The host sent the whole file again.
        stats.loadedBytes -= from;
        stats.droppedBytes += from;
        entry.parts = [];
        entry.received = 0;
      }
      const reader = response.body.getReader();
      const parts = entry.parts;
      for (;;) {
        const {done, value} = await reader.read();
        if (!ours()) return null;
        if (done) break;
        parts.push(value);
        entry.received += value.length;
        stats.loadedBytes += value.length;
        if (entry.rank !== kLacked && lacking()) {
          stats.strayBytes += value.length;
          if (!stats.strays.includes(entry.path)) stats.strays.push(entry.path);
        }
        showProgress();
      }
      return new Blob(parts);
    })().then((blob) => {
      if (!ours()) return;
      entry.controller = null;
      entry.blob = blob;
      entry.parts = [];
      entry.resolve(blob);
      pump();
    }, (error) => {
      if (!ours()) return;  // dropped: it is back in the queue
      entry.controller = null;
      stats.loadedBytes -= entry.received;
      entry.parts = [];
      entry.received = 0;
      fetched.delete(entry.path);
      awaited.delete(entry);
      failedPaths.add(entry.path);
      entry.reject(error);
      showFailure();
      pump();
    });
  }

  function drop(entry) {
    const controller = entry.controller;
    entry.controller = null;
    ++stats.aborts;
    controller.abort();
  }

  // The game's order for the screen it entered (src/platform/web/loading.h).
  let orders = 0;          // counts the game's orders
  let shownFirst = new Set();  // the files that the last order ranked first
  const loader = {
    begin() {
      ++orders;
      shownFirst = new Set();
      for (const entry of fetched.values()) {
        if (!entry.blob && entry.rank !== kLacked) entry.rank = kUnranked;
      }
    },
    rank(kind, index, rank) {
      const name = names[kind][index];
      let paths;
      if (kind === 0) {
        paths = ['assets/pictures/' + name + '.json', 'assets/pictures/' + name + '.webp'];
      } else if (kind === 1) {
        paths = files.sounds[name] ? [files.sounds[name].file] : [];
      } else {
        paths = ['assets/fonts/' + name + '.ttf'];
      }
      for (const path of paths) {
        if (rank === 0) shownFirst.add(path);
        const entry = entryOf(path);
        if (!entry.blob) entry.rank = Math.min(entry.rank, rank);
      }
    },
    end: pump,
  };

  // A screen that draws what its order did not rank first is noted, once per
  // order and file, for a test to read.
  function noteDrawn(path, checked) {
    if (checked.order === orders || orders === 0) return;
    checked.order = orders;
    if (!shownFirst.has(path) && !stats.unranked.includes(path)) stats.unranked.push(path);
  }

  // --- Waiting, progress and failures ------------------------------------------------
  const waiting = new Set();  // promises of what the last picture lacked
  const awaited = new Set();  // the files of this wait, which the bar measures
  let waitStarted = 0;

  function wait(promise) {
    if (waiting.has(promise)) return;
    if (waiting.size === 0) waitStarted = performance.now();
    waiting.add(promise);
    const settled = () => {
      waiting.delete(promise);
      if (waiting.size === 0) {
        awaited.clear();
        if (running) page('loading').hidden = true;
      }
    };
    promise.then(() => {
      settled();
      if (waiting.size === 0 && game) redraw();
    }, settled);
  }

  // The bar counts the bytes of the files that the screen waits for, and no others.
  function showProgress() {
    if (running && !(waiting.size > 0 && performance.now() - waitStarted > kQuietWait)) return;
    let total = 0;
    let received = 0;
    for (const entry of awaited) {
      const size = (files && files.files[entry.path]) || entry.received;
      total += size;
      received += entry.blob ? size : Math.min(entry.received, size);
    }
    page('loaded').style.width = (total > 0 ? (100 * received) / total : 0) + '%';
    page('loading').classList.toggle('over', running);
    page('loading').hidden = false;
  }

  function showFailure() {
    page('loading').hidden = true;
    page('failure').textContent = 'A file of the game did not arrive (' +
        [...failedPaths].join(', ') + '). Check the connection and try again.';
    page('failed').hidden = false;
  }

  page('retry').addEventListener('click', () => {
    page('failed').hidden = true;
    failedPaths = new Set();
    if (!game) {
      start();
      return;
    }
    // What the picture lacked is asked for again when it is drawn again.
    redraw();
  });

  // --- Pictures ---------------------------------------------------------------------------
  const names = [[], [], []];  // pictures, sounds, fonts by index
  const pictures = [];         // {layout, bitmap, loading, lastUsed}
  let serial = 0;              // counts pictures begun
  let incomplete = false;      // the picture being drawn lacks something
  let pending = false;         // a picture was begun and not shown yet

  function picture(index) {
    let sheet = pictures[index];
    if (!sheet) sheet = pictures[index] = {layout: null, bitmap: null, loading: null, lastUsed: 0, order: 0};
    return sheet;
  }

  function decode(index) {
    const sheet = picture(index);
    if (!sheet.loading) {
      const stem = 'assets/pictures/' + names[0][index];
      sheet.loading = (async () => {
        const [layout, image] = await Promise.all([need(stem + '.json'), need(stem + '.webp')]);
        if (!sheet.layout) sheet.layout = JSON.parse(await layout.text());
        sheet.bitmap = await createImageBitmap(image);
      })().finally(() => {
        sheet.loading = null;
      });
    }
    return sheet.loading;
  }

  // Decoded sheets that the last pictures did not use are let go.
  function releaseUnused() {
    for (const sheet of pictures) {
      if (sheet && sheet.bitmap && serial - sheet.lastUsed > kKeepDecoded) {
        sheet.bitmap.close();
        sheet.bitmap = null;
      }
    }
  }

  // --- Fonts --------------------------------------------------------------------------------
  const fonts = [];  // {family, ready, loading, top, ink}
  let currentFont = '';

  function font(index) {
    let face = fonts[index];
    if (!face) {
      face = fonts[index] = {family: 'varnholt-' + names[2][index], ready: false, loading: null};
    }
    if (!face.ready && !face.loading) {
      face.loading = (async () => {
        const bytes = await (await need('assets/fonts/' + names[2][index] + '.ttf')).arrayBuffer();
        const loaded = await new FontFace(face.family, bytes).load();
        document.fonts.add(loaded);
        // How far the printable characters reach above and below the
        // baseline, per pixel of the font's size.
        back.font = '100px ' + face.family;
        let printable = '';
        for (let c = 33; c < 127; ++c) printable += String.fromCharCode(c);
        const metrics = back.measureText(printable);
        face.top = metrics.actualBoundingBoxAscent / 100;
        face.ink = (metrics.actualBoundingBoxAscent + metrics.actualBoundingBoxDescent) / 100;
        currentFont = '';
        face.ready = true;
      })().finally(() => {
        face.loading = null;
      });
    }
    return face;
  }

  // A text's size is its line height in device pixels; the font is set at the
  // size whose printable characters fill it, and their ink is set within it.
  function useFont(face, size) {
    const height = Math.max(1, Math.round(size));
    const em = height / face.ink;
    const css = em.toFixed(3) + 'px ' + face.family;
    if (css !== currentFont) {
      back.font = css;
      currentFont = css;
    }
    return face.top * em;
  }

  // --- The canvas -----------------------------------------------------------------------------
  // A picture is drawn whole or, on top of the last one, only inside the
  // rectangles where it changed (device pixels, whole numbers); only those are
  // copied to the screen. The back canvas holds the shown picture whole from
  // one picture to the next, unless a picture lacked a file or the size changed.
  let clipped = false;
  let kept = false;     // the back canvas and the screen hold the last picture shown
  let damage = null;    // the rectangles of the picture being drawn, as [x, y, w, h]; null: all

  function unclip() {
    if (!clipped) return;
    back.restore();
    clipped = false;
    currentFont = '';
  }

  function beginPicture() {
    unclip();
    ++serial;
    ++stats.draws;
    incomplete = false;
    pending = true;
    back.globalAlpha = 1;
  }

  // A canvas whose pixels the browser dropped (short of memory) is drawn whole again.
  for (const lost of [screenCanvas, backCanvas]) {
    lost.addEventListener('contextrestored', () => {
      kept = false;
      currentFont = '';
      clipped = false;
      back.imageSmoothingEnabled = true;
      back.imageSmoothingQuality = 'high';
      if (game) redraw();
    });
  }

  const canvas = {
    width: () => backCanvas.width,
    height: () => backCanvas.height,
    kept: () => kept,
    clear(r, g, b, a) {
      beginPicture();
      damage = null;
      back.fillStyle = `rgba(${r},${g},${b},${a / 255})`;
      back.fillRect(0, 0, backCanvas.width, backCanvas.height);
    },
    // `rects` holds x, y, w, h four by four.
    repaint(r, g, b, a, rects) {
      beginPicture();
      ++stats.repaints;
      damage = [];
      back.fillStyle = `rgba(${r},${g},${b},${a / 255})`;
      for (let i = 0; i + 3 < rects.length; i += 4) {
        damage.push([rects[i], rects[i + 1], rects[i + 2], rects[i + 3]]);
        back.fillRect(rects[i], rects[i + 1], rects[i + 2], rects[i + 3]);
      }
    },
    // Where a cell would land, into out[at..at+3]; false while its sheet's
    // layout is not here. The sheet counts as used by the next picture.
    bounds(index, cell, x, y, scale, out, at) {
      const sheet = picture(index);
      sheet.lastUsed = serial + 1;
      if (!sheet.layout) return false;
      const c = sheet.layout.cells[cell];
      const ratio = Math.abs(scale) / sheet.layout.scale;
      if (!c || !(c.w > 0)) {
        out[at] = out[at + 1] = out[at + 2] = out[at + 3] = 0;
        return true;
      }
      out[at] = x - (scale < 0 ? c.w - c.ax : c.ax) * ratio;
      out[at + 1] = y - c.ay * ratio;
      out[at + 2] = c.w * ratio;
      out[at + 3] = c.h * ratio;
      return true;
    },
    image(index, cell, x, y, scale, alpha) {
      const sheet = picture(index);
      sheet.lastUsed = serial;
      noteDrawn('assets/pictures/' + names[0][index] + '.webp', sheet);
      if (!sheet.bitmap) {
        incomplete = true;
        wait(decode(index));
        return;
      }
      const c = sheet.layout.cells[cell];
      if (!c || !(c.w > 0)) return;
      const ratio = Math.abs(scale) / sheet.layout.scale;
      back.globalAlpha = alpha;
      // A negative scale mirrors the cell left to right about its anchor.
      if (scale < 0) back.setTransform(-1, 0, 0, 1, 2 * x, 0);
      back.drawImage(sheet.bitmap, c.x, c.y, c.w, c.h, x - c.ax * ratio, y - c.ay * ratio,
                     c.w * ratio, c.h * ratio);
      if (scale < 0) back.setTransform(1, 0, 0, 1, 0, 0);
    },
    text(index, size, r, g, b, a, text, x, y) {
      const face = font(index);
      noteDrawn('assets/fonts/' + names[2][index] + '.ttf', face);
      if (!face.ready) {
        incomplete = true;
        if (face.loading) wait(face.loading);
        return;
      }
      const top = useFont(face, size);
      back.globalAlpha = a / 255;
      back.fillStyle = `rgb(${r},${g},${b})`;
      back.fillText(text, x, y + top);
    },
    measure(index, size, text) {
      const face = font(index);
      if (!face.ready) {
        incomplete = true;
        if (face.loading) wait(face.loading);
        return -0.5 * size * text.length;  // a guess, not to be kept
      }
      useFont(face, size);
      return back.measureText(text).width;
    },
    clip(x, y, w, h) {
      unclip();
      back.save();
      clipped = true;
      back.beginPath();
      back.rect(Math.round(x), Math.round(y), Math.round(x + w) - Math.round(x),
                Math.round(y + h) - Math.round(y));
      back.clip();
    },
    unclip,
    present() {
      unclip();
      if (!pending) return;
      if (incomplete) {
        // The screen keeps the last whole picture; the next one is drawn whole.
        kept = false;
        return;
      }
      pending = false;
      if (damage === null) {
        screen.drawImage(backCanvas, 0, 0);
      } else {
        for (const [x, y, w, h] of damage) screen.drawImage(backCanvas, x, y, w, h, x, y, w, h);
      }
      kept = true;
      // The rest of the site follows the first picture, which has the line to itself.
      if (++stats.presents === 1) fetchTheRest();
      releaseUnused();
    },
  };

  // --- Sound -----------------------------------------------------------------------------------
  let audioContext = null;
  const sounds = [];             // {buffer, loading}
  const channels = new Map();    // channel -> {sound, node}

  function sound(index) {
    let entry = sounds[index];
    if (!entry) entry = sounds[index] = {buffer: null, loading: null};
    // A sound that is not here yet stays silent; it is fetched at its rank.
    if (!entry.buffer && !entry.loading && audioContext) {
      const info = files.sounds[names[1][index]];
      entry.loading = want(info.file)
          .then((blob) => blob.arrayBuffer())
          .then((bytes) => audioContext.decodeAudioData(bytes))
          .then((buffer) => {
            entry.buffer = buffer;
            for (const [channel, playing] of channels) {
              if (playing.sound === index && !playing.node) startLoop(channel);
            }
          })
          .catch((error) => console.warn('varnholt: no sound ' + info.file + ': ' + error))
          .finally(() => {
            entry.loading = null;
          });
    }
    return entry;
  }

  function startLoop(channel) {
    const playing = channels.get(channel);
    const entry = sounds[playing.sound];
    if (!audioContext || !entry || !entry.buffer) return;
    const info = files.sounds[names[1][playing.sound]];
    const node = audioContext.createBufferSource();
    node.buffer = entry.buffer;
    node.loop = true;
    // The loop is cut at the source's own length, not at the encoder's padding.
    const length = info.samples / info.rate;
    if (length > 0 && length <= entry.buffer.duration) {
      node.loopStart = 0;
      node.loopEnd = length;
    }
    node.connect(audioContext.destination);
    node.start();
    playing.node = node;
  }

  // Browsers let sound start only from a tap: the first one makes the context.
  function unlockSound() {
    if (audioContext) {
      if (audioContext.state === 'suspended') audioContext.resume().catch(() => {});
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audioContext = new Context();
    for (let i = 0; i < names[1].length; ++i) sound(i);
  }

  function stopAllSound() {
    for (const playing of channels.values()) {
      if (playing.node) playing.node.stop();
    }
    channels.clear();
  }

  const audio = {
    play(index) {
      const entry = sound(index);
      if (!entry.buffer || !audioContext) return;
      const node = audioContext.createBufferSource();
      node.buffer = entry.buffer;
      node.connect(audioContext.destination);
      node.start();
    },
    loop(index, channel) {
      channels.set(channel, {sound: index, node: null});
      sound(index);
      startLoop(channel);
    },
    stop(channel) {
      const playing = channels.get(channel);
      if (playing && playing.node) playing.node.stop();
      channels.delete(channel);
    },
  };

  // --- Records -----------------------------------------------------------------------------
  // Every call may meet storage that is blocked or full: it fails, and what was
  // stored before stays.
  const storage = {
    read(key) {
      try {
        return localStorage.getItem(kRecordPrefix + key);
      } catch (error) {
        return null;
      }
    },
    write(key, text) {
      try {
        localStorage.setItem(kRecordPrefix + key, text);
        return true;
      } catch (error) {
        return false;
      }
    },
    remove(key) {
      try {
        localStorage.removeItem(kRecordPrefix + key);
        return true;
      } catch (error) {
        return false;
      }
    },
    rename(from, to) {
      try {
        if (localStorage.getItem(kRecordPrefix + to) !== null) return false;
        const text = localStorage.getItem(kRecordPrefix + from);
        if (text === null) return false;
        localStorage.setItem(kRecordPrefix + to, text);
        localStorage.removeItem(kRecordPrefix + from);
        return true;
      } catch (error) {
        return false;
      }
    },
  };

  // --- The page's life -----------------------------------------------------------------------
  let wakeLock = null;
  let wantAwake = false;

  function keepAwake() {
    wantAwake = true;
    if (wakeLock || !navigator.wakeLock || document.hidden) return;
    navigator.wakeLock.request('screen').then((lock) => {
      wakeLock = lock;
      lock.addEventListener('release', () => {
        wakeLock = null;
      });
    }, () => {});
  }

  function letSleep() {
    wantAwake = false;
    if (wakeLock) wakeLock.release().catch(() => {});
    wakeLock = null;
  }

  const device = {
    // Called from inside the game: the game is dropped once its call returned.
    quit() {
      queueMicrotask(endGame);
    },
    keepAwake,
    open(url) {
      window.open(url, '_blank', 'noopener,noreferrer');
    },
    report(line) {
      console.warn('varnholt: ' + line);
    },
  };

  function endGame() {
    if (!running) return;
    running = false;
    clearTimeout(timer);
    timer = 0;
    stopAllSound();
    letSleep();
    game._vh_end();
    page('loading').hidden = true;
    page('title').hidden = false;
  }

  function launch() {
    page('title').hidden = true;
    running = true;
    // One step of history is the game's, for the back key to take.
    if (!history.state || history.state.varnholt !== 'game') history.pushState({varnholt: 'game'}, '');
    game._vh_launch(Date.now() % 4294967296);
    resize();
    still = 0;
    onFrames();
  }

  // Held upright, the page shows the sign to turn the phone (varnholt.css) in
  // place of the game.
  const upright = window.matchMedia('(orientation: portrait)');

  // The loop ticks on the page's animation frames, and asks for one only once
  // a game frame has fallen due: between game frames a timer waits, so
  // the browser is not woken at every refresh of a screen faster than the
  // game. Once kStillTicks game frames in a row changed nothing, the loop
  // rests: the timer itself ticks when the game's next frame is due, and no
  // animation frame is asked for a picture that stands still. A picture drawn,
  // a touch, a key, a resize, a file that arrived or the page shown again ask
  // for an animation frame at once.
  const kStillTicks = 12;
  const kDrew = 1;
  const kQuit = 2;
  const kStill = 3;
  let still = 0;           // game frames in a row that changed nothing
  let framePending = false;
  let timer = 0;           // the loop's timer, between game frames or at rest
  let askedAt = 0;         // when the timer last asked for an animation frame

  function onFrames() {
    if (framePending) return;
    framePending = true;
    requestAnimationFrame(tickOnFrame);
  }

  // An animation frame's time is when its refresh began, which can lie a
  // little before the timer that asked for it: its tick is no earlier than
  // the timer, so that the frame found due is run.
  function tickOnFrame(time) {
    framePending = false;
    ++stats.animationFrames;
    tick(Math.max(time, askedAt));
  }

  // Timers pass no time; the page's clock is the animation frames' own.
  function askForFrame(time = performance.now()) {
    timer = 0;
    askedAt = time;
    onFrames();
  }

  function tickAtRest(time = performance.now()) {
    timer = 0;
    tick(time);
  }

  // The picture is drawn again at the next tick.
  function redraw() {
    game._vh_redraw();
    wake();
  }

  function wake() {
    still = 0;
    if (!timer) return;
    clearTimeout(timer);
    timer = 0;
    if (running) onFrames();
  }

  function tick(time) {
    if (!running) return;
    ++stats.ticks;
    // The game waits while the picture lacks a file, and while the phone is
    // held upright; its clock catches up a few frames at most afterwards.
    if (waiting.size > 0) {
      showProgress();
      onFrames();
      return;
    }
    if (upright.matches) {
      onFrames();
      return;
    }
    const done = game._vh_tick(time / 1000);
    if (done === kQuit) {
      endGame();
      return;
    }
    if (done === kDrew) still = 0;
    if (done === kStill) ++still;
    // A millisecond late rather than a hair early, which would find no frame due.
    const until = game._vh_until_next(time / 1000) * 1000 + 1;
    if (still >= kStillTicks) {
      ++stats.rests;
      timer = setTimeout(tickAtRest, until);
    } else {
      timer = setTimeout(askForFrame, until);
    }
  }

  page('title').addEventListener('click', () => {
    unlockSound();
    launch();
  });

  // The back key steps back in the page's history: the first step is the
  // game's, and quits it; the next one leaves the page. A game that quit
  // another way, going to the background, left its step behind: a back on
  // the title takes that step and the next at once, and leaves.
  window.addEventListener('popstate', () => {
    if (!running) {
      history.back();
      return;
    }
    game._vh_key(1);
    wake();
    // A game that did not quit keeps its step; endGame, when it did, runs first.
    queueMicrotask(() => {
      if (running) history.pushState({varnholt: 'game'}, '');
    });
  });

  window.addEventListener('keydown', (event) => {
    if (!running || event.repeat) return;
    unlockSound();
    game._vh_key(event.key === 'Escape' ? 1 : 0);
    wake();
  });

  function hidden() {
    if (running) game._vh_presence(0);
  }
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      hidden();
    } else if (running) {
      game._vh_presence(1);
      wake();
      if (wantAwake) keepAwake();
    }
  });
  window.addEventListener('pagehide', hidden);

  // --- Touch and mouse -----------------------------------------------------------------------
  let finger = null;  // the one touch that plays

  function devicePoint(x, y) {
    const box = screenCanvas.getBoundingClientRect();
    return [(x - box.left) * (screenCanvas.width / box.width),
            (y - box.top) * (screenCanvas.height / box.height)];
  }

  function pointer(phase, x, y) {
    if (!running) return;
    const [dx, dy] = devicePoint(x, y);
    game._vh_pointer(phase, dx, dy);
    wake();
  }

  const touchOptions = {passive: false};
  screenCanvas.addEventListener('touchstart', (event) => {
    event.preventDefault();
    unlockSound();
    if (finger !== null) return;
    const touch = event.changedTouches[0];
    finger = touch.identifier;
    pointer(0, touch.clientX, touch.clientY);
  }, touchOptions);
  const ourTouch = (event) => [...event.changedTouches].find((t) => t.identifier === finger);
  screenCanvas.addEventListener('touchmove', (event) => {
    event.preventDefault();
    const touch = ourTouch(event);
    if (touch) pointer(1, touch.clientX, touch.clientY);
  }, touchOptions);
  screenCanvas.addEventListener('touchend', (event) => {
    event.preventDefault();
    unlockSound();
    const touch = ourTouch(event);
    if (!touch) return;
    finger = null;
    pointer(2, touch.clientX, touch.clientY);
  }, touchOptions);
  screenCanvas.addEventListener('touchcancel', (event) => {
    if (!ourTouch(event)) return;
    finger = null;
    if (!running) return;
    game._vh_pointer(3, 0, 0);
    wake();
  }, touchOptions);

  let mouseDown = false;
  screenCanvas.addEventListener('pointerdown', (event) => {
    if (event.pointerType !== 'mouse' || event.button !== 0) return;
    unlockSound();
    mouseDown = true;
    pointer(0, event.clientX, event.clientY);
  });
  screenCanvas.addEventListener('pointermove', (event) => {
    if (event.pointerType === 'mouse') pointer(1, event.clientX, event.clientY);
  });
  window.addEventListener('pointerup', (event) => {
    if (event.pointerType !== 'mouse' || !mouseDown) return;
    mouseDown = false;
    pointer(2, event.clientX, event.clientY);
  });
  document.addEventListener('contextmenu', (event) => event.preventDefault());

  // --- Size ------------------------------------------------------------------------------------
  let devicePixels = null;  // the canvas box in device pixels, when the browser says

  function resize() {
    const box = screenCanvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    // The browser's own count of device pixels is exact where it has one and
    // agrees with the box; the box times the ratio otherwise.
    let width = Math.round(box.width * ratio);
    let height = Math.round(box.height * ratio);
    if (devicePixels && Math.abs(devicePixels[0] - width) <= 2 &&
        Math.abs(devicePixels[1] - height) <= 2) {
      [width, height] = devicePixels;
    }
    if (width < 1 || height < 1) return;
    if (screenCanvas.width !== width || screenCanvas.height !== height) {
      screenCanvas.width = backCanvas.width = width;
      screenCanvas.height = backCanvas.height = height;
      currentFont = '';
      clipped = false;
      kept = false;
    }
    back.imageSmoothingEnabled = true;
    back.imageSmoothingQuality = 'high';
    if (!running) return;
    game._vh_resize(width, height);
    wake();
  }

  if (window.ResizeObserver) {
    new ResizeObserver((entries) => {
      const size = entries[0].devicePixelContentBoxSize;
      devicePixels = size ? [size[0].inlineSize, size[0].blockSize] : null;
      resize();
    }).observe(screenCanvas);
  }
  window.addEventListener('resize', resize);

  // --- The start ----------------------------------------------------------------------------
  // The bar shows from the page's own markup; the game's code is asked for at
  // once, beside the list, which names the pictures of the intro and the rest.
  async function start() {
    page('loading').hidden = false;
    const code = [need('game.js'), need('game.wasm')];
    try {
      if (!files) files = await (await fetch('files.json')).json();
    } catch (error) {
      failedPaths.add('files.json');
      showFailure();
      return;
    }
    const first = files.first.map(need);
    for (const path of Object.keys(files.files)) {
      if (path.startsWith('assets/') && !path.endsWith('-copyright.txt')) entryOf(path);
    }
    showProgress();
    let script;
    let wasm;
    try {
      [script, wasm] = await Promise.all([
        code[0].then((blob) => blob.text()),
        code[1].then((blob) => blob.arrayBuffer()),
        ...first,
      ]);
    } catch (error) {
      return;  // showFailure() offers a retry
    }
    awaited.clear();
    stats.firstBytes = stats.loadedBytes;
    // The game's script, from the bytes already here.
    const url = URL.createObjectURL(new Blob([script], {type: 'text/javascript'}));
    await new Promise((resolve, reject) => {
      const tag = document.createElement('script');
      tag.src = url;
      tag.onload = resolve;
      tag.onerror = reject;
      document.head.appendChild(tag);
    });
    URL.revokeObjectURL(url);
    game = await window.VarnholtGame({
      wasmBinary: wasm,
      varnholt: {canvas, audio, storage, device, loader, nameAsset},
    });
    page('loading').hidden = true;
    launch();
  }

  function nameAsset(kind, index, name) {
    names[kind][index] = name;
  }

  // What a test of the page reads: the counts above, and the game's answers
  // about its screen (src/platform/web/probe.h).
  window.varnholt = {
    stats,
    running: () => running,
    waiting: () => waiting.size > 0,
    probe: (question) =>
      game ? JSON.parse(game.ccall('vh_probe', 'string', ['string'], [question])) : {},
    frames: () => (game ? game._vh_frames() : 0),
    // The next picture is drawn whole, as after a resize.
    redrawWhole: () => {
      kept = false;
      if (game) redraw();
    },
  };

  resize();
  start();
})();
