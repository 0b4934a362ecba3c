# Bakes the sound sources in assets/sounds into ${VARNHOLT_ASSET_DIR}/sounds/NAME.ogg:
#   NAME.loop.abc  a score played round without end (abc2midi, fluidsynth, the tail
#                  folded into the start)
#   NAME.abc       a score played once, such as a fanfare
#   NAME.py        an effect recipe: Python that returns the samples
# Each sound is its own build step. Once all are baked, tools/sound/check.py measures
# them (loudness, peaks, seams, sizes) and a fault stops the build. See docs/making-sound.md.
include_guard(GLOBAL)

set(VARNHOLT_SOUND_SOURCE_DIR ${CMAKE_SOURCE_DIR}/assets/sounds)
set(VARNHOLT_SOUND_TOOL_DIR ${CMAKE_SOURCE_DIR}/tools/sound)
set(VARNHOLT_SOUND_DIR ${VARNHOLT_ASSET_DIR}/sounds)
set(VARNHOLT_SOUND_WORK_DIR ${CMAKE_BINARY_DIR}/sound-work)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
# tool        Debian package
set(VARNHOLT_SOUND_TOOLS abc2midi abcmidi fluidsynth fluidsynth sox sox soxi sox oggenc
                         vorbis-tools)
while(VARNHOLT_SOUND_TOOLS)
  list(POP_FRONT VARNHOLT_SOUND_TOOLS tool package)
  find_program(VARNHOLT_SOUND_${tool} ${tool} NO_CMAKE_FIND_ROOT_PATH)
  if(NOT VARNHOLT_SOUND_${tool})
    message(FATAL_ERROR "Baking the sounds needs ${tool}, from the Debian package ${package}")
  endif()
endwhile()
find_file(VARNHOLT_SOUNDFONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 NO_DEFAULT_PATH
          NO_CMAKE_FIND_ROOT_PATH)
if(NOT VARNHOLT_SOUNDFONT)
  message(FATAL_ERROR "Baking the music needs FluidR3_GM.sf2, from the Debian package "
                      "fluid-soundfont-gm")
endif()

