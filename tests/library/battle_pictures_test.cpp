// The battlefield's table of pictures against the baked sheets: every cell it
// names exists, a bar never shifts as it fills, directions pick the picture a
// player would expect, and the stone leaves from where the sling is drawn.
#include "library/battle_pictures.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace varnholt::library {
namespace {

// Parses a sheet's json on first use and keeps it for the whole test program. operator[] puts in a
// null value for a picture not met before, and that null is the sign to load. A std::map does not
// move its entries, so a returned reference stays good while other sheets are added. A file that
// is missing or malformed makes parse throw and leaves the entry null.
const nlohmann::json& sheet(Picture picture) {
  static std::map<Picture, nlohmann::json> sheets;
  nlohmann::json& found = sheets[picture];
  if (found.is_null()) {
    std::ifstream file(std::string(VARNHOLT_TEST_ASSETS) + "/pictures/" +
                       std::string(assetName(picture)) + ".json");
    found = nlohmann::json::parse(file);
  }
  return found;
}

std::string describe(const PictureCell& c) {
  return std::string(assetName(c.picture)) + " cell " + std::to_string(c.cell);
}

// Every input of every entry of the table, and the cell it names.
std::vector<PictureCell> everyNamedCell() {
  std::vector<PictureCell> all;
  for (const Side side : {Side::blue, Side::red}) {
    all.push_back(castleCell(side));
    all.push_back(towerCell(side));
    for (int reach = 0; reach < kScaffoldReaches; ++reach) {
      for (int stage = 1; stage <= kTowerBuildStages; ++stage) {
        all.push_back(towerBuildingCell(side, stage, reach));
      }
    }
    all.push_back(castlePlateCell(side));
  }
  all.push_back(ruinCell());
  for (const Bar bar : {Bar::healthBlue, Bar::healthRed, Bar::production, Bar::build, Bar::unitBlue,
                        Bar::unitRed, Bar::work}) {
    // Percents that share a cell add it more than once, which does no harm: the caller only marks
    // cells as seen.
    for (int percent = 0; percent <= 100; ++percent) all.push_back(barCell(bar, percent));
  }
  for (int frame = 0; frame < kPileFrames; ++frame) all.push_back(pileCell(frame));
  for (const TrebuchetState state : {TrebuchetState::broken, TrebuchetState::repairing,
                                     TrebuchetState::halfBuilt, TrebuchetState::ready}) {
    all.push_back(trebuchetCell(state));
  }
  for (int facing = 0; facing < kFacingCount; ++facing) {
    for (int pose = 0; pose < kThrowPoses; ++pose) {
      // The cast relies on the facings being numbered from 0 without gaps.
      all.push_back(throwCell(static_cast<Facing>(facing), pose));
    }
  }
  for (int frame = 0; frame < kStoneFrames; ++frame) all.push_back(stoneCell(frame));
  for (int frame = 0; frame < kHitFrames; ++frame) all.push_back(hitCell(frame));
  for (const Heading heading : {Heading::north, Heading::east, Heading::south, Heading::west}) {
    all.push_back(arrowCell(heading));
  }
  return all;
}

TEST(BattlePictures, EveryNamedCellIsBakedAndEveryBakedCellIsNamed) {
  std::map<Picture, std::vector<bool>> named;
  for (const PictureCell& c : everyNamedCell()) {
    const auto count = static_cast<int>(sheet(c.picture).at("cells").size());
    // These two assert rather than expect because the cell is an index just below, where a
    // negative one would turn into a huge size_t.
    ASSERT_GE(c.cell, 0) << describe(c);
    ASSERT_LT(c.cell, count) << describe(c) << " of " << count;
    std::vector<bool>& seen = named[c.picture];
    // New flags start out false. Later cells of the same picture resize to the same count, which
    // keeps the marks already set.
    seen.resize(static_cast<std::size_t>(count));
    seen[static_cast<std::size_t>(c.cell)] = true;
  }
  // A cell that nothing names is a drawing the game can never show.
  for (const auto& [picture, seen] : named) {
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_TRUE(seen[i]) << assetName(picture) << " cell " << i << " is named by no entry";
    }
  }
}

TEST(BattlePictures, ABarKeepsItsSizeAndAnchorAsItFills) {
  for (const Bar bar : {Bar::healthBlue, Bar::healthRed, Bar::production, Bar::build, Bar::unitBlue,
                        Bar::unitRed, Bar::work}) {
    const nlohmann::json& cells = sheet(barPicture(bar)).at("cells");
    // The full bar is the yardstick for every lower percent, the empty bar included. x and y are
    // not compared, since they only say where a cell lies on the sheet.
    const nlohmann::json& full = cells.at(static_cast<std::size_t>(barCell(bar, 100).cell));
    for (int percent = 0; percent < 100; ++percent) {
      const nlohmann::json& c = cells.at(static_cast<std::size_t>(barCell(bar, percent).cell));
      SCOPED_TRACE(std::string(assetName(barPicture(bar))) + " at " + std::to_string(percent));
      for (const char* key : {"w", "h", "ax", "ay"}) EXPECT_EQ(c.at(key), full.at(key)) << key;
    }
  }
}

