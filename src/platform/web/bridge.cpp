/*
 * Hands each call from the game to the page's script and turns the arguments into what JavaScript
 * can use. Text is decoded from the program's memory, pointers to doubles become indexes into
 * HEAPF64, and yes-or-no answers come back as 1 or 0. Records take a path of their own: their
 * bytes are never decoded as UTF-8, so a write followed by a read gives back the same bytes.
 */
#include "platform/web/bridge.h"

#include <emscripten/emscripten.h>

// Every call goes to Module.varnholt, the page's side of the backend. The
// bodies are JavaScript, which the formatter must leave alone.
// clang-format off

EM_JS(double, vh_canvas_width, (), { return Module.varnholt.canvas.width(); });
EM_JS(double, vh_canvas_height, (), { return Module.varnholt.canvas.height(); });
EM_JS(void, vh_canvas_clear, (int r, int g, int b, int a),
      { Module.varnholt.canvas.clear(r, g, b, a); });
EM_JS(void, vh_canvas_image,
      (int picture, int cell, double x, double y, double scale, double alpha),
      { Module.varnholt.canvas.image(picture, cell, x, y, scale, alpha); });
// The length counts bytes, not characters, and the text needs no closing zero; decoding would stop
// early at a zero byte inside it.
EM_JS(void, vh_canvas_text,
      (int font, double size, int r, int g, int b, int a, const char* text, int length, double x,
       double y),
      { Module.varnholt.canvas.text(font, size, r, g, b, a, UTF8ToString(text, length), x, y); });
EM_JS(double, vh_canvas_measure, (int font, double size, const char* text, int length),
      { return Module.varnholt.canvas.measure(font, size, UTF8ToString(text, length)); });
EM_JS(void, vh_canvas_clip, (double x, double y, double w, double h),
      { Module.varnholt.canvas.clip(x, y, w, h); });
EM_JS(void, vh_canvas_unclip, (), { Module.varnholt.canvas.unclip(); });
EM_JS(void, vh_canvas_present, (), { Module.varnholt.canvas.present(); });
EM_JS(int, vh_canvas_kept, (), { return Module.varnholt.canvas.kept() ? 1 : 0; });
// HEAPF64 counts in doubles, so the byte address is divided by 8 and must be a multiple of 8. Two
// rectangles at address 4096 are elements 512 up to, but not including, 520. The script gets a
// view of the program's memory, not a copy, so the numbers hold only as long as the caller leaves
// them there.
EM_JS(void, vh_canvas_repaint, (int r, int g, int b, int a, const double* rects, int count), {
  Module.varnholt.canvas.repaint(r, g, b, a, HEAPF64.subarray(rects >> 3, (rects >> 3) + 4 * count));
});
// The script is given the whole heap and the index of box[0], and writes its answer in place; box
// must have room for four doubles.
EM_JS(int, vh_canvas_bounds,
      (int picture, int cell, double x, double y, double scale, double* box),
      { return Module.varnholt.canvas.bounds(picture, cell, x, y, scale, HEAPF64, box >> 3) ? 1 : 0; });
// No length is passed here, so the name must end with a zero byte.
EM_JS(void, vh_name_asset, (int kind, int index, const char* name),
      { Module.varnholt.nameAsset(kind, index, UTF8ToString(name)); });
EM_JS(void, vh_fetch_order_begin, (), { Module.varnholt.loader.begin(); });
EM_JS(void, vh_fetch_rank, (int kind, int index, int rank),
      { Module.varnholt.loader.rank(kind, index, rank); });
EM_JS(void, vh_fetch_order_end, (), { Module.varnholt.loader.end(); });

EM_JS(void, vh_audio_play, (int sound), { Module.varnholt.audio.play(sound); });
EM_JS(void, vh_audio_loop, (int sound, int channel),
      { Module.varnholt.audio.loop(sound, channel); });
EM_JS(void, vh_audio_stop, (int channel), { Module.varnholt.audio.stop(channel); });

// Records are kept byte for byte: each byte is one character of the stored string.
EM_JS(char*, vh_storage_read, (const char* key, int* length), {
  const text = Module.varnholt.storage.read(UTF8ToString(key));
  if (text === null) return 0;
  const buffer = _malloc(text.length + 1);
  for (let i = 0; i < text.length; ++i) HEAPU8[buffer + i] = text.charCodeAt(i) & 255;
  HEAPU8[buffer + text.length] = 0;
  HEAP32[length >> 2] = text.length;
  return buffer;
});
// Builds one character per byte, with the length given apart, so zero bytes inside a record
// survive. The key, in contrast, is zero-terminated UTF-8. An empty record skips the loop and is
// stored as an empty string.
EM_JS(int, vh_storage_write, (const char* key, const char* bytes, int length), {
  let text = "";
  for (let i = 0; i < length; i += 8192) {
    // Each byte becomes an argument of its own, and engines limit how many a call may take, hence
    // the pieces: 20000 bytes go as 8192, 8192 and 3616.
    text += String.fromCharCode.apply(
        null, HEAPU8.subarray(bytes + i, bytes + Math.min(length, i + 8192)));
  }
  return Module.varnholt.storage.write(UTF8ToString(key), text) ? 1 : 0;
});
EM_JS(int, vh_storage_remove, (const char* key),
      { return Module.varnholt.storage.remove(UTF8ToString(key)) ? 1 : 0; });
EM_JS(int, vh_storage_rename, (const char* from, const char* to),
      { return Module.varnholt.storage.rename(UTF8ToString(from), UTF8ToString(to)) ? 1 : 0; });

EM_JS(void, vh_device_quit, (), { Module.varnholt.device.quit(); });
EM_JS(void, vh_device_keep_awake, (), { Module.varnholt.device.keepAwake(); });
EM_JS(void, vh_device_open, (const char* url, int length),
      { Module.varnholt.device.open(UTF8ToString(url, length)); });
EM_JS(void, vh_device_report, (const char* line, int length),
      { Module.varnholt.device.report(UTF8ToString(line, length)); });
// clang-format on
