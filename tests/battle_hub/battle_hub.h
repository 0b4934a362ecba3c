// A scene for the hub's side of a battle: the real game on fake platform
// parts, brought to the player screen by taps and from there into a level.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "battlefield/battlefield.h"
#include "battlefield/pickup.h"
#include "hub/battle_clips.h"
#include "hub/player_screen.h"
#include "structures/tower_holder.h"
#include "structures/trebuchet.h"
#include "structures/upgrade_window.h"
#include "support/front_end.h"
#include "troops/worker.h"

namespace varnholt::testing {

class BattleHub : public FrontEnd {
 protected:
  // A new game with the tutorial declined: the player screen is shown, and
  // what lives there is counted.
  void SetUp() override {
    toPlayerScreen();
    ASSERT_EQ(host().playerScreenClassArray.size(), 1u);
    frames(2);
    screenClips = game.stage().liveClips();
    screenHooks = game.stage().liveHooks();
    takeSounds();
  }

  // "Next Battle" on the player screen: the level of currentLevel is entered.
  void enterLevel(int level = 0) {
    hub().currentLevel = level;
    tap(*host().playerScreenClassArray.at(0)->testRestart);
  }
  // The tap on the route overlay.
  void startBattle() { tap(*hub().level4RouteArray.at(0)->invBg); }
  void pause() { tap(*hub().testPause); }
  menupopup& popup() { return *hub().popupArray4.at(0); }

  Battlefield& units() { return *hub().units; }
  Worker& worker() { return *units().worker; }
  gameslider& slider() { return *hub().sliderArray.at(0).name; }
  void run(const std::function<void()>& code) { game.stage().run(code); }
  void setLumber(double lumber) {
    run([&] {
      units().lumberTextCounter = lumber;
      units().lumberUpdater();
    });
  }

  // The spawner is made to place a broken trebuchet at lumber spot 1 on the
  // next running frame.
  Pickup& spawnTrebuchet(int spot = 1) {
    units().spawnerType = 1;
    units().lumberPosition = spot;
    units().lumberTimer = 1;
    units().lumberTicker = 0;
    const std::size_t before = units().lumberArray.size();
    frames(1);
    EXPECT_EQ(units().lumberArray.size(), before + 1) << "the spawner placed the trebuchet";
    return *units().lumberArray.back().name;
  }

  // The spawner is made to place a pile, or a broken trebuchet, at a lumber
  // spot on the next running frame; the spot is then marked free again, so
  // that another can follow it there.
  Pickup& spawnOnFreeSpot(int spot, bool trebuchet) {
    units().spawnerType = trebuchet ? 1 : 2;
    units().lumberPosition = spot;
    units().lumberTimer = 1;
    units().lumberTicker = 0;
    (spot == 1 ? units().lumber1Up : units().lumber2Up) = 0;
    const std::size_t before = units().lumberArray.size();
    frames(1);
    EXPECT_EQ(units().lumberArray.size(), before + 1) << "nothing spawned at spot " << spot;
    (spot == 1 ? units().lumber1Up : units().lumber2Up) = 0;
    return *units().lumberArray.back().name;
  }

  int count(Sound sound, const std::vector<Sound>& sounds) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound));
  }
  int countLoops(Sound sound) {
    int n = 0;
    for (const auto& played : fake.audio.played) n += played.sound == sound && played.looped;
    return n;
  }
  bool stopped(Audio::Channel channel) {
    const auto& s = fake.audio.stopped;
    return std::find(s.begin(), s.end(), channel) != s.end();
  }

  double& lifetime(Counter c) { return hub().achievementCatcher[static_cast<int>(c)].number; }
  double& battle(Counter c) { return hub().level4Catcher[static_cast<int>(c)].number; }

  int screenClips = 0;
  int screenHooks = 0;
};

}  // namespace varnholt::testing
