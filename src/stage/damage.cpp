/*
 * Finds the device rectangles that must be redrawn to turn one picture into the next. footprints()
 * gives each command a pixel box and a hash key, damage() walks two command lists side by side and
 * collects the boxes of commands that find no partner, and merged() reduces those boxes to a few
 * disjoint rectangles. Prints are matched to commands by index, so a print vector is good only for
 * the list it was made from.
 */
#include "stage/damage.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "stage/stage.h"

namespace varnholt::stage {
namespace {

using Command = DrawList::Command;

// How far ahead the pairing looks for a command that was put in or taken out
// (a unit that came or went) before it gives up on the pair at hand.
constexpr std::size_t kLookAhead = 48;
// Two rectangles become one when their joint box is at most this much larger
// than the two together: one pass over the commands is cheaper than two.
constexpr double kJoinSlack = 1.25;
// A flat allowance, so that small boxes join even when they stand apart. Two 10 by 10 boxes at x =
// 0 and x = 100 have a joint area of 1100, well under 1.25 * 200 + 4096 = 4346.
constexpr double kJoinPixels = 4096;

// FNV-1a over 64 bits, fed field by field. Equal values only suggest equal commands; damage()
// still compares the commands themselves.
class Hash {
 public:
  void add(std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      value_ ^= (v >> (8 * i)) & 0xffu;
      value_ *= 0x100000001b3ull;
    }
  }
  void add(double v) {
    // The raw bits are hashed, so 0.0 and -0.0 give different keys. That costs at most a needless
    // redraw.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    add(bits);
  }
  void add(const Rect& r) {
    add(r.x);
    add(r.y);
    add(r.w);
    add(r.h);
  }
  void add(const std::string& text) {
    add(static_cast<std::uint64_t>(text.size()));
    for (const char c : text) {
      value_ ^= static_cast<unsigned char>(c);
      value_ *= 0x100000001b3ull;
    }
  }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325ull;
};

double area(const Rect& r) { return r.empty() ? 0 : r.w * r.h; }

bool draws(const Command& c) {
  return c.kind == Command::Kind::image || c.kind == Command::Kind::text;
}

// The clip each command is drawn under, or null.
std::vector<const Rect*> clipsOf(const DrawList& list) {
  std::vector<const Rect*> clips;
  clips.reserve(list.commands().size());
  // A clip command already carries the full limit, nested ones included, so the latest one is
  // enough and no stack is needed. The pointers lead into `list` and last only while it is
  // unchanged.
  const Rect* active = nullptr;
  for (const Command& c : list.commands()) {
    if (c.kind == Command::Kind::clip) active = &c.rect;
    if (c.kind == Command::Kind::unclip) active = nullptr;
    clips.push_back(active);
  }
  return clips;
}

bool sameClip(const Rect* a, const Rect* b) {
  return a == nullptr ? b == nullptr : b != nullptr && *a == *b;
}

}  // namespace

Rect snappedOut(const Rect& r) {
  // The far edges are rounded, not the width: x = 0.6 with w = 1 spans pixels 0 to 2, while
  // rounding w alone would lose a column.
  const double left = std::floor(r.x), top = std::floor(r.y);
  return {left, top, std::ceil(r.right()) - left, std::ceil(r.bottom()) - top};
}

Rect touched(const Rect& box) {
  return snappedOut({box.x - kBleed, box.y - kBleed, box.w + 2 * kBleed, box.h + 2 * kBleed});
}

std::vector<Footprint> footprints(const DrawList& list, Canvas& canvas, const Rect& screen) {
  std::vector<Footprint> prints;
  prints.reserve(list.commands().size());
  const Rect* clip = nullptr;
  for (const Command& c : list.commands()) {
    Footprint print;
    if (c.kind == Command::Kind::clip) clip = &c.rect;
    if (c.kind == Command::Kind::unclip) clip = nullptr;
    if (draws(c)) {
      const std::optional<Rect> box =
          c.kind == Command::Kind::image
              ? canvas.imageBounds(c.picture, c.cell, c.at, c.scale)
              : canvas.textBounds(c.font, c.size, c.text, c.at.x, c.at.y);
      Rect reach = box ? touched(*box).intersected(screen) : screen;
      // A clip limits to whole pixels as the canvas rounds it; the rounding
      // outward keeps every pixel it lets through.
      if (clip != nullptr) reach = reach.intersected(snappedOut(*clip));
      print.box = reach.empty() ? Rect{} : reach;

      Hash hash;
      hash.add(static_cast<std::uint64_t>(c.kind));
      // The cell goes through 32 unsigned bits so that a negative one cannot spill into the
      // picture's half.
      hash.add(static_cast<std::uint64_t>(c.picture) << 32 | static_cast<std::uint32_t>(c.cell));
      hash.add(c.at.x);
      hash.add(c.at.y);
      hash.add(c.scale);
      hash.add(c.alpha);
      hash.add(static_cast<std::uint64_t>(c.font) << 32 |
               static_cast<std::uint64_t>(c.color.r) << 24 |
               static_cast<std::uint64_t>(c.color.g) << 16 |
               static_cast<std::uint64_t>(c.color.b) << 8 | c.color.a);
      hash.add(c.size);
      hash.add(c.text);
      if (clip != nullptr) hash.add(*clip);
      print.key = hash.value();
    }
    // Clip changes get an empty print too, which keeps prints[i] in step with commands()[i].
    prints.push_back(print);
  }
  return prints;
}

