// The campaign: every level at every difficulty, played over many seeds by a
// player who taps at most twice a second, on the real game with no window and
// no sound. Each battle is its own launch: the save record that it continues
// holds the shop of its difficulty (empty on normal, every row at level 3 on
// hard, bought out on mayhem), a medal on every level before it at its
// difficulty and the harder difficulties unlocked; the player picks the level
// and the difficulty on the map, starts the battle from the player screen and
// plays it to its end or to twenty minutes.
//
//   varnholt-campaign [--seeds N] [--first SEED] [--players idle,builder]
//                     [--difficulties normal,hard,mayhem] [--levels 1-10]
//                     [--order UPGRADE,...] [--threads N] [--each yes]
//
// A block of lines a player, one line a battle:
//   level difficulty wins golds tries seconds
// where seconds is the mean length of its battles in game time. --order gives
// the builder a build order of upgrades (gathering, unitProduction,
// towerHealth, unitHealth, knightSpeed, archerSpeed, knightDamage,
// archerDamage); without it he buys the cheapest that the lumber pays for.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "hub/game.h"
#include "hub/progress.h"
#include "hub/save_record.h"
#include "player/player.h"
#include "player/quiet_platform.h"
#include "screens/shop.h"

namespace varnholt::campaign {
namespace {

using player::Style;

struct Job {
  Style style;
  int difficulty;  // 0 normal, 1 hard, 2 mayhem
  int level;       // 0 to 9
  std::uint64_t seed;
};

struct Outcome {
  bool reached = false;  // the battle started
  player::Result result;
  int misses = 0;
  std::map<std::string, int> missed;
  bool tooFast = false;
};

const char* const kDifficulties[] = {"normal", "hard", "mayhem"};
const int kShopLevels[] = {0, 3, kShopMaxLevel};

const char* styleName(Style style) {
  switch (style) {
    case Style::idle:
      return "idle";
    case Style::errandRunner:
      return "errands";
    case Style::builder:
      return "builder";
  }
  return "?";
}

// The record that a battle's launch continues.
std::string recordFor(int difficulty, int level) {
  saveRecord record;
  record.levelInfoArray = freshLevels();
  record.achievementArray = freshAchievements();
  record.achievementCatcher = freshCounters();
  record.shopArray = freshShop();
  for (int i = 0; i < level; ++i) {
    levelRecord& row = record.levelInfoArray.at(static_cast<std::size_t>(i));
    row.normal = Medal::bronze;
    if (difficulty >= 1) row.hard = Medal::bronze;
    if (difficulty >= 2) row.mayhem = Medal::bronze;
  }
  for (counterRecord& counter : record.achievementCatcher) {
    if (counter.type == Counter::hardUnlocked && difficulty >= 1) counter.number = 1;
    if (counter.type == Counter::mayhemUnlocked && difficulty >= 2) counter.number = 1;
  }
  const int shopLevel = kShopLevels[difficulty];
  for (std::size_t row = 0; row < record.shopArray.size(); ++row) {
    record.shopArray[row].level = shopLevel;
    record.shopArray[row].modifier = shopModifier(static_cast<ShopItem>(row), shopLevel);
  }
  return encode(record);
}

std::vector<player::Step> buildOrder;
bool eachBattle = false;

Outcome play(const Job& job) {
  player::MemoryStorage storage;
  storage.records[std::string(SaveStore::kKey)] = recordFor(job.difficulty, job.level);
  player::QuietParts parts(storage, job.seed);
  Game game(parts.platform());
  game.resize(640, 480);
  game.start();
  game.activated();
  player::Player player(game, 640, 480);
  player.setBuildOrder(buildOrder);
  Outcome outcome;
  if (player.toPlayerScreen(true) && player.chooseOnMap(job.level, kDifficulties[job.difficulty]) &&
      player.startBattle()) {
    outcome.reached = true;
    outcome.result = player.playBattle(job.style);
  }
  for (const auto& [what, n] : player.misses) outcome.misses += n;
  outcome.missed = player.misses;
  outcome.tooFast =
      static_cast<long>(player.taps() - 1) * player::Player::kTapGap > game.stage().frameCount();
  return outcome;
}

std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> parts;
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

int run(int argc, char** argv) {
  int seeds = 40;
  std::uint64_t first = 1;
  std::vector<Style> styles{Style::idle, Style::builder};
  std::vector<int> difficulties{0, 1, 2};
  int fromLevel = 1;
  int toLevel = 10;
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    const std::string value = argv[i + 1];
    if (option == "--each") {
      eachBattle = value == "yes";
    } else if (option == "--seeds") {
      seeds = std::atoi(value.c_str());
    } else if (option == "--first") {
      first = std::strtoull(value.c_str(), nullptr, 10);
    } else if (option == "--threads") {
      threads = std::max(1, std::atoi(value.c_str()));
    } else if (option == "--levels") {
      const auto dash = value.find('-');
      fromLevel = std::atoi(value.substr(0, dash).c_str());
      toLevel = dash == std::string::npos ? fromLevel : std::atoi(value.substr(dash + 1).c_str());
    } else if (option == "--players") {
      styles.clear();
      for (const std::string& name : split(value)) {
        if (name == "idle") styles.push_back(Style::idle);
        if (name == "errands") styles.push_back(Style::errandRunner);
        if (name == "builder") styles.push_back(Style::builder);
      }
    } else if (option == "--order") {
      static const char* const kNames[] = {"gathering",    "unitProduction", "towerHealth",
                                           "unitHealth",   "knightSpeed",    "archerSpeed",
                                           "knightDamage", "archerDamage"};
      for (const std::string& entry : split(value)) {
        const auto colon = entry.find(':');
        const std::string name = entry.substr(0, colon);
        const int upTo =
            colon == std::string::npos ? 5 : std::atoi(entry.substr(colon + 1).c_str());
        for (int u = 0; u < player::kUpgradeCount; ++u) {
          if (name == kNames[u]) buildOrder.push_back({static_cast<player::Upgrade>(u), upTo});
        }
      }
    } else if (option == "--difficulties") {
      difficulties.clear();
      for (const std::string& name : split(value)) {
        for (int d = 0; d < 3; ++d) {
          if (name == kDifficulties[d]) difficulties.push_back(d);
        }
      }
    } else {
      std::fprintf(stderr, "varnholt-campaign: unknown option %s\n", option.c_str());
      return 2;
    }
  }
  if ((argc - 1) % 2 != 0 || seeds < 1 || fromLevel < 1 || toLevel > 10 || fromLevel > toLevel) {
    std::fprintf(stderr, "varnholt-campaign: bad arguments\n");
    return 2;
  }