TEST(BattlePictures, PercentsOutsideTheBarAreHeldToIt) {
  EXPECT_EQ(barCell(Bar::production, -5), barCell(Bar::production, 0));
  // Zero percent goes to kBarEmptyCell; the count from cell 0 begins at 1 percent.
  EXPECT_EQ(barCell(Bar::production, 0).cell, kBarEmptyCell);
  EXPECT_EQ(barCell(Bar::production, 1).cell, 0);
  EXPECT_EQ(barCell(Bar::production, 250), barCell(Bar::production, 100));
}

TEST(BattlePictures, DirectionsOnTheScreenPickTheNearestPicture) {
  struct Case {
    double dx, dy;
    Facing facing;
    Heading heading;
  };
  // y points down the screen. A shallow slope on the screen is a steep one on
  // the ground, which the slanted view halves.
  const Case cases[] = {
      {0, 0, Facing::east, Heading::east},          {10, 0, Facing::east, Heading::east},
      {0, 10, Facing::south, Heading::south},       {0, -10, Facing::north, Heading::north},
      {-10, 0, Facing::west, Heading::west},        {-10, -4, Facing::northWest, Heading::west},
      {10, 4, Facing::southEast, Heading::east},    {10, 1.5, Facing::east, Heading::east},
      {-10, 6, Facing::southWest, Heading::west},   {3, -10, Facing::north, Heading::north},
      {10, -4.5, Facing::northEast, Heading::east},
  };
  // The facing follows the ground, the heading the screen. For {10, 4} dy doubles to 8, about 39
  // degrees, which is nearer to 45 than to 0 and so southEast; undoubled it would be 22 degrees
  // and east. For {-10, 6} the heading stays west because 6 is less than 10, though a doubled 12
  // would make it south. No direction at all, {0, 0}, gives east.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    EXPECT_EQ(facingToward(c.dx, c.dy), c.facing);
    EXPECT_EQ(headingToward(c.dx, c.dy), c.heading);
  }
}

TEST(BattlePictures, TheStoneLeavesFromTheSlingAsDrawn) {
  SDL_Surface* loaded = IMG_Load((std::string(VARNHOLT_TEST_ASSETS) + "/pictures/" +
                                  std::string(assetName(Picture::battleThrow)) + ".webp")
                                     .c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  // On a little-endian machine this format lays the bytes out as red, green, blue, alpha, so
  // alphaAt finds alpha at offset 3.
  SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(image, nullptr);
  const double scale = sheet(Picture::battleThrow).at("scale").get<double>();
  const auto alphaAt = [&](int x, int y) {
    // The search below may reach past the sheet's edge; outside counts as clear, and nothing
    // beyond the buffer is read.
    if (x < 0 || y < 0 || x >= image->w || y >= image->h) return 0;
    const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
    return static_cast<int>(row[x * 4 + 3]);
  };
  for (int f = 0; f < kFacingCount; ++f) {
    const auto facing = static_cast<Facing>(f);
    const nlohmann::json& c =
        sheet(Picture::battleThrow)
            .at("cells")
            .at(static_cast<std::size_t>(throwCell(facing, kThrowReleasePose).cell));
    const Point release = throwRelease(facing);
    // Corner and anchor are in sheet pixels, the release in units from the anchor, so only the
    // release is scaled: corner 100, anchor 30 and release 5 at scale 2 give 140.
    const double px = c.at("x").get<double>() + c.at("ax").get<double>() + release.x * scale;
    const double py = c.at("y").get<double>() + c.at("ay").get<double>() + release.y * scale;
    // The open pouch is drawn within two units of the point, and it is the
    // highest thing in the picture.
    bool inked = false;
    const int reach = static_cast<int>(2 * scale);
    for (int dy = -reach; dy <= reach && !inked; ++dy) {
      for (int dx = -reach; dx <= reach && !inked; ++dx) {
        // Above 128 asks for a pixel more than half opaque, so a faint edge does not count. At
        // scale 2 the search covers 4 pixels each way, and it ends at the first hit.
        inked = alphaAt(static_cast<int>(px) + dx, static_cast<int>(py) + dy) > 128;
      }
    }
    EXPECT_TRUE(inked) << "facing " << f << ": nothing drawn where the stone leaves";
    // Measured down from the cell's top: at scale 2 the point must lie less than 12 pixels below
    // it.
    EXPECT_LT(py - c.at("y").get<double>(), 6 * scale) << "facing " << f;
  }
  // The checks in the loop are expects, which do not return, so a failed facing still lets the
  // others run and the image be freed.
  SDL_FreeSurface(image);
}

}  // namespace
}  // namespace varnholt::library
