// The small records through which the hub keeps a battle's registries.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/clip.h"

namespace varnholt {

enum class GameStatus { running, paused };
enum class GameType { none, newGame, continueGame };  // "", "new game", "continue game"

// A battle prompt as the hub records it; the list only grows during a battle.
struct promptRecord {
  stage::ClipPtr name;  // the prompt clip
  std::string type;     // "buildBlueTower1", "goLumber1", ..., "worker death"
  std::string status;   // "active", "running" or "dead"
};

// A registered clip of the running battle; `id` is always "alive".
template <class T>
struct clipEntry {
  std::shared_ptr<T> name;
  std::string id = "alive";
};

}  // namespace varnholt
