// The worth of a victory, at the edges of its grades and with the worked
// rewards, whose ceilings depend on the exact 64-bit products.
#include "hub/battle_rewards.h"

#include <gtest/gtest.h>

namespace varnholt {
namespace {

TEST(BattleRewards, MedalsAreGradedByTheBattleClock) {
  struct Case {
    double frames;
    Medal medal;
    int medalsFrame;
    double bonus;
    double seconds;  // what the timer shows
  };
  // The rows stand on both sides of each limit: frame 4319 is the last for gold and 4320 the first
  // for silver, 6999 the last for silver and 7000 the first for bronze. Moving either limit by a
  // single frame fails a row.
  for (const Case& c :
       {Case{0, Medal::gold, 3, 150, 0}, Case{4319, Medal::gold, 3, 150, 179},
        Case{4320, Medal::silver, 2, 90, 180}, Case{6999, Medal::silver, 2, 90, 291},
        Case{7000, Medal::bronze, 1, 45, 291}}) {
    const MedalGrade grade = gradeBattle(c.frames);
    EXPECT_EQ(grade.medal, c.medal) << c.frames;
    EXPECT_EQ(grade.medalsFrame, c.medalsFrame) << c.frames;
    EXPECT_EQ(grade.bonus, c.bonus) << c.frames;
  }
}

TEST(BattleRewards, RewardsAsWorkedOut) {
  struct Case {
    const char* difficulty;
    double bonus;
    double battleGold;
    double reward;
  };
  // The rows fit one sum: the bonus plus 100, times 1, 2 or 4 for normal, hard or mayhem, times
  // the battle gold, rounded up. So (150 + 100) x 1 x 1.05 is 262.5 and gives 263, and (45 + 100)
  // x 1 x 1.25 is 181.25 and gives 182.
  const Case cases[] = {
      {"normal", 150, 1, 250},
      {"hard", 150, 1, 500},
      {"mayhem", 150, 1, 1000},
      {"normal", 90, 1, 190},
      {"hard", 90, 1, 380},
      {"mayhem", 90, 1, 760},
      {"normal", 45, 1, 145},
      {"hard", 45, 1, 290},
      {"mayhem", 45, 1, 580},
      {"normal", 150, 1.05, 263},
      {"normal", 45, 1.25, 182},
      // The product lies just above the whole number; the ceiling takes the next.
      {"normal", 90, 1.1, 210},
      {"hard", 90, 1.1, 419},
      {"mayhem", 90, 1.1, 837},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(victoryReward(difficultyFactor(c.difficulty), c.bonus, c.battleGold), c.reward)
        << c.difficulty << " " << c.bonus << " " << c.battleGold;
  }
}

TEST(BattleRewards, OnlyNewlyReachedTiersCount) {
  struct Case {
    Medal earned, stored;
    bool bronze, silver, gold;
  };
  using M = Medal;
  // A tier is new when it lies above the stored medal and no higher than the earned one. Gold over
  // a stored bronze brings silver and gold; silver over a stored gold brings nothing.
  const Case cases[] = {
      {M::gold, M::none, true, true, true},        {M::gold, M::bronze, false, true, true},
      {M::gold, M::silver, false, false, true},    {M::gold, M::gold, false, false, false},
      {M::silver, M::none, true, true, false},     {M::silver, M::bronze, false, true, false},
      {M::silver, M::gold, false, false, false},   {M::bronze, M::none, true, false, false},
      {M::bronze, M::silver, false, false, false},
  };
  for (const Case& c : cases) {
    const NewTiers tiers = newTiers(c.earned, c.stored);
    EXPECT_EQ(tiers.bronze, c.bronze);
    EXPECT_EQ(tiers.silver, c.silver);
    EXPECT_EQ(tiers.gold, c.gold);
  }
}

}  // namespace
}  // namespace varnholt
