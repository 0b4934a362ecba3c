// A small stage for scenes: a root, clips that write what happens to a log,
// and a canvas that records what it was asked to draw.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "stage/clip.h"
#include "stage/stage.h"

namespace varnholt::stage::testing {

// Records every call. Text is measured like a hinted font: each character is
// a whole number of device pixels wide, half its size rounded up, so a width
// measured at another size and scaled differs.
class RecordingCanvas : public Canvas {
 public:
  double width = 640;
  double height = 480;
  std::vector<std::string> calls;

  double pixelWidth() const override { return width; }
  double pixelHeight() const override { return height; }
  void clear(Color c) override {
    calls.push_back("clear " + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
                    std::to_string(c.b));
  }
  void drawImage(Picture picture, int cell, Point at, double scale, double alpha) override {
    calls.push_back("image " + std::to_string(static_cast<int>(picture)) + "/" +
                    std::to_string(cell) + " at " + num(at.x) + "," + num(at.y) + " x" +
                    num(scale) + " a" + num(alpha));
  }
  void drawText(Font, double size, Color, std::string_view text, double x, double y) override {
    calls.push_back("text '" + std::string(text) + "' " + num(size) + " at " + num(x) + "," +
                    num(y));
  }
  TextSize measureText(Font, double size, std::string_view text) override {
    return {std::ceil(size / 2) * static_cast<double>(text.size()), size};
  }
  void setClip(const Rect* r) override {
    calls.push_back(r ? "clip " + num(r->x) + "," + num(r->y) + " " + num(r->w) + "x" + num(r->h)
                      : "unclip");
  }
  void present() override { calls.push_back("present"); }

  static std::string num(double v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    return s;
  }
};

class Scene : public ::testing::Test {
 protected:
  Scene() {
    root = stage.make<Clip>();
    root->name = "root";
    stage.setRoot(root);
  }

  // A clip with `frames` frames whose every frame script writes "name:frame".
  ClipPtr logged(const std::string& name, int frames = 1) {
    ClipPtr clip = stage.make<Clip>();
    clip->name = name;
    clip->setFrameCount(frames);
    for (int f = 1; f <= frames; ++f) {
      clip->script(f, [this, name, f] { log.push_back(name + ":" + std::to_string(f)); });
    }
    return clip;
  }

  // A handler that writes `text` to the log.
  Handler note(std::string text) {
    return [this, text] { log.push_back(text); };
  }

  // The log since the last call.
  std::vector<std::string> take() {
    std::vector<std::string> taken;
    taken.swap(log);
    return taken;
  }

  std::vector<std::string> log;
  Stage stage;
  ClipPtr root;
};

using Log = std::vector<std::string>;

}  // namespace varnholt::stage::testing