file(GLOB VARNHOLT_SOUND_LOOPS CONFIGURE_DEPENDS ${VARNHOLT_SOUND_SOURCE_DIR}/*.loop.abc)
file(GLOB VARNHOLT_SOUND_SCORES CONFIGURE_DEPENDS ${VARNHOLT_SOUND_SOURCE_DIR}/*.abc)
list(FILTER VARNHOLT_SOUND_SCORES EXCLUDE REGEX "\\.loop\\.abc$")
file(GLOB VARNHOLT_SOUND_RECIPES CONFIGURE_DEPENDS ${VARNHOLT_SOUND_SOURCE_DIR}/*.py)
set(VARNHOLT_SOUND_BAKER ${VARNHOLT_SOUND_TOOL_DIR}/bake.py ${VARNHOLT_SOUND_TOOL_DIR}/soundlib.py)

# Python leaves no compiled files in the source tree.
set(VARNHOLT_SOUND_PYTHON ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1
                          ${Python3_EXECUTABLE})

set(VARNHOLT_BAKED_SOUNDS)
set(VARNHOLT_SOUND_NAMES)
set(VARNHOLT_SOUND_CHECK_ARGS)
foreach(kind loop stinger effect)
  if(kind STREQUAL "loop")
    set(sources ${VARNHOLT_SOUND_LOOPS})
    set(extra --soundfont ${VARNHOLT_SOUNDFONT})
    set(depends ${VARNHOLT_SOUNDFONT})
  elseif(kind STREQUAL "stinger")
    set(sources ${VARNHOLT_SOUND_SCORES})
    set(extra --soundfont ${VARNHOLT_SOUNDFONT})
    set(depends ${VARNHOLT_SOUNDFONT})
  else()
    set(sources ${VARNHOLT_SOUND_RECIPES})
    set(extra)
    set(depends ${VARNHOLT_SOUND_TOOL_DIR}/synth.py)
  endif()
  list(APPEND VARNHOLT_SOUND_CHECK_ARGS --${kind}s)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME)
    string(REGEX REPLACE "\\..*$" "" name ${name})
    if(name IN_LIST VARNHOLT_SOUND_NAMES)
      message(FATAL_ERROR "Two sound sources in assets/sounds bake to ${name}: keep one")
    endif()
    list(APPEND VARNHOLT_SOUND_NAMES ${name})
    list(APPEND VARNHOLT_SOUND_CHECK_ARGS ${name})
    set(out ${VARNHOLT_SOUND_DIR}/${name}.ogg)
    add_custom_command(
      OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${VARNHOLT_SOUND_DIR}
      COMMAND ${VARNHOLT_SOUND_PYTHON} ${VARNHOLT_SOUND_TOOL_DIR}/bake.py ${kind} ${source}
              ${out} --work ${VARNHOLT_SOUND_WORK_DIR}/${name} ${extra}
      DEPENDS ${source} ${VARNHOLT_SOUND_BAKER} ${depends}
      COMMENT "Sound ${name}"
      VERBATIM)
    list(APPEND VARNHOLT_BAKED_SOUNDS ${out})
  endforeach()
endforeach()

# Every sound named in the game's list of assets needs a source.
file(STRINGS ${CMAKE_SOURCE_DIR}/src/library/assets.h VARNHOLT_SOUND_LIST_LINES)
set(in_sounds FALSE)
foreach(line IN LISTS VARNHOLT_SOUND_LIST_LINES)
  if(line MATCHES "#define VARNHOLT_SOUNDS")
    set(in_sounds TRUE)
  elseif(in_sounds AND line MATCHES "X\\(([A-Za-z0-9_]+)\\)")
    if(NOT CMAKE_MATCH_1 IN_LIST VARNHOLT_SOUND_NAMES)
      message(FATAL_ERROR "src/library/assets.h names the sound ${CMAKE_MATCH_1}, but "
                          "assets/sounds holds no ${CMAKE_MATCH_1}.loop.abc, .abc or .py")
    endif()
  endif()
  if(in_sounds AND NOT line MATCHES "\\\\$")
    set(in_sounds FALSE)
  endif()
endforeach()

set(VARNHOLT_SOUND_REPORT ${VARNHOLT_SOUND_WORK_DIR}/check.txt)
add_custom_command(
  OUTPUT ${VARNHOLT_SOUND_REPORT}
  COMMAND ${VARNHOLT_SOUND_PYTHON} ${VARNHOLT_SOUND_TOOL_DIR}/check.py ${VARNHOLT_SOUND_DIR}
          ${VARNHOLT_SOUND_CHECK_ARGS} --scores ${VARNHOLT_SOUND_SOURCE_DIR} --report
          ${VARNHOLT_SOUND_REPORT}
  DEPENDS ${VARNHOLT_BAKED_SOUNDS} ${VARNHOLT_SOUND_TOOL_DIR}/check.py ${VARNHOLT_SOUND_BAKER}
          ${VARNHOLT_SOUND_LOOPS}
  COMMENT "Checking the sounds"
  VERBATIM)
add_custom_target(sounds DEPENDS ${VARNHOLT_BAKED_SOUNDS} ${VARNHOLT_SOUND_REPORT})

# sound_check measures the baked sounds once more, so that a test run reports on the very
# files that ship; the checks of the measures themselves (sound_tools) make each fault
# they are meant to catch on purpose and must catch it.
if(BUILD_TESTING)
  add_test(NAME sound_check COMMAND ${VARNHOLT_SOUND_PYTHON} ${VARNHOLT_SOUND_TOOL_DIR}/check.py
                                    ${VARNHOLT_SOUND_DIR} ${VARNHOLT_SOUND_CHECK_ARGS} --scores
                                    ${VARNHOLT_SOUND_SOURCE_DIR})
  add_test(NAME sound_tools COMMAND ${VARNHOLT_SOUND_PYTHON} -m unittest discover -s
                                    ${VARNHOLT_SOUND_TOOL_DIR} -p "test_*.py")
endif()
