# Bakes the asset sources under assets/ into ${VARNHOLT_ASSET_DIR}:
#   pictures/NAME.webp + NAME.json one sheet per source in assets/pictures (SVG,
#                                  or a Python script that prints SVG)
#   fonts/title.ttf, fonts/text.ttf with their copyright files, from Debian's
#                                  font packages
#   sounds/NAME.ogg                from cmake/sounds.cmake, where it exists
# Each file is its own build step, so Ninja bakes in parallel and redoes only
# what changed. Nothing baked is kept in the repository. See docs/making-art.md.
set(VARNHOLT_ASSET_DIR ${CMAKE_BINARY_DIR}/assets)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
find_program(VARNHOLT_RSVG_CONVERT rsvg-convert REQUIRED NO_CMAKE_FIND_ROOT_PATH)
find_program(VARNHOLT_CWEBP cwebp REQUIRED NO_CMAKE_FIND_ROOT_PATH)

set(VARNHOLT_ART_DIR ${CMAKE_SOURCE_DIR}/assets)
set(VARNHOLT_BAKE_DIR ${CMAKE_SOURCE_DIR}/tools/bake)

# --- Fonts ----------------------------------------------------------------------
# role  Debian package            font file            folder under /usr/share/fonts/truetype
set(VARNHOLT_FONT_ROLES title text)
set(VARNHOLT_FONT_title_PACKAGE fonts-klaudia-berenika)
set(VARNHOLT_FONT_title_FILE Berenika-Bold.ttf)
set(VARNHOLT_FONT_title_FOLDER klaudia-berenika)
set(VARNHOLT_FONT_text_PACKAGE fonts-sil-andikanewbasic)
set(VARNHOLT_FONT_text_FILE AndikaNewBasic-R.ttf)
set(VARNHOLT_FONT_text_FOLDER andikanewbasic)

