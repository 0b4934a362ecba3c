#!/usr/bin/env bash
# Draws every level's paths to PNG: builds the small program that prints the
# level data as JSON straight from src/levels, then paints it.
#   tools/levels/draw.sh [OUTPUT_FOLDER]   (default: build/levels)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${1:-$root/build/levels}"
mkdir -p "$out"
"${CXX:-c++}" -std=c++20 -O1 -I"$root/src" "$root/tools/levels/dump_levels.cpp" \
  "$root"/src/levels/*.cpp -o "$out/dump_levels"
"$out/dump_levels" >"$out/levels.json"
python3 "$root/tools/levels/draw_levels.py" "$out/levels.json" "$out"
