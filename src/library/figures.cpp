/*
 * Turns a figure, what it is doing, the way it faces and a frame of its animation into one cell of
 * a picture sheet. A caller takes the sheet from picture, the pose from poseAt and then the index
 * from cell, which counts cells from 0. Frames count from 1, poses and facings from 0. There is no
 * state beyond the constant tables, and arguments out of range throw std::out_of_range.
 */
#include "library/figures.h"

#include <array>
#include <stdexcept>

namespace varnholt::library {
namespace {

constexpr int kWalkPoses = 8;
constexpr int kAttackPoses = 10;
constexpr int kRepairPoses = 6;
constexpr int kDeathPoses = 5;

// Frames each attack pose is shown, in order; they fill the 36-frame loop.
// The knight's blow and the worker's chop: a slow wind-up, a held peak, a
// quick blow and a slower recovery.
constexpr std::array<int, kAttackPoses> kSwingTiming{3, 4, 4, 5, 2, 2, 4, 4, 4, 4};
// The archer's shot: drawn slowly, held at full draw, loosed at once.
constexpr std::array<int, kAttackPoses> kShotTiming{3, 4, 4, 4, 3, 5, 2, 3, 4, 4};
// A fall: struck, staggering, the knees giving way, falling, and lying still
// from frame 20 on.
constexpr std::array<int, kDeathPoses> kFallTiming{4, 5, 5, 5, 41};

// Changing one pose's length means taking the difference from another in the same table, or the
// build stops here.
static_assert([] {
  int a = 0, b = 0, c = 0;
  for (int n : kSwingTiming) a += n;
  for (int n : kShotTiming) b += n;
  for (int n : kFallTiming) c += n;
  return a == kAttackFrames && b == kAttackFrames && c == kDeathFrames;
}());

bool isArcher(Figure f) { return f == Figure::archerBlue || f == Figure::archerRed; }
// The worker counts as blue because only the two red figures are ruled out, so a new red figure
// must be added here.
bool isBlue(Figure f) { return f != Figure::knightRed && f != Figure::archerRed; }

// A death sheet holds its side's knight, then archer, then (blue) the worker.
int deathBlock(Figure f) {
  switch (f) {
    case Figure::knightBlue:
    case Figure::knightRed:
      return 0;
    case Figure::archerBlue:
    case Figure::archerRed:
      return 1;
    case Figure::worker:
      return 2;
  }
  return 0;
}

// Adds up the lengths until the running end reaches the frame. With kSwingTiming the ends run 3,
// 7, 11, 16, so frame 12 gives pose 3. A frame past the total stays on the last pose.
int frameToPose(const int* timing, int count, int frame) {
  int end = 0;
  for (int pose = 0; pose < count; ++pose) {
    end += timing[pose];
    if (frame <= end) return pose;
  }
  return count - 1;
}

void check(bool ok, const char* what) {
  if (!ok) throw std::out_of_range(what);
}

}  // namespace

int poses(Figure figure, Action action) {
  switch (action) {
    case Action::walk:
      return kWalkPoses;
    case Action::attack:
      return kAttackPoses;
    case Action::repair:
      // Zero marks an action the figure lacks; cell and poseAt throw on it.
      return figure == Figure::worker ? kRepairPoses : 0;
    case Action::death:
      return kDeathPoses;
  }
  return 0;
}

int drawnFacing(Action /*action*/, int facing) {
  check(facing >= 0 && facing < kFacings, "figure facing");
  return facing;
}

Picture picture(Figure figure, Action action) {
  // Must come before the switch, which looks only at the figure and would give the sheet of the
  // living.
  if (action == Action::death) return deathPicture(figure);
  switch (figure) {
    case Figure::knightBlue:
      return Picture::figureKnightBlue;
    case Figure::knightRed:
      return Picture::figureKnightRed;
    case Figure::archerBlue:
      return Picture::figureArcherBlue;
    case Figure::archerRed:
      return Picture::figureArcherRed;
    case Figure::worker:
      return Picture::figureWorker;
  }
  return Picture::figureWorker;
}

Picture deathPicture(Figure figure) {
  return isBlue(figure) ? Picture::figureDeathBlue : Picture::figureDeathRed;
}

int cell(Figure figure, Action action, int facing, int pose) {
  const int count = poses(figure, action);
  check(count > 0, "figure action");
  check(pose >= 0 && pose < count, "figure pose");
  const int drawn = drawnFacing(action, facing);
  switch (action) {
    case Action::walk:
      return drawn * kWalkPoses + pose;
    case Action::attack:
      // The attack block follows the walk cells of all facings. Within it each facing has a run of
      // ten, so facing 2, pose 3 lies 23 cells in.
      return kFacings * kWalkPoses + drawn * kAttackPoses + pose;
    case Action::repair:
      // Repair comes last, so walk and attack keep the same indices on the worker's sheet as on
      // the others.
      return kFacings * (kWalkPoses + kAttackPoses) + drawn * kRepairPoses + pose;
    case Action::death:
      return deathBlock(figure) * kFacings * kDeathPoses + drawn * kDeathPoses + pose;
  }
  return 0;
}

int poseAt(Figure figure, Action action, int frame) {
  check(poses(figure, action) > 0, "figure action");
  switch (action) {
    case Action::walk:
      check(frame >= 1 && frame <= kWalkFrames, "walk frame");
      // Two frames a pose: frames 1 and 2 give pose 0, frames 15 and 16 pose 7, the last of the
      // walk.
      return (frame - 1) / 2;
    case Action::repair:
      check(frame >= 1 && frame <= kRepairFrames, "repair frame");
      return (frame - 1) / 2;
    case Action::attack: {
      check(frame >= 1 && frame <= kAttackFrames, "attack frame");
      const auto& timing = isArcher(figure) ? kShotTiming : kSwingTiming;
      return frameToPose(timing.data(), kAttackPoses, frame);
    }
    case Action::death:
      check(frame >= 1 && frame <= kDeathFrames, "death frame");
      return frameToPose(kFallTiming.data(), kDeathPoses, frame);
  }
  return 0;
}

int cellCount(Picture picture) {
  switch (picture) {
    case Picture::figureKnightBlue:
    case Picture::figureKnightRed:
    case Picture::figureArcherBlue:
    case Picture::figureArcherRed:
      return kFacings * (kWalkPoses + kAttackPoses);
    case Picture::figureWorker:
      return kFacings * (kWalkPoses + kAttackPoses + kRepairPoses);
    case Picture::figureDeathBlue:
      // Three blocks here and two for red must match the block numbers that deathBlock hands out.
      return 3 * kFacings * kDeathPoses;
    case Picture::figureDeathRed:
      return 2 * kFacings * kDeathPoses;
    default:
      return 0;
  }
}

}  // namespace varnholt::library