set(VARNHOLT_BAKED_FONTS)
foreach(role ${VARNHOLT_FONT_ROLES})
  set(package ${VARNHOLT_FONT_${role}_PACKAGE})
  find_file(VARNHOLT_FONT_${role}_PATH ${VARNHOLT_FONT_${role}_FILE}
            PATHS /usr/share/fonts/truetype/${VARNHOLT_FONT_${role}_FOLDER}
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  find_file(VARNHOLT_FONT_${role}_COPYRIGHT copyright PATHS /usr/share/doc/${package}
            NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT VARNHOLT_FONT_${role}_PATH OR NOT VARNHOLT_FONT_${role}_COPYRIGHT)
    message(FATAL_ERROR "The ${role} font comes from the Debian package ${package}: install it")
  endif()
  set(font_out ${VARNHOLT_ASSET_DIR}/fonts/${role}.ttf)
  set(copyright_out ${VARNHOLT_ASSET_DIR}/fonts/${role}-copyright.txt)
  add_custom_command(
    OUTPUT ${font_out} ${copyright_out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VARNHOLT_ASSET_DIR}/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${VARNHOLT_FONT_${role}_PATH} ${font_out}
    COMMAND ${CMAKE_COMMAND} -E copy ${VARNHOLT_FONT_${role}_COPYRIGHT} ${copyright_out}
    DEPENDS ${VARNHOLT_FONT_${role}_PATH} ${VARNHOLT_FONT_${role}_COPYRIGHT}
    COMMENT "Font ${role} from ${package}"
    VERBATIM)
  list(APPEND VARNHOLT_BAKED_FONTS ${font_out} ${copyright_out})
endforeach()

# --- Pictures -------------------------------------------------------------------
# Files whose names start with an underscore are helpers, not pictures.
file(GLOB VARNHOLT_PICTURE_SOURCES CONFIGURE_DEPENDS ${VARNHOLT_ART_DIR}/pictures/*.svg
     ${VARNHOLT_ART_DIR}/pictures/*.py)
list(FILTER VARNHOLT_PICTURE_SOURCES EXCLUDE REGEX "/_[^/]*$")
file(GLOB VARNHOLT_BAKE_TOOLS CONFIGURE_DEPENDS ${VARNHOLT_BAKE_DIR}/*.py
     ${VARNHOLT_ART_DIR}/pictures/_*.py ${CMAKE_SOURCE_DIR}/tools/figures/*.py)
list(FILTER VARNHOLT_BAKE_TOOLS EXCLUDE REGEX "/test_[^/]*$")
set(VARNHOLT_PALETTE ${VARNHOLT_ART_DIR}/pictures/palette.json)

# Every picture named in the game's list of assets needs a source, and no two
# sources may bake to one name.
file(READ ${CMAKE_SOURCE_DIR}/src/library/assets.h VARNHOLT_ASSET_LIST)
# The macro's lines, joined by their trailing backslashes.
string(REGEX MATCH "#define VARNHOLT_PICTURES\\(X\\)[^\n\\\\]*(\\\\\n[^\n\\\\]*)*" VARNHOLT_PICTURE_MACRO
             "${VARNHOLT_ASSET_LIST}")
string(REGEX MATCHALL "X\\([A-Za-z0-9_]+\\)" VARNHOLT_NAMED_PICTURES "${VARNHOLT_PICTURE_MACRO}")
list(TRANSFORM VARNHOLT_NAMED_PICTURES REPLACE "X\\(([A-Za-z0-9_]+)\\)" "\\1")
if(NOT VARNHOLT_NAMED_PICTURES)
  message(FATAL_ERROR "No pictures found in src/library/assets.h (VARNHOLT_PICTURES)")
endif()

# The battle grounds and route overlays are painted from the levels' own data,
# which a small program of the build prints from src/levels.
file(GLOB VARNHOLT_LEVEL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/levels/*.cpp)
add_executable(varnholt-levels-json ${CMAKE_SOURCE_DIR}/tools/levels/dump_levels.cpp
                                    ${VARNHOLT_LEVEL_SOURCES})
target_include_directories(varnholt-levels-json PRIVATE ${CMAKE_SOURCE_DIR}/src)
set(VARNHOLT_LEVELS_JSON ${CMAKE_BINARY_DIR}/levels.json)
add_custom_command(
  OUTPUT ${VARNHOLT_LEVELS_JSON}
  COMMAND varnholt-levels-json ${VARNHOLT_LEVELS_JSON}
  DEPENDS varnholt-levels-json
  COMMENT "Level data for the painters"
  VERBATIM)

set(VARNHOLT_BAKED_PICTURES)
set(VARNHOLT_PICTURE_STEMS)
foreach(source ${VARNHOLT_PICTURE_SOURCES})
  get_filename_component(stem ${source} NAME_WE)
  if(stem IN_LIST VARNHOLT_PICTURE_STEMS)
    message(FATAL_ERROR "Two picture sources bake to ${stem}: keep one of ${stem}.svg, ${stem}.py")
  endif()
  list(APPEND VARNHOLT_PICTURE_STEMS ${stem})
  set(out_sheet ${VARNHOLT_ASSET_DIR}/pictures/${stem}.webp)
  set(out_json ${VARNHOLT_ASSET_DIR}/pictures/${stem}.json)
  set(level_data)
  if(stem MATCHES "^(battleGround|routeOverlay)")
    set(level_data ${VARNHOLT_LEVELS_JSON})
  endif()
  add_custom_command(
    OUTPUT ${out_sheet} ${out_json}
    COMMAND ${CMAKE_COMMAND} -E env VARNHOLT_FONT_DIR=${VARNHOLT_ASSET_DIR}/fonts
            VARNHOLT_LEVELS_JSON=${VARNHOLT_LEVELS_JSON}
            ${Python3_EXECUTABLE} ${VARNHOLT_BAKE_DIR}/bake_picture.py ${source}
            --palette ${VARNHOLT_PALETTE} --out ${VARNHOLT_ASSET_DIR}/pictures
            --rsvg ${VARNHOLT_RSVG_CONVERT} --cwebp ${VARNHOLT_CWEBP}
    DEPENDS ${source} ${VARNHOLT_PALETTE} ${VARNHOLT_BAKE_TOOLS} ${VARNHOLT_BAKED_FONTS}
            ${level_data}
    COMMENT "Picture ${stem}"
    VERBATIM)
  list(APPEND VARNHOLT_BAKED_PICTURES ${out_sheet} ${out_json})
endforeach()

foreach(name ${VARNHOLT_NAMED_PICTURES})
  if(NOT name IN_LIST VARNHOLT_PICTURE_STEMS)
    message(FATAL_ERROR "src/library/assets.h names the picture ${name}, "
                        "but assets/pictures holds no ${name}.svg or ${name}.py")
  endif()
endforeach()

# Pictures and sounds are separate targets so that neither waits for the other:
# a target's own steps wait for every target it depends on.
add_custom_target(pictures DEPENDS ${VARNHOLT_BAKED_FONTS} ${VARNHOLT_BAKED_PICTURES})
add_custom_target(assets ALL)
add_dependencies(assets pictures)

# --- Sounds ---------------------------------------------------------------------
if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/sounds.cmake)
  include(${CMAKE_CURRENT_LIST_DIR}/sounds.cmake)
endif()
if(TARGET sounds)
  add_dependencies(assets sounds)
endif()

# Only the kinds of file the game reads, so that what an older bake of the same
# build folder left behind (sheets of another format, say) never ships.
install(DIRECTORY ${VARNHOLT_ASSET_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/varnholt/assets
        FILES_MATCHING PATTERN "*.webp" PATTERN "*.json" PATTERN "*.ogg" PATTERN "*.ttf"
        PATTERN "*-copyright.txt")

# The baker's own checks (decoding, trimming, packing, colours, WebP sheets).
if(BUILD_TESTING)
  add_test(NAME bake_tools COMMAND ${Python3_EXECUTABLE} -m unittest discover -s
                                   ${VARNHOLT_BAKE_DIR} -p "test_*.py")
  set_tests_properties(bake_tools PROPERTIES ENVIRONMENT
                                             "VARNHOLT_RSVG_CONVERT=${VARNHOLT_RSVG_CONVERT};VARNHOLT_CWEBP=${VARNHOLT_CWEBP}")
endif()
