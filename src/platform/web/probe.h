// The page's test hooks: what is on the screen and where a player's next tap
// would go, in device pixels, so that a browser test can play the real page
// by touches. They only look; the touches go through the page like any other.
#pragma once

#include <string>
#include <string_view>

namespace varnholt {
class Game;
}

namespace varnholt::web {

// Answers one question as a line of JSON:
//   "state"        {"screen": ..., "money": ..., "end": ..., "listY": ...}
//   "tap NAME"     {"x": ..., "y": ...} the middle of that button, or {"none": why}
//                  NAME: newgame continue tutorialYes tutorialPage nextBattle
//                  overlay endExit achievements achievementsBack
//   "battle"       the next tap of a player who builds, or {"wait": 1}
//   "listHandle"   where a drag of the achievements list starts
std::string probe(Game& game, double pixelWidth, double pixelHeight, std::string_view question);

}  // namespace varnholt::web
