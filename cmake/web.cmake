# The game for the phone's browser: the library compiled with Emscripten behind
# the web backend (src/platform/web), and the static site around it in
# ${CMAKE_BINARY_DIR}/site, ready for any static host:
#   index.html varnholt.js                the page, its style set in, and its script (web/)
#   game.js game.wasm                      the game
#   manifest.webmanifest icon-*.png        for the home screen (web/icon.svg)
#   assets/pictures/NAME.webp + .json      the baked sheets
#   assets/fonts/NAME.ttf                  the fonts, with their copyright files
#   assets/sounds/NAME.m4a                 the sounds as AAC, which the browsers
#                                          of both phone families decode
#   files.json                             every file with its size, and those
#                                          the intro needs first
#
# The root project stops after the library when it is built for the browser;
# this file is named as its project include by the web preset, and lays out the
# rest once the root's own list has run.
include_guard(GLOBAL)

function(varnholt_web_site)
  if(NOT EMSCRIPTEN)
    message(FATAL_ERROR "cmake/web.cmake is for the Emscripten build (the web preset)")
  endif()
  include(${CMAKE_SOURCE_DIR}/cmake/assets.cmake)
  # The level printer runs under Node.js during the build and writes a real file.
  target_link_options(varnholt-levels-json PRIVATE -sNODERAWFS=1 -sSINGLE_FILE=1 -sENVIRONMENT=node)

  set(site ${CMAKE_BINARY_DIR}/site)
  set(web ${CMAKE_SOURCE_DIR}/web)

  # --- The game -------------------------------------------------------------------
  file(GLOB web_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/platform/web/*.cpp)
  add_executable(varnholt-web ${web_sources})
  target_link_libraries(varnholt-web PRIVATE varnholt_core)
  # EM_JS bodies are JavaScript that the compiler keeps as a string.
  target_compile_options(varnholt-web PRIVATE -Wno-dollar-in-identifier-extension)
  set_target_properties(varnholt-web PROPERTIES OUTPUT_NAME game RUNTIME_OUTPUT_DIRECTORY ${site}
                                                SUFFIX .js)
  target_link_options(
    varnholt-web PRIVATE -Os -sENVIRONMENT=web -sALLOW_MEMORY_GROWTH=1 -sMODULARIZE=1
    -sEXPORT_NAME=VarnholtGame -sEXPORTED_RUNTIME_METHODS=ccall,cwrap,UTF8ToString
    -sEXPORTED_FUNCTIONS=_malloc,_free -sFILESYSTEM=0)

  # --- The sounds, as AAC -----------------------------------------------------------
  find_program(VARNHOLT_FFMPEG ffmpeg REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  find_program(VARNHOLT_SOXI soxi REQUIRED NO_CMAKE_FIND_ROOT_PATH)
  set(web_sounds)
  foreach(name ${VARNHOLT_SOUND_NAMES})
    set(from ${VARNHOLT_SOUND_DIR}/${name}.ogg)
    set(to ${site}/assets/sounds/${name}.m4a)
    add_custom_command(
      OUTPUT ${to}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${site}/assets/sounds
      COMMAND ${VARNHOLT_FFMPEG} -nostdin -loglevel error -y -i ${from} -map_metadata -1 -c:a aac
              -b:a 112k -movflags +faststart -fflags +bitexact ${to}
      DEPENDS ${from}
      COMMENT "Web sound ${name}"
      VERBATIM)
    list(APPEND web_sounds ${to})
  endforeach()

  # --- The icon -----------------------------------------------------------------------
  set(web_icons)
  foreach(size 192 512)
    set(icon ${site}/icon-${size}.png)
    add_custom_command(
      OUTPUT ${icon}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${site}
      COMMAND ${VARNHOLT_RSVG_CONVERT} -w ${size} -h ${size} -o ${icon} ${web}/icon.svg
      DEPENDS ${web}/icon.svg
      COMMENT "Web icon ${size}"
      VERBATIM)
    list(APPEND web_icons ${icon})
  endforeach()

  # --- The site -------------------------------------------------------------------------
  file(GLOB web_page CONFIGURE_DEPENDS ${web}/*.html ${web}/*.css ${web}/*.js ${web}/*.webmanifest)
  set(web_list ${site}/files.json)
  add_custom_command(
    OUTPUT ${web_list}
    COMMAND ${CMAKE_COMMAND} -E env PYTHONDONTWRITEBYTECODE=1 ${Python3_EXECUTABLE}
            ${web}/lay_out_site.py --assets ${VARNHOLT_ASSET_DIR} --site ${site} --page ${web} --soxi ${VARNHOLT_SOXI}
            --sounds ${VARNHOLT_SOUND_NAMES}
    DEPENDS ${web}/lay_out_site.py ${web_page} ${web_sounds} ${web_icons} varnholt-web pictures
            ${VARNHOLT_BAKED_PICTURES} ${VARNHOLT_BAKED_FONTS}
    COMMENT "Laying out the web site"
    VERBATIM)
  add_custom_target(site ALL DEPENDS ${web_list})
  add_dependencies(site assets)
endfunction()

cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL varnholt_web_site)