std::vector<Rect> damage(const DrawList& before, const std::vector<Footprint>& beforePrints,
                         const DrawList& after, const std::vector<Footprint>& afterPrints,
                         const Rect& screen) {
  // Only the commands that draw take part; their clips are in their keys.
  std::vector<std::size_t> a, b;
  // `a` and `b` hold command indices. Commands that show nothing are left out, so a change to one
  // damages nothing.
  for (std::size_t i = 0; i < before.commands().size(); ++i) {
    if (draws(before.commands()[i]) && !beforePrints[i].box.empty()) a.push_back(i);
  }
  for (std::size_t i = 0; i < after.commands().size(); ++i) {
    if (draws(after.commands()[i]) && !afterPrints[i].box.empty()) b.push_back(i);
  }
  const std::vector<const Rect*> beforeClips = clipsOf(before), afterClips = clipsOf(after);
  const auto same = [&](std::size_t i, std::size_t j) {
    // The key rejects most pairs cheaply; the full comparison rules out two commands that merely
    // share a hash.
    return beforePrints[a[i]].key == afterPrints[b[j]].key &&
           before.commands()[a[i]] == after.commands()[b[j]] &&
           sameClip(beforeClips[a[i]], afterClips[b[j]]);
  };

  std::vector<Rect> changed;
  const auto lost = [&](std::size_t i) { changed.push_back(beforePrints[a[i]].box); };
  const auto added = [&](std::size_t j) { changed.push_back(afterPrints[b[j]].box); };
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (same(i, j)) {
      ++i, ++j;
      continue;
    }
    // The nearest pairing again: after commands put in, or after commands taken out.
    std::size_t in = 0, out = 0;
    for (std::size_t k = 1; k <= kLookAhead && j + k < b.size(); ++k) {
      if (same(i, j + k)) {
        in = k;
        break;
      }
    }
    for (std::size_t k = 1; k <= kLookAhead && i + k < a.size(); ++k) {
      if (same(i + k, j)) {
        out = k;
        break;
      }
    }
    // The shorter skip wins, and a tie counts as put in. From A B to B A both skips are 1: B is
    // added, A pairs, and the old B is lost at the tail.
    if (in > 0 && (out == 0 || in <= out)) {
      for (; in > 0; --in) added(j++);
    } else if (out > 0) {
      for (; out > 0; --out) lost(i++);
    } else {
      lost(i++);
      added(j++);
    }
  }
  for (; i < a.size(); ++i) lost(i);
  for (; j < b.size(); ++j) added(j);
  return merged(std::move(changed), screen);
}

std::vector<Rect> merged(std::vector<Rect> rects, const Rect& screen) {
  rects.erase(std::remove_if(rects.begin(), rects.end(), [](const Rect& r) { return r.empty(); }),
              rects.end());
  // A grown rectangle may now overlap one it was compared with before, so passes repeat until none
  // joins. Each join removes a rectangle, so this ends.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      for (std::size_t j = i + 1; j < rects.size();) {
        const Rect both = rects[i].united(rects[j]);
        const bool cheap =
            area(both) <= kJoinSlack * (area(rects[i]) + area(rects[j])) + kJoinPixels;
        if (rects[i].overlaps(rects[j]) || cheap) {
          rects[i] = both;
          rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        } else {
          ++j;
        }
      }
    }
  }
  double total = 0;
  // The rectangles are disjoint by now, so their areas can simply be summed.
  for (Rect& r : rects) {
    r = r.intersected(screen);
    total += area(r);
  }
  rects.erase(std::remove_if(rects.begin(), rects.end(), [](const Rect& r) { return r.empty(); }),
              rects.end());
  if (2 * total > area(screen)) return {screen};
  return rects;
}

}  // namespace varnholt::stage