  std::vector<Job> jobs;
  for (Style style : styles) {
    for (int d : difficulties) {
      for (int level = fromLevel - 1; level < toLevel; ++level) {
        for (int s = 0; s < seeds; ++s) jobs.push_back({style, d, level, first + s});
      }
    }
  }
  const auto start = std::chrono::steady_clock::now();
  std::vector<Outcome> outcomes(jobs.size());
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (int t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < jobs.size(); i = next++) outcomes[i] = play(jobs[i]);
    });
  }
  for (std::thread& worker : workers) worker.join();
  const double wall =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  int problems = 0;
  for (std::size_t i = 0; i < jobs.size(); i += static_cast<std::size_t>(seeds)) {
    const Job& job = jobs[i];
    if (i == 0 || jobs[i - 1].style != job.style) {
      std::printf("# player %s\n", styleName(job.style));
    }
    int wins = 0, golds = 0, unfinished = 0, unreached = 0, misses = 0, fast = 0;
    std::map<std::string, int> missed;
    double frames = 0;
    for (int s = 0; s < seeds; ++s) {
      const Outcome& o = outcomes[i + static_cast<std::size_t>(s)];
      if (eachBattle) {
        std::printf("#   seed %llu: %s, medal %d, %.0f s, worker lost at %ld\n",
                    static_cast<unsigned long long>(jobs[i + static_cast<std::size_t>(s)].seed),
                    !o.result.ended ? "unfinished"
                    : o.result.won  ? "victory"
                                    : "defeat",
                    static_cast<int>(o.result.medal),
                    static_cast<double>(o.result.frames) / Game::kFramesPerSecond,
                    o.result.workerLost / Game::kFramesPerSecond);
      }
      if (!o.reached) {
        ++unreached;
        continue;
      }
      wins += o.result.won;
      golds += o.result.medal == Medal::gold;
      unfinished += !o.result.ended;
      misses += o.misses;
      for (const auto& [what, n] : o.missed) missed[what] += n;
      fast += o.tooFast;
      frames += static_cast<double>(o.result.frames);
    }
    const int tries = seeds - unreached;
    std::printf("%d %s %d %d %d %.0f\n", job.level + 1, kDifficulties[job.difficulty], wins, golds,
                tries, tries ? frames / tries / Game::kFramesPerSecond : 0.0);
    if (unreached || unfinished || misses || fast) {
      std::printf("#   %d never started, %d ran out of time, %d taps missed, %d too fast\n",
                  unreached, unfinished, misses, fast);
      problems += unreached + fast;
      for (const auto& [what, n] : missed) std::printf("#   %d x %s\n", n, what.c_str());
    }
  }
  std::printf("# %zu battles in %.0f s on %d threads\n", jobs.size(), wall, threads);
  return problems == 0 ? 0 : 1;
}

}  // namespace
}  // namespace varnholt::campaign

int main(int argc, char** argv) { return varnholt::campaign::run(argc, argv); }
