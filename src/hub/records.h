// The small records through which the hub keeps a battle's registries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace varnholt {

class promptWindow;

enum class GameStatus { running, paused };
enum class GameType { none, newGame, continueGame };  // "", "new game", "continue game"

// A battle prompt as the hub records it; the list only grows during a battle.
// `name` is the clip the row stands for: the prompt window, or in the row of
// the worker-died notice that notice. `window` is the same prompt window,
// typed, for whoever closes it (null in the notice's row).
struct promptRecord {
  stage::ClipPtr name;
  std::string type;    // "buildBlueTower1", "goLumber1", ..., "worker death"
  std::string status;  // "active", "running" or "dead"
  std::shared_ptr<promptWindow> window;
};

// A registered clip of the running battle; `id` is always "alive".
template <class T>
struct clipEntry {
  std::shared_ptr<T> name;
  std::string id = "alive";
};

}  // namespace varnholt
