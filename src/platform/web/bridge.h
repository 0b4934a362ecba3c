// The calls from the game's backend into the page's script (web/varnholt.js),
// which holds the canvas, the sound, the saved records and the page's life.
// Each is a thin hand-over: the script draws, plays and stores what it is told.
#pragma once

extern "C" {

// The canvas, in device pixels.
double vh_canvas_width();
double vh_canvas_height();
void vh_canvas_clear(int r, int g, int b, int a);
void vh_canvas_image(int picture, int cell, double x, double y, double scale, double alpha);
void vh_canvas_text(int font, double size, int r, int g, int b, int a, const char* text, int length,
                    double x, double y);
// The width of a line; below zero, a guess while the font is not here yet.
double vh_canvas_measure(int font, double size, const char* text, int length);
void vh_canvas_clip(double x, double y, double w, double h);
void vh_canvas_unclip();
void vh_canvas_present();
// Whether the page's canvas holds the last picture shown, whole.
int vh_canvas_kept();
// Starts a picture on top of the last one: `count` rectangles as x, y, w, h.
void vh_canvas_repaint(int r, int g, int b, int a, const double* rects, int count);
// Where a cell would land, into box[0..3]; 0 while its sheet is not known.
int vh_canvas_bounds(int picture, int cell, double x, double y, double scale, double* box);
void vh_name_asset(int kind, int index, const char* name);

// The order of the page's fetches (kind: 0 picture, 1 sound, 2 font): a new
// order begins, files are ranked (0 first), and the order ends; what it did
// not rank is fetched last.
void vh_fetch_order_begin();
void vh_fetch_rank(int kind, int index, int rank);
void vh_fetch_order_end();

// Sound, by the sound's index; a loop plays on a channel the game chose.
void vh_audio_play(int sound);
void vh_audio_loop(int sound, int channel);
void vh_audio_stop(int channel);

// Records in the browser's local storage; a read hands back a buffer made with
// malloc (the caller frees it) and its length, or null.
char* vh_storage_read(const char* key, int* length);
int vh_storage_write(const char* key, const char* bytes, int length);
int vh_storage_remove(const char* key);
int vh_storage_rename(const char* from, const char* to);

// The page.
void vh_device_quit();
void vh_device_keep_awake();
void vh_device_open(const char* url, int length);
void vh_device_report(const char* line, int length);
}
