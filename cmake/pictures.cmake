# Renders content/art/NAME.svg to content/pictures/NAME.png in the build folder, and copies the font files
# beside them. The `pictures` target does it; `picture_files` lists what it makes.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(art_folder ${PROJECT_SOURCE_DIR}/content/art)
set(picture_folder ${PROJECT_BINARY_DIR}/content/pictures)
set(picture_files)

file(GLOB_RECURSE drawings CONFIGURE_DEPENDS RELATIVE ${art_folder} ${art_folder}/*.svg)
foreach(drawing IN LISTS drawings)
  string(REGEX REPLACE "\\.svg$" "" name ${drawing})
  add_custom_command(
    OUTPUT ${picture_folder}/${name}.png ${picture_folder}/${name}.json
    COMMAND ${CMAKE_COMMAND} -DRSVG_CONVERT=${RSVG_CONVERT} -DSOURCE=${art_folder}/${drawing}
            -DSTEM=${picture_folder}/${name} -P ${CMAKE_CURRENT_LIST_DIR}/render_picture.cmake
    DEPENDS ${art_folder}/${drawing} ${CMAKE_CURRENT_LIST_DIR}/render_picture.cmake
    COMMENT "Rendering ${drawing}"
    VERBATIM)
  list(APPEND picture_files ${picture_folder}/${name}.png ${picture_folder}/${name}.json)
endforeach()

# A picture whose source is gone must not keep a reference to it valid.
file(GLOB_RECURSE stale ${picture_folder}/*)
list(REMOVE_ITEM stale "" ${picture_files})
if(stale)
  file(REMOVE ${stale})
endif()

foreach(font LeagueSpartan-Bold.otf LeagueSpartan-ExtraBold.otf LeagueSpartan-Medium.otf wqy-microhei.ttc)
  find_file(FONT_${font} ${font} REQUIRED
    PATHS /usr/share/fonts PATH_SUFFIXES opentype/league-spartan truetype/wqy)
  file(COPY ${FONT_${font}} DESTINATION ${PROJECT_BINARY_DIR}/content/fonts FOLLOW_SYMLINK_CHAIN)
endforeach()

add_custom_target(pictures ALL DEPENDS ${picture_files})
