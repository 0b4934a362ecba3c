// A scene for tests of the screens between battles: the real game on fake
// platform parts, driven by frames and taps only. The stage is 640 x 480
// device pixels, so stage and device coordinates agree.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "hub/game.h"
#include "hub/hub.h"
#include "hub/main_menu.h"
#include "hub/prompt_window.h"
#include "hub/root.h"
#include "hub/screen_host.h"
#include "screens/tutorial.h"
#include "support/fakes.h"

namespace varnholt::testing {

class FrontEnd : public ::testing::Test {
 protected:
  FrontEnd() {
    game.resize(640, 480);
    game.start();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) game.frame();
  }
  // Plays the intro to its end: the hub stands on frame 1 with the main menu.
  void skipIntro() { frames(139); }

  // From the launch through the main menu's choice (a new game, or continuing
  // the save) to the tutorial offer.
  void chooseOnMainMenu(bool continueSave = false) {
    skipIntro();
    frames(14);  // the menu's buttons drop in
    mainMenuIntroClip& buttons = *host().mainMenuClassArray.at(0)->introClip;
    tap(continueSave ? static_cast<stage::Clip&>(*buttons.continuegame)
                     : static_cast<stage::Clip&>(*buttons.newgame));
    frames(18);  // and leave
  }
  // The same, with the tutorial declined: the player screen is shown.
  void toPlayerScreen(bool continueSave = false) {
    chooseOnMainMenu(continueSave);
    tap(*host().tutorialClassArray.at(0)->promptArray.at(0)->cancel_btn);
  }

  game_mc_1& hub() { return *game.root().game_mc; }
  menu_2& host() { return *hub().menuClip; }

  // A tap in the middle of what a player sees of the clip. Fails the test if
  // something else would take it.
  void tap(stage::Clip& clip) {
    const Rect area = clip.bounds();
    const Point middle{area.x + area.w / 2, area.y + area.h / 2};
    ASSERT_EQ(game.stage().pressTarget(middle), &clip) << "the tap would not reach " << clip.name;
    tapAt(middle);
  }
  void tapAt(Point at) {
    game.pointerDown(at);
    game.pointerUp(at);
  }

  // The sounds played since the last call, one-shots and loops alike.
  std::vector<Sound> takeSounds() {
    std::vector<Sound> sounds;
    for (const auto& played : fake.audio.played) sounds.push_back(played.sound);
    fake.audio.played.clear();
    return sounds;
  }

  FakePlatform fake;
  Game game{fake.platform()};
};

}  // namespace varnholt::testing
