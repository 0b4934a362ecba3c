/*
 * Runs the level map as one chain: work out which sites the medals open, draw them for the
 * difficulty in force, then place the marker and arm the open icons. Access is kept per site for
 * all three difficulties at once, while the hub's currentDifficulty decides which of the three is
 * shown. A change of difficulty therefore only redraws and re-arms; the medals are read again on
 * page entry alone. The difficulty menu is shared with the host, whose mapChildArray holds it
 * while it is open. Leaving the map unhooks everything before the host is told.
 */
#include "screens/map.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "hub/hub.h"
#include "hub/progress.h"
#include "hub/screen_host.h"
#include "library/places.h"
#include "stage/stage.h"

namespace varnholt {
namespace {

using stage::Event;

// The three difficulties, in the order of the menu and of the button's frames.
struct Difficulty {
  const char* word;  // the hub's currentDifficulty
  double multiplier;
  int buttonFrame;
  std::optional<Counter> unlockedBy;  // none: always choosable
};
// These are row indices into kDifficulties, so the constants and the rows must keep the same
// order.
constexpr int kNormal = 0;
constexpr int kHard = 1;
constexpr int kMayhem = 2;
const std::array<Difficulty, 3> kDifficulties{{
    {"normal", 0.8, 1, std::nullopt},
    {"hard", 2, 2, Counter::hardUnlocked},
    {"mayhem", 5, 3, Counter::mayhemUnlocked},
}};

// Matches the word exactly. An unknown word counts as normal, but the hub's own word is left as it
// is.
int difficultyIndex(const std::string& word) {
  for (int d = 0; d < static_cast<int>(kDifficulties.size()); ++d) {
    if (word == kDifficulties[static_cast<std::size_t>(d)].word) return d;
  }
  return kNormal;
}

// A medal child's frame: 1 an empty socket, then bronze, silver and gold.
int medalFrame(Medal medal) { return static_cast<int>(medal) + 1; }

Medal medalAt(const levelRecord& level, int difficulty) {
  switch (difficulty) {
    case kHard:
      return level.hard;
    case kMayhem:
      return level.mayhem;
    default:
      return level.normal;
  }
}

stage::Clip* medalChild(library::mapSite& icon, int difficulty) {
  switch (difficulty) {
    case kHard:
      return icon.hard;
    case kMayhem:
      return icon.mayhem;
    default:
      return icon.normal;
  }
}

// Returns a reference so that findActiveLevels can write the access through it.
mapClass::Access& accessOf(mapClass::levelIconRecord& entry, int difficulty) {
  switch (difficulty) {
    case kHard:
      return entry.hard;
    case kMayhem:
      return entry.mayhem;
    default:
      return entry.normal;
  }
}

// A difficulty with a counter is choosable once that counter is above 0; a counter whose row is
// not in the hub's table leaves it locked.
bool unlocked(const game_mc_1& hub, const Difficulty& difficulty) {
  if (!difficulty.unlockedBy) return true;
  const auto row = static_cast<std::size_t>(*difficulty.unlockedBy);
  return row < hub.achievementCatcher.size() && hub.achievementCatcher[row].number > 0;
}

}  // namespace

mapClass::mapClass(stage::Stage& stage, menu_2& host) : Clip(stage), host_(host) {
  name = "mapClass";
  library::dressMap(*this, *this);
}

void mapClass::mainClassFunc() {
  selectlevel->hook(Event::press, "mapGotoPlayerScreen", [this] { mapGotoPlayerScreen(); });
  // Level 1 is open at every difficulty; the others open as medals are won.
  const std::array<library::mapSite*, library::kMapSiteCount> icons{map1, map2, map3, map4, map5,
                                                                    map6, map7, map8, map9, map10};
  // Emptied first, so that a second run would not append the same icons again behind the first
  // ones.
  mapLevelIconArray.clear();
  for (library::mapSite* icon : icons) {
    // The list is empty only for the first icon, which starts open. findActiveLevels never writes
    // that entry, so this value lasts.
    const Access first = mapLevelIconArray.empty() ? Access::open : Access::closed;
    mapLevelIconArray.push_back(levelIconRecord{icon, first, first, first});
  }
  onPageEnter();
}

// The order matters: findActiveLevels sets the access that showActiveLevels and moveMarker read.
void mapClass::onPageEnter() {
  host_.updateMoneyCounter();
  findActiveLevels();
  difficultyButton->gotoAndStop(
      kDifficulties[static_cast<std::size_t>(difficultyIndex(host_.hub().currentDifficulty))]
          .buttonFrame);
  difficultyButton->hook(Event::press, "openDifficultyMenu", [this] { openDifficultyMenu(); });
  showActiveLevels();
  removeMarkerListeners();
  moveMarker();
}

// A site opens at a difficulty exactly when the site before it holds a medal at
// that same difficulty; the last site's medals open nothing.
void mapClass::findActiveLevels() {
  const std::vector<levelRecord>& levels = host_.hub().levelInfoArray;
  const int count = static_cast<int>(mapLevelIconArray.size());
  for (int i = 0; i < count; ++i) {
    for (int d = 0; d < static_cast<int>(kDifficulties.size()); ++d) {
      // A site without a record in the hub counts as having no medal, which also keeps the next
      // site closed.
      const Medal medal = i < static_cast<int>(levels.size())
                              ? medalAt(levels[static_cast<std::size_t>(i)], d)
                              : Medal::none;
      library::mapSite& icon = *mapLevelIconArray[static_cast<std::size_t>(i)].name;
      medalChild(icon, d)->gotoAndStop(medalFrame(medal));
      if (i + 1 < count) {
        // The result goes to the following entry. A hard medal at index 2, the third site, opens
        // index 3 at hard and leaves its normal and mayhem access alone.
        accessOf(mapLevelIconArray[static_cast<std::size_t>(i) + 1], d) =
            medal == Medal::none ? Access::closed : Access::open;
      }
    }
  }
}

void mapClass::showActiveLevels() {
  difficultyButton->gotoAndStop(
      kDifficulties[static_cast<std::size_t>(difficultyIndex(host_.hub().currentDifficulty))]
          .buttonFrame);
  for (const levelIconRecord& entry : mapLevelIconArray) {
    entry.name->gotoAndStop(accessAt(entry) == Access::open ? library::kSiteOpenFrame
                                                            : library::kSiteClosedFrame);
  }
}

void mapClass::moveMarker() {
  game_mc_1& hub = host_.hub();
  hub.playSound(Sound::buttonpress);
  const int count = static_cast<int>(mapLevelIconArray.size());
  int level = static_cast<int>(hub.currentLevel);
  const bool known = hub.currentLevel >= 0 && level < count;
  // The range is tested before the level is used as an index. A known but closed level gets the
  // marker briefly, and the fall-back below then moves it.
  if (known) placeMarkerOn(level);
  if (!known || accessAt(mapLevelIconArray[static_cast<std::size_t>(level)]) == Access::closed) {
    // The fall-back overwrites the choice. With index 4 chosen at normal and closed at hard,
    // switching to hard stores 0, and switching back to normal stays at 0.
    hub.currentLevel = 0;
    placeMarkerOn(0);
  }
  for (int i = 0; i < count; ++i) {
    const levelIconRecord& entry = mapLevelIconArray[static_cast<std::size_t>(i)];
    if (accessAt(entry) != Access::open) continue;
    // The index is captured by value, so each icon keeps its own level after the loop ends.
    entry.name->hook(Event::press, "markerMovement", [this, i] { markerMovement(i); });
  }
}

void mapClass::removeMarkerListeners() {
  // Which icons are armed is not recorded, so all are unhooked. Without this, a site open at the
  // old difficulty but closed at the new one would still answer a press.
  for (const levelIconRecord& entry : mapLevelIconArray) {
    entry.name->unhook(Event::press, "markerMovement");
  }
}

// The marker never travels: it stands on its site at once.
void mapClass::markerMovement(int level) {
  placeMarkerOn(level);
  // Access is not checked here; the rule holds because moveMarker arms open icons only.
  host_.hub().currentLevel = level;
}

void mapClass::openDifficultyMenu() {
  game_mc_1& hub = host_.hub();
  hub.playSound(Sound::buttonpress);
  auto menu = stage().make<library::difficultymenu>();
  menu->x = library::kDifficultyMenuPlace.x;
  menu->y = library::kDifficultyMenuPlace.y;
  library::difficultyButtons& buttons = *menu->buttons;
  library::difficultyImages& images = *menu->images;
  buttons.normal->hook(Event::press, "setDifficultyNormal", [this] { setDifficultyNormal(); });
  if (unlocked(hub, kDifficulties[kHard])) {
    images.hard->gotoAndStop(library::kChoosableFrame);
    buttons.hard->hook(Event::press, "setDifficultyHard", [this] { setDifficultyHard(); });
  } else {
    images.hard->gotoAndStop(library::kLockedFrame);
  }
  if (unlocked(hub, kDifficulties[kMayhem])) {
    images.mayhem->gotoAndStop(library::kChoosableFrame);
    buttons.mayhem->hook(Event::press, "setDifficultyMayhem", [this] { setDifficultyMayhem(); });
  } else {
    images.mayhem->gotoAndStop(library::kLockedFrame);
  }
  menu->invisBG->hook(Event::press, "removeDifficultyMenu", [this] { removeDifficultyMenu(); });
  // The frames count from 1 in table order: hard has index 1 and shows frame 2.
  menu->inForce->gotoAndStop(difficultyIndex(hub.currentDifficulty) + 1);
  // The weak pointer keeps the menu's own type for unhooking without owning it; the host's list
  // holds the owning pointer.
  openMenu_ = menu;
  host_.mapChildArray.push_back(menu);
  addChild(menu);
}

void mapClass::setDifficultyNormal() { setDifficulty(kNormal); }
void mapClass::setDifficultyHard() { setDifficulty(kHard); }
void mapClass::setDifficultyMayhem() { setDifficulty(kMayhem); }

// Choosing the difficulty already set does all the same: the click, the redraw
// and the fall-back of a level that is closed there.
void mapClass::setDifficulty(int row) {
  const Difficulty& difficulty = kDifficulties[static_cast<std::size_t>(row)];
  game_mc_1& hub = host_.hub();
  // Word and factor change together, and before the redraw, because accessAt reads the word. Row 1
  // stores "hard" and 2.
  hub.currentDifficulty = difficulty.word;
  hub.difficultyMultiplier = difficulty.multiplier;
  removeDifficultyMenu();
  showActiveLevels();
  removeMarkerListeners();
  moveMarker();
}

void mapClass::removeDifficultyMenu() {
  // Leaving the map also comes through here, often with no menu open.
  if (host_.mapChildArray.empty()) return;
  // A copy of the pointer, so the menu outlives its removal from the map and the clearing of the
  // list.
  const stage::ClipPtr held = host_.mapChildArray.front();
  const std::shared_ptr<library::difficultymenu> menu = openMenu_.lock();
  // The buttons are reached only if the held clip is the menu opened here; the removal below works
  // on any clip.
  if (menu && menu == held) {
    menu->buttons->normal->unhook(Event::press, "setDifficultyNormal");
    menu->buttons->hard->unhook(Event::press, "setDifficultyHard");
    menu->buttons->mayhem->unhook(Event::press, "setDifficultyMayhem");
    menu->invisBG->unhook(Event::press, "removeDifficultyMenu");
  }
  removeChild(*held);
  while (held->numChildren() > 0) held->removeChildAt(0);
  host_.mapChildArray.clear();
  openMenu_.reset();
}

void mapClass::removeMapListeners() {
  removeDifficultyMenu();
  removeMarkerListeners();
  difficultyButton->unhook(Event::press, "openDifficultyMenu");
  selectlevel->unhook(Event::press, "mapGotoPlayerScreen");
}

void mapClass::mapGotoPlayerScreen() {
  if (marker) removeChild(*marker);
  removeMapListeners();
  // The handover comes last, when the marker, the menu and the hooks are already gone.
  host_.removeMapClass();
}

// Reads the hub's difficulty at each call, so the same entry can answer differently after a
// switch.
mapClass::Access mapClass::accessAt(const levelIconRecord& entry) const {
  switch (difficultyIndex(host_.hub().currentDifficulty)) {
    case kHard:
      return entry.hard;
    case kMayhem:
      return entry.mayhem;
    default:
      return entry.normal;
  }
}

// The marker goes on top of the map's children, on the middle of the icon, and
// the plate at the foot names the place.
void mapClass::placeMarkerOn(int level) {
  // The level must be a valid index: callers check it or pass 0, which needs a filled list.
  const library::mapSite& icon = *mapLevelIconArray[static_cast<std::size_t>(level)].name;
  const Rect area = icon.box.value_or(Rect{});
  addChild(marker->self());
  // An icon at x 100 with a box 40 wide puts the marker at 120. Without a box the size is zero and
  // the marker stands on the icon's own position.
  marker->x = icon.x + area.w / 2;
  marker->y = icon.y + area.h / 2;
  // Levels count from 0 in the hub and from 1 on the plate, so index 0 reads "Level 1".
  const std::string number = "Level " + std::to_string(level + 1);
  const std::string place(library::placeName(level));
  placeNumberShadow->setText(number);
  placeNumber->setText(number);
  placeNameShadow->setText(place);
  placeName->setText(place);
}

}  // namespace varnholt
