# The Debian packages the game needs to build, bake, test and run; sourced by
# ./play and ./test. install_missing installs only what is not there yet, so a
# second run does not call apt at all.

VARNHOLT_BUILD_PACKAGES=(
  cmake ninja-build g++ pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  nlohmann-json3-dev
  librsvg2-bin libpng16-16 webp python3 imagemagick
  fonts-klaudia-berenika fonts-sil-andikanewbasic
  abcmidi fluidsynth fluid-soundfont-gm sox vorbis-tools
)
# The web site: the compiler, Node.js for its build steps, ffmpeg for the sounds
# as AAC.
VARNHOLT_WEB_PACKAGES=(emscripten nodejs ffmpeg)
VARNHOLT_TEST_PACKAGES=(
  googletest libgtest-dev libbenchmark-dev clang-format emscripten nodejs
  xvfb xdotool chromium
)

install_missing() {
  local missing=()
  local package
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null
}

# npm, for the browser test's one package; Debian's when the machine has none.
install_npm() {
  command -v npm >/dev/null || install_missing npm
}
