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

const char* facingName(Facing f) {
  static const char* const names[] = {"S", "SW", "W", "NW", "N", "NE", "E", "SE"};
  return names[bodyFrame(f) - 1];
}

std::string point(Point p) { return "[" + std::to_string(p.x) + ", " + std::to_string(p.y) + "]"; }

std::string keys(const Path& path) {
  std::string out = "[";
  for (const Key& k : path.keys) {
    if (out.size() > 1) out += ", ";
    out += "[" + std::to_string(k.frame) + ", " + std::to_string(k.at.x) + ", " +
           std::to_string(k.at.y);
    if (k.turn) out += std::string(", \"") + facingName(*k.turn) + "\"";
    out += "]";
  }
  return out + "]";
}

std::string frames(const std::vector<int>& played) {
  std::string out = "[";
  for (int f : played) out += (out.size() > 1 ? ", " : "") + std::to_string(f);
  return out + "]";
}

std::string route(const Route& r, int site) {
  std::vector<int> played;
  for (int f = 1; f <= r.path.frames(); ++f) played.push_back(f);
  std::string out = "\"" + std::string(r.name) + "\": {\"kind\": \"";
  out += r.kind == RouteKind::knight ? "knight" : "archer";
  out += std::string("\", \"side\": \"") + (r.side == Side::blue ? "blue" : "red") + "\"";
  if (site >= 0) out += ", \"site\": " + std::to_string(site);
  out += std::string(", \"spawn\": \"") + facingName(r.spawnFacing) + "\"";
  return out + ", \"keys\": " + keys(r.path) + ", \"played\": " + frames(played) + "}";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && !std::freopen(argv[1], "w", stdout)) {
    std::perror(argv[1]);
    return 1;
  }
  std::printf("[\n");
  for (int n = 1; n <= kLevelCount; ++n) {
    const Level& l = level(n);
    std::string out = "{\"level\": " + std::to_string(n);
    out += ", \"redCastle\": " + point(l.redCastle) + ", \"redBar\": " + point(l.redBar);
    out += ", \"blueCastle\": " + point(l.blueCastle) + ", \"blueBar\": " + point(l.blueBar);
    out += ", \"sites\": [";
    std::string towers = "[";
    for (std::size_t i = 0; i < l.sites.size(); ++i) {
      const TowerSite& s = l.sites[i];
      out += std::string(i ? ", " : "") + "{\"at\": " + point(s.at) + ", \"bar\": " + point(s.bar) +
             ", \"placer\": \"" + std::string(s.placer) + "\"}";
      towers += (i ? ", " : "") + point(s.at);
    }
    out += "], \"towers\": " + towers + "]";
    out += ", \"lumberSpots\": [";
    for (std::size_t i = 0; i < l.lumberSpots.size(); ++i) {
      out += (i ? ", " : "") + point(l.lumberSpots[i].pile);
    }
    const WorkerRoute& w = *l.worker;
    out += "], \"chopSpots\": [";
    for (std::size_t i = 0; i < w.chopSpots.size(); ++i) {
      out += (i ? ", " : "") + point(w.chopSpots[i]);
    }
    out += "], \"routeStart\": " + point(w.routeStart);
    if (w.jump) {
      out += ", \"jump\": [" + std::to_string(w.jump->frame) + ", " +
             std::to_string(w.labelFrame(w.jump->to)) + "]";
    }
    out += ", \"routes\": {";
    bool first = true;
    for (const Route* r : {l.blueKnight, l.redKnight}) {
      out += (first ? "" : ", ") + route(*r, -1);
      first = false;
    }
    for (std::size_t i = 0; i < l.sites.size(); ++i) {
      out += ", " + route(*l.sites[i].blueRoute, static_cast<int>(i));
      out += ", " + route(*l.sites[i].redRoute, static_cast<int>(i));
    }
    for (const Errand& e : w.errands) {
      out += ", \"errand" + std::to_string(e.spot) + "\": {\"kind\": \"errand\", \"keys\": ";
      out += keys(w.path) + ", \"played\": " + frames(w.playedFrames(e)) + "}";
    }
    out += "}}";
    std::printf("%s%s\n", out.c_str(), n < kLevelCount ? "," : "");
  }
  std::printf("]\n");
}
