#include "screens/tutorial.h"

#include <algorithm>
#include <array>
#include <vector>

#include "hub/hub.h"
#include "hub/progress.h"
#include "hub/prompt_window.h"
#include "hub/save_record.h"
#include "hub/screen_host.h"
#include "levels/boxes.h"
#include "levels/levels.h"
#include "screens/shop.h"
#include "stage/stage.h"
#include "structures/trebuchet.h"
#include "structures/upgrade_prices.h"
#include "troops/body.h"

namespace varnholt {

using stage::Event;

namespace {

// The offer's window stands at the host's origin: the screen's own (61, 0).
constexpr Point kPromptPlace{61, 0};
constexpr int kOfferFrame = 4;  // the prompt window's tutorial question

constexpr std::array<std::string_view, tutorialMain_426::kPages> kPageTexts{
    // 1
    "Welcome to Varnholt! The next few pages show you how to play, one tap at a time.",
    // 2
    "You rule the blue kingdom. Your task is to conquer the red kingdoms of the land, "
    "one by one.",
    // 3
    "Your worker cuts wood, and the wood turns into lumber for upgrades and for repairs. If your "
    "worker dies, the lumber stops.",
    // 4
    "Your lumber count is right beside the pause button. Spend it well: any lumber left over when "
    "a battle ends is lost.",
    // 5
    "To spend your lumber on upgrades, press a structure of your own.",
    // 6
    "Press your castle or one of your towers and its upgrade window opens.",
    // 7
    "The upgrade windows let you speed up your worker, fortify your castle and your towers, and "
    "make all your soldiers stronger.",
    // 8
    "Your soldiers turn out on their own: castles send out knights, and each tower sends out "
    "archers.",
    // 9
    "The gold bar under a structure's health bar shows how far along its next soldier is.",
    // 10
    "A ruined tower must be rebuilt before you can upgrade it. As soon as it stands again, it "
    "sends out archers by itself.",
    // 11
    "Don't wait too long to rebuild a tower, or the red kingdom may take it first!",
    // 12
    "Lumber piles turn up here and there. Send your worker to collect one, but beware of the enemy "
    "on the way.",
    // 13
    "Now and then a broken trebuchet shows up instead. Send your worker to repair it, and it fires "
    "a single shot that badly damages an enemy structure.",
    // 14
    "Your soldiers batter the red castle's health bar down to nothing, and the battle is won.",
    // 15
    "After each battle you go back to the player screen, where you buy upgrades and check how far "
    "you have come.",
    // 16
    "The map shows how far you have come, lets you choose another level, and tells you how hard "
    "its battle will be.",
    // 17
    "The shop button brings you into the shop. There your gold buys upgrades that last.",
    // 18
    "The achievements button shows the list of tasks that earn you extra gold.",
    // 19
    "When you are ready, press the Next Battle button to lead your army into battle.",
    // 20
    "That is all you need to know. Varnholt now awaits its new ruler: enjoy the game!",
};

// --- What the pictures show -----------------------------------------------------------

// The battlefield that the pages look into: the second, with its one tower
// site between the castles and its one lumber spot.
constexpr int kFieldLevel = 2;
// The battlefield whose lumber spot the trebuchet's page looks at.
constexpr int kTrebuchetLevel = 5;

// Facings in the body clip's order, 0 to 7 from the south clockwise.
constexpr int kSouthWest = 1;
constexpr int kNorthWest = 3;
constexpr int kNorthEast = 5;
constexpr int kSouthEast = 7;
constexpr int kWest = 2;
constexpr int kEast = 6;
// The pose of the chop in which the axe strikes.
constexpr int kAxeFalls = 5;
// How many frames of his errand the worker is short of the pile on its page.
constexpr int kNearThePile = 62;
// The pose of his mending in which the hammer is raised over the work.
constexpr int kHammerRaised = 1;
// The frame of his road on which a red knight draws near the pile, clear of
// the stakes by the road.
constexpr int kLurking = 122;

// A figure of `figure` whose body clip stands at `place`, doing `action`.
library::TutorialFigure figureAt(library::Figure figure, library::Action action, int facing,
                                 int pose, Point place) {
  library::TutorialFigure unit;
  unit.figure = figure;
  unit.action = action;
  unit.facing = facing;
  unit.pose = pose;
  unit.feet = {place.x + library::kFigureAnchor.x, place.y + library::kFigureAnchor.y};
  const bool red = figure == library::Figure::knightRed || figure == library::Figure::archerRed;
  const Point bar = red ? Body::kRedCreepBarAt : Body::kCreepBarAt;
  unit.hasBar = true;
  unit.barLook = red ? library::Bar::unitRed : library::Bar::unitBlue;
  unit.bar = {place.x + bar.x, place.y + bar.y};
  return unit;
}

// Where a route's unit stands on a frame of its walk, facing as it walks there.
library::TutorialFigure walker(library::Figure figure, const levels::Route& route, int frame,
                               int pose) {
  const int facing = levels::bodyFrame(route.facingAt(frame)) - 1;
  return figureAt(figure, library::Action::walk, facing, pose, route.path.at(frame));
}

library::TutorialFacts gatherFacts() {
  using library::Action;
  using library::Figure;
  const levels::Level& level = levels::level(kFieldLevel);
  library::TutorialFacts facts;
  library::TutorialField& field = facts.field;
  field.level = kFieldLevel - 1;
  field.blueCastle = level.blueCastle;
  field.redCastle = level.redCastle;
  // Over each castle its bars lie on their plate across its roofs, at the
  // height the first battlefield gives them, and centred on it, a little right
  // of where that battlefield has them.
  constexpr double kToTheMiddle = 8;
  const levels::Level& first = levels::level(1);
  const Point over{first.blueBar.x - first.blueCastle.x + kToTheMiddle,
                   first.blueBar.y - first.blueCastle.y};
  field.blueBar = {field.blueCastle.x + over.x, field.blueCastle.y + over.y};
  field.redBar = {field.redCastle.x + over.x, field.redCastle.y + over.y};
  const levels::TowerSite& site = level.sites.front();
  field.site = site.at;
  field.siteBar = site.bar;
  // The pile and the trebuchet stand where the battle draws them, each at its
  // own foot within the spot.
  const Point spotAt = level.lumberSpots.front().pile;
  constexpr Rect kPile = levels::boxes::kPickup;
  field.pile = {spotAt.x + kPile.x + kPile.w / 2, spotAt.y + kPile.y + kPile.h};
  const levels::WorkerRoute& worker = *level.worker;
  // At his first tree, his axe coming down on it. He faces the way he walked
  // there from his other spot, the diagonal of the battle's walk, and the
  // ground grows the tree ahead of him.
  const Point spot = worker.chopSpots.front();
  const Point from = worker.chopSpots.size() > 1 ? worker.chopSpots[1] : worker.routeStart;
  const int chopFacing = spot.x > from.x ? (spot.y > from.y ? kSouthEast : kNorthEast)
                                         : (spot.y > from.y ? kSouthWest : kNorthWest);
  field.chopping = figureAt(Figure::worker, Action::attack, chopFacing, kAxeFalls, spot);
  // The worker's errand to the pile, out and back.
  const levels::Route errands{"", levels::RouteKind::worker, levels::Side::blue, worker.entryFacing,
                              worker.path};
  const levels::Errand& errand = worker.errands.front();
  field.errand = walker(Figure::worker, errands, errand.turnBack - kNearThePile, 3);
  // Where his road bends he is about to turn to the pile: he looks across at
  // it, seen from the side, and not up the road with his back to it.
  const Point toPile{field.pile.x - field.errand.feet.x, field.pile.y - field.errand.feet.y};
  field.errand.facing = toPile.x < 0 ? kWest : kEast;
  // A trebuchet is shown on the lumber spot of a battlefield where it stands
  // on open grass by the road: there the worker hammers at it, his work bar
  // over his head, and from there it throws at that field's red castle.
  const levels::Level& spotLevel = levels::level(kTrebuchetLevel);
  field.spotLevel = kTrebuchetLevel - 1;
  const Point machineAt = spotLevel.lumberSpots.front().pile;
  field.trebuchet = {machineAt.x + Trebuchet::kAnchor.x, machineAt.y + Trebuchet::kAnchor.y};
  field.spotRedCastle = spotLevel.redCastle;
  field.spotRedBar = {spotLevel.redCastle.x + over.x, spotLevel.redCastle.y + over.y};
  const levels::WorkerRoute& mender = *spotLevel.worker;
  const levels::Route mending{"", levels::RouteKind::worker, levels::Side::blue, mender.entryFacing,
                              mender.path};
  const int atWork = mender.errands.front().turnBack;
  const Point atTheSpot = mending.path.at(atWork);
  field.mending = walker(Figure::worker, mending, atWork, 0);
  // Seen from the side, towards the machine, the hammer shows over it.
  field.mending.action = Action::repair;
  field.mending.facing = field.trebuchet.x < atTheSpot.x ? kWest : kEast;
  field.mending.pose = kHammerRaised;
  field.mendingBar = {atTheSpot.x + Body::kBuildBarAt.x, atTheSpot.y + Body::kBuildBarAt.y};
  // Knights a good way apart on their road, each his own figure.
  for (const int frame : {44, 90, 136}) {
    field.blueKnights.push_back(walker(Figure::knightBlue, *level.blueKnight, frame, frame % 8));
  }
  for (const int frame : {40, 90, 125}) {
    field.redKnights.push_back(walker(Figure::knightRed, *level.redKnight, frame, frame % 8));
  }
  // On the red road, on its way to the pile.
  field.lurking = walker(Figure::knightRed, *level.redKnight, kLurking, 2);
  for (const int frame : {6, 38}) {
    field.archers.push_back(walker(Figure::archerBlue, *site.blueRoute, frame, frame % 8));
  }
  // At the red castle's gate, at the end of the blue knights' road.
  const levels::Route& road = *level.blueKnight;
  const int end = road.path.frames();
  for (const int back : {30, 70, 110}) {
    library::TutorialFigure unit = walker(Figure::knightBlue, road, end - back, 0);
    unit.action = Action::attack;
    unit.pose = 3 + back / 17;
    facts.field.assault.push_back(unit);
  }

  facts.lumber = upgradeCost(library::UpgradeKind::gathering, 1, 1);
  for (int kind = 0; kind < 8; ++kind) {
    facts.upgradePrices[static_cast<std::size_t>(kind)] =
        upgradeCost(static_cast<library::UpgradeKind>(kind), 1, 1);
  }
  // In the shop, the first row bought once and gold left for more.
  facts.shopPrices.fill(kShopPrices.front());
  facts.shopLevels.front() = 1;
  facts.shopPrices.front() = kShopPrices[1];
  facts.shopGold = kShopPrices[1] + kShopPrices.front();
  facts.gold = saveRecord{}.money;
  facts.achievements = kAchievementCount;
  // A new player's list: the first goal of each of the first kinds.
  std::vector<Counter> seen;
  for (const achievementRecord& record : freshAchievements()) {
    if (facts.goals.size() == 4) break;
    if (std::find(seen.begin(), seen.end(), record.type) != seen.end()) continue;
    seen.push_back(record.type);
    facts.goals.push_back({record.name, 0, record.number, record.award, false});
  }
  return facts;
}

}  // namespace

// --- The screen ---------------------------------------------------------------------

tutorialClass::tutorialClass(stage::Stage& stage, menu_2& host) : Clip(stage), host_(host) {
  name = "tutorialClass";
  library::dressTutorial(*this);
  place<tutorialMain_426>(pages, library::kTutorialPagesFrame, library::kTutorialPagesFrame,
                          [this] {
                            auto made = this->stage().make<tutorialMain_426>(host_);
                            made->x = library::kTutorialPagesAt.x;
                            made->y = library::kTutorialPagesAt.y;
                            return made;
                          });
  // The offer is already open when this runs: it stays as it is.
  script(library::kTutorialOfferFrame, [this] { stop(); });
}

void tutorialClass::mainClassFunc() {
  auto window = stage().make<promptWindow>(host_.hub());
  window->gotoAndStop(kOfferFrame);
  window->type = "tutorial";
  promptArray.push_back(window);
  promptWindow& offer = *window;
  window->hook(Event::added, "tutFunc", [this, &offer] { offer.tutFunc(*this); });
  window->x = kPromptPlace.x;
  window->y = kPromptPlace.y;
  addChild(window);
  window->unhook(Event::added, "tutFunc");
}

void tutorialClass::goingToTutorial() {
  removePrompt();
  gotoAndStop(library::kTutorialPagesFrame);
}

void tutorialClass::skippingTutorial() {
  removePrompt();
  host_.removeTutorialClass();
}

void tutorialClass::removePrompt() {
  const std::shared_ptr<promptWindow> window = promptArray.front();
  while (window->numChildren() > 0) window->removeChildAt(0);
  removeChild(*window);
  promptArray.erase(promptArray.begin());
  host_.hub().playSound(Sound::buttonpress);
}

// --- The pages ----------------------------------------------------------------------

std::string_view tutorialMain_426::pageText(int page) {
  return kPageTexts.at(static_cast<std::size_t>(page - 1));
}

tutorialMain_426::tutorialMain_426(stage::Stage& stage, menu_2& host) : Clip(stage), host_(host) {
  name = "tutorialMain";
  library::dressTutorialPages(*this, *this, gatherFacts());
  place<tutorialSlider_428>(picture, library::kTutorialSliderPage, library::kTutorialSliderPage,
                            [this] {
                              auto made = this->stage().make<tutorialSlider_428>();
                              const Point at = library::tutorialSliderAt();
                              made->x = at.x;
                              made->y = at.y;
                              made->scaleX = made->scaleY = library::tutorialSliderScale();
                              return made;
                            });
  script(1, [this] {
    stop();
    mainFunc();
  });
  for (int page = 2; page <= kPages; ++page) {
    script(page, [this, page] {
      frameText = std::string(pageText(page));
      updateText();
    });
  }
}

void tutorialMain_426::mainFunc() {
  frameText = std::string(pageText(1));
  invisBg->hook(Event::press, "goNext", [this] { goNext(); });
  updateText();
}

// Every page turn clicks, the last one too; it does not ask the sound switch.
void tutorialMain_426::goNext() {
  host_.hub().platform().audio.play(Sound::buttonpress);
  if (currentFrame() == kPages) {
    invisBg->unhook(Event::press, "goNext");
    host_.removeTutorialClass();
  } else {
    gotoAndStop(currentFrame() + 1);
  }
}

void tutorialMain_426::updateText() {
  tutText->setText(frameText);
  tutTextShadow->setText(tutText->text());
}

// --- The strength bar ---------------------------------------------------------------

tutorialSlider_428::tutorialSlider_428(stage::Stage& stage) : Clip(stage) {
  name = "tutorialSlider";
  library::dressTutorialSlider(*this, *this);
  script(1, [this] {
    stop();
    slider->gotoAndStop(kEvenFrame);
  });
}

}  // namespace varnholt
