// The campaign: every level at every difficulty, played over many seeds by a
// player who taps at most twice a second, on the real game with no window and
// no sound. Each battle is its own launch: the save record that it continues
// holds the shop of its difficulty (empty on normal, every row at level 3 on
// hard, bought out on mayhem), a medal on every level before it at its
// difficulty and the harder difficulties unlocked; the player picks the level
// and the difficulty on the map, starts the battle from the player screen and
// plays it to its end or to twenty minutes.
//
//   varnholt-campaign [--seeds N] [--first SEED] [--players idle,builder,gold]
//                     [--difficulties normal,hard,mayhem] [--levels 1-10]
//                     [--order UPGRADE,...] [--sites SITE,...] [--threads N]
//                     [--each yes]
//
// A block of lines a player, one line a battle:
//   level difficulty wins golds tries seconds
// where seconds is the mean length of its battles in game time. --order gives
// the builder a build order of upgrades (gathering, unitProduction,
// towerHealth, unitHealth, knightSpeed, archerSpeed, knightDamage,
// archerDamage), each up to a level with a colon (gathering:2), and --sites
// the tower sites he rebuilds first (2,1); without them he buys the cheapest
// that the lumber pays for and rebuilds the ruin nearest his worker. The gold
// player is the builder with each battle's own plan from the table below.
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
  bool planned;    // the builder plays the battle's own plan below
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

// A build order and the tower sites to take first, as --order and --sites
// take them: the plan by which a battle is won within the gold medal's three
// minutes, found by playing it over many seeds.
struct Plan {
  const char* order;
  const char* sites;
};
// clang-format off
const Plan kPlans[3][10] = {
    // normal: the plain builder wins them all with gold, but level 4
    {{"", ""}, {"", ""}, {"", ""},
     {"archerSpeed,archerDamage,knightSpeed,unitHealth:2,gathering:1", "1,2"},
     {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}},
    // hard
    {{"", ""}, {"", ""},
     {"unitHealth:1,archerDamage:1,unitProduction,towerHealth:2,unitHealth,archerDamage", ""},
     {"unitProduction:2,towerHealth:1,archerDamage:2,unitHealth:1,towerHealth,unitProduction:3,"
      "gathering:2,archerSpeed:1", "2,1"},
     {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}},
    // mayhem: on levels 3 and 4 we build the site by the red castle and red takes
    // the one by ours; the towers' archers then shoot at the castles from their
    // doors, and the first castle down decides the battle
    {{"", ""}, {"", ""},
     {"unitProduction:1,archerDamage:1,archerSpeed:1,archerDamage:2,archerSpeed:2,gathering:1,"
      "towerHealth:2,unitProduction:2,knightSpeed:1,knightDamage:1", "1"},
     {"unitProduction:1,archerDamage:1,archerSpeed:1,towerHealth:1,knightDamage:1,archerSpeed:2,"
      "towerHealth:2", "1"},
     {"", ""},
     {"towerHealth:1,archerDamage:2,archerSpeed:1,knightSpeed:1,unitProduction,gathering:1,"
      "archerDamage:3,knightSpeed:2,archerDamage:4,knightDamage", "2,1"},
     {"unitHealth:1,archerDamage:2,unitProduction:2,archerDamage:3,knightDamage:1,towerHealth,"
      "archerDamage", "3,1,2"},
     {"", "2"}, {"", ""},
     {"unitProduction:1,archerDamage:1,archerSpeed:2,archerDamage:2,towerHealth:2,knightDamage:1,"
      "archerDamage:3,knightDamage,gathering,towerHealth", "3,2,1"}},
};
// clang-format on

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

std::vector<std::string> split(const std::string& list) {
  std::vector<std::string> parts;
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

// "gathering:2,unitProduction,...": each upgrade up to its level, 5 when none is given.
std::vector<player::Step> parseOrder(const std::string& list) {
  static const char* const kNames[] = {"gathering",    "unitProduction", "towerHealth",
                                       "unitHealth",   "knightSpeed",    "archerSpeed",
                                       "knightDamage", "archerDamage"};
  std::vector<player::Step> order;
  for (const std::string& entry : split(list)) {
    const auto colon = entry.find(':');
    const std::string name = entry.substr(0, colon);
    const int upTo = colon == std::string::npos ? 5 : std::atoi(entry.substr(colon + 1).c_str());
    for (int u = 0; u < player::kUpgradeCount; ++u) {
      if (name == kNames[u]) order.push_back({static_cast<player::Upgrade>(u), upTo});
    }
  }
  return order;
}

std::vector<int> parseSites(const std::string& list) {
  std::vector<int> sites;
  for (const std::string& site : split(list)) sites.push_back(std::atoi(site.c_str()));
  return sites;
}

std::vector<player::Step> buildOrder;
std::vector<int> sitePlan;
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
  if (job.planned) {
    const Plan& plan = kPlans[job.difficulty][job.level];
    player.setBuildOrder(parseOrder(plan.order));
    player.setSitePlan(parseSites(plan.sites));
  } else {
    player.setBuildOrder(buildOrder);
    player.setSitePlan(sitePlan);
  }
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

int run(int argc, char** argv) {
  int seeds = 40;
  std::uint64_t first = 1;
  // A player, and whether he plays each battle's own plan.
  std::vector<std::pair<Style, bool>> styles{
      {Style::idle, false}, {Style::builder, false}, {Style::builder, true}};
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
        if (name == "idle") styles.push_back({Style::idle, false});
        if (name == "errands") styles.push_back({Style::errandRunner, false});
        if (name == "builder") styles.push_back({Style::builder, false});
        if (name == "gold") styles.push_back({Style::builder, true});
      }
    } else if (option == "--order") {
      buildOrder = parseOrder(value);
    } else if (option == "--sites") {
      sitePlan = parseSites(value);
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
  for (const auto& [style, planned] : styles) {
    for (int d : difficulties) {
      for (int level = fromLevel - 1; level < toLevel; ++level) {
        for (int s = 0; s < seeds; ++s) jobs.push_back({style, planned, d, level, first + s});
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
    if (i == 0 || jobs[i - 1].style != job.style || jobs[i - 1].planned != job.planned) {
      std::printf("# player %s\n", job.planned ? "gold" : styleName(job.style));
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
