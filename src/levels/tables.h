// The per-level tables, one file a level; `level()` in levels.h is the way in.
#pragma once

#include "levels/levels.h"

namespace varnholt::levels::tables {

const Level& level1();
const Level& level2();
const Level& level3();
const Level& level4();
const Level& level5();
const Level& level6();
const Level& level7();
const Level& level8();
const Level& level9();
const Level& level10();

}  // namespace varnholt::levels::tables
