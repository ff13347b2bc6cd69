# talvenka_add_pictures(<target> <resource name> PREFIX <prefix> BASE <folder> FILES <svg>...)
#
# Puts the game's SVG pictures into <target>'s resources under <prefix>, named as in <folder>.
# A build without Qt's SVG module (the Windows one) carries PNGs instead, drawn from the same SVGs
# at build time by the Linux build's picture tool: "name.png" at the picture's own size and
# "name@2x.png" at twice that; common::Picture picks the one that fits.
option(TALVENKA_PNG_PICTURES "Ship the pictures as PNGs drawn at build time instead of SVGs" ${WIN32})
if(TALVENKA_PNG_PICTURES)
  set(TALVENKA_PICTURE_TOOL "" CACHE FILEPATH
      "The Linux build's talvenka_icon_render, which draws the SVG pictures into PNGs")
  if(NOT EXISTS "${TALVENKA_PICTURE_TOOL}")
    message(FATAL_ERROR "TALVENKA_PNG_PICTURES needs TALVENKA_PICTURE_TOOL: the talvenka_icon_render "
                        "program of a Linux build (scripts/test-windows builds and passes it).")
  endif()
endif()

# The program that draws them: the one a build without an SVG renderer was given, or this build's.
if(TALVENKA_PNG_PICTURES)
  set(talvenka_picture_tool ${TALVENKA_PICTURE_TOOL})
  set(talvenka_picture_tool_depends ${TALVENKA_PICTURE_TOOL})
else()
  set(talvenka_picture_tool $<TARGET_FILE:talvenka_icon_render>)
  set(talvenka_picture_tool_depends talvenka_icon_render)
endif()

# talvenka_draw_icon(<png> <svg> <size>): a square picture of <size> pixels drawn from <svg>.
function(talvenka_draw_icon png svg size)
  get_filename_component(folder ${png} DIRECTORY)
  add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
      COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${talvenka_picture_tool} ${svg} ${size} ${png}
      DEPENDS ${svg} ${talvenka_picture_tool_depends} VERBATIM)
endfunction()

function(talvenka_add_pictures target name)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "PREFIX;BASE" "FILES")
  if(NOT TALVENKA_PNG_PICTURES)
    qt_add_resources(${target} ${name} PREFIX ${arg_PREFIX} BASE ${arg_BASE} FILES ${arg_FILES})
    return()
  endif()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(pngs)
  foreach(svg IN LISTS arg_FILES)
    get_filename_component(stem ${svg} NAME_WE)
    set(source ${CMAKE_CURRENT_SOURCE_DIR}/${svg})
    foreach(scale 1 2)
      if(scale EQUAL 1)
        set(png ${folder}/${stem}.png)
      else()
        set(png ${folder}/${stem}@${scale}x.png)
      endif()
      add_custom_command(OUTPUT ${png}
          COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
          COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${TALVENKA_PICTURE_TOOL}
                  --scale ${scale} ${source} ${png}
          DEPENDS ${source} ${TALVENKA_PICTURE_TOOL} VERBATIM)
      list(APPEND pngs ${png})
    endforeach()
  endforeach()
  qt_add_resources(${target} ${name} PREFIX ${arg_PREFIX} BASE ${folder} FILES ${pngs})
endfunction()

# talvenka_windows_icon(<output .ico> <svg>): the game's icon for Windows, at the sizes Explorer
# and the Start menu ask for, each kept as a PNG inside the icon file (which Windows reads since
# Vista). icoutils' icotool packs them.
function(talvenka_windows_icon ico svg)
  find_program(TALVENKA_ICOTOOL icotool REQUIRED)
  get_filename_component(stem ${ico} NAME_WE)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/${stem}-sizes)
  set(pngs)
  set(entries)
  foreach(size 16 20 24 32 40 48 64 256)
    talvenka_draw_icon(${folder}/${size}.png ${svg} ${size})
    list(APPEND pngs ${folder}/${size}.png)
    list(APPEND entries --raw=${folder}/${size}.png)
  endforeach()
  add_custom_command(OUTPUT ${ico}
      COMMAND ${TALVENKA_ICOTOOL} --create --output=${ico} ${entries}
      DEPENDS ${pngs} VERBATIM)
endfunction()
