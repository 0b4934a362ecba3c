// Prints every level's data as JSON, for the drawing script and for the
// painters of the battle grounds and route overlays: the places of the
// castles, bars, tower sites, pickups and chop spots, and each route's keys
// with the frames that its path plays. With a file name it writes there.
#include <cstdio>
#include <string>
#include <vector>

#include "levels/levels.h"

namespace {

using namespace varnholt;
using namespace varnholt::levels;

// Joins the parts, appending each in turn.
template <class... Parts>
std::string cat(const Parts&... parts) {
  // The fold appends from left to right. Numbers must pass through std::to_string first, since +=
  // would take a bare int as a single character.
  std::string out;
  ((out += parts), ...);
  return out;
}

// bodyFrame() counts from 1, so one is taken off for the index: frame 1 gives S, frame 8 gives SE.
// A result outside 1 to 8 would read past the table.
const char* facingName(Facing f) {
  static const char* const names[] = {"S", "SW", "W", "NW", "N", "NE", "E", "SE"};
  return names[bodyFrame(f) - 1];
}

std::string point(Point p) { return cat("[", std::to_string(p.x), ", ", std::to_string(p.y), "]"); }

// Each key becomes [frame, x, y], with the facing as a fourth element only where the key has a
// turn, so a reader must accept both lengths.
std::string keys(const Path& path) {
  std::string out = "[";
  for (const Key& k : path.keys) {
    if (out.size() > 1) out += ", ";
    out += cat("[", std::to_string(k.frame), ", ", std::to_string(k.at.x), ", ",
               std::to_string(k.at.y));
    if (k.turn) out += cat(", \"", facingName(*k.turn), "\"");
    out += "]";
  }
  return out + "]";
}

std::string frames(const std::vector<int>& played) {
  std::string out = "[";
  for (int f : played) out += cat(out.size() > 1 ? ", " : "", std::to_string(f));
  return out + "]";
}

// A negative site leaves that field out, as for the two knights. The played list runs from 1 to
// the path's frame count, so a path of 3 frames gives [1, 2, 3].
std::string route(const Route& r, int site) {
  std::vector<int> played;
  for (int f = 1; f <= r.path.frames(); ++f) played.push_back(f);
  std::string out = cat("\"", r.name, "\": {\"kind\": \"");
  out += r.kind == RouteKind::knight ? "knight" : "archer";
  out += cat("\", \"side\": \"", r.side == Side::blue ? "blue" : "red", "\"");
  if (site >= 0) out += cat(", \"site\": ", std::to_string(site));
  out += cat(", \"spawn\": \"", facingName(r.spawnFacing), "\"");
  return cat(out, ", \"keys\": ", keys(r.path), ", \"played\": ", frames(played), "}");
}

}  // namespace

int main(int argc, char** argv) {
  // Reopening stdout sends every later printf to the file, while the error message still goes to
  // stderr.
  if (argc > 1 && !std::freopen(argv[1], "w", stdout)) {
    std::perror(argv[1]);
    return 1;
  }
  std::printf("[\n");
  for (int n = 1; n <= kLevelCount; ++n) {
    const Level& l = level(n);
    std::string out = cat("{\"level\": ", std::to_string(n));
    out += cat(", \"redCastle\": ", point(l.redCastle), ", \"redBar\": ", point(l.redBar));
    out += cat(", \"blueCastle\": ", point(l.blueCastle), ", \"blueBar\": ", point(l.blueBar));
    out += ", \"sites\": [";
    // Built aside in the same pass, because the sites array in out is still open.
    std::string towers = "[";
    for (std::size_t i = 0; i < l.sites.size(); ++i) {
      const TowerSite& s = l.sites[i];
      out += cat(i ? ", " : "", "{\"at\": ", point(s.at), ", \"bar\": ", point(s.bar),
                 ", \"placer\": \"", s.placer, "\"}");
      towers += cat(i ? ", " : "", point(s.at));
    }
    out += cat("], \"towers\": ", towers, "]");
    out += ", \"lumberSpots\": [";
    for (std::size_t i = 0; i < l.lumberSpots.size(); ++i) {
      out += cat(i ? ", " : "", point(l.lumberSpots[i].pile));
    }
    const WorkerRoute& w = *l.worker;
    out += "], \"chopSpots\": [";
    for (std::size_t i = 0; i < w.chopSpots.size(); ++i) {
      out += cat(i ? ", " : "", point(w.chopSpots[i]));
    }
    out += cat("], \"routeStart\": ", point(w.routeStart));
    if (w.jump) {
      out += cat(", \"jump\": [", std::to_string(w.jump->frame), ", ",
                 std::to_string(w.labelFrame(w.jump->to)), "]");
    }
    out += ", \"routes\": {";
    bool first = true;
    for (const Route* r : {l.blueKnight, l.redKnight}) {
      out += cat(first ? "" : ", ", route(*r, -1));
      first = false;
    }
    // The two knights are already written, so each entry here can begin with a comma. The index in
    // l.sites is the site number.
    for (std::size_t i = 0; i < l.sites.size(); ++i) {
      out += cat(", ", route(*l.sites[i].blueRoute, static_cast<int>(i)));
      out += cat(", ", route(*l.sites[i].redRoute, static_cast<int>(i)));
    }
    // Every errand repeats the keys of the one worker path; the played frames and the spot number
    // in the name set them apart, so spot 2 becomes errand2.
    for (const Errand& e : w.errands) {
      out += cat(", \"errand", std::to_string(e.spot), "\": {\"kind\": \"errand\", \"keys\": ");
      out += cat(keys(w.path), ", \"played\": ", frames(w.playedFrames(e)), "}");
    }
    out += "}}";
    std::printf("%s%s\n", out.c_str(), n < kLevelCount ? "," : "");
  }
  std::printf("]\n");
}
