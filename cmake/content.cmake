# Renders the pictures and sounds, then checks and packs everything else, all into build/content.
include(cmake/pictures.cmake)
include(cmake/sounds.cmake)

file(GLOB_RECURSE authored_files CONFIGURE_DEPENDS content/*.yaml content/*.json content/*.txt)
file(GLOB episode_bundles LIST_DIRECTORIES true RELATIVE ${PROJECT_SOURCE_DIR}/content/episodes content/episodes/*)
list(FILTER episode_bundles EXCLUDE REGEX "\\.")
set(bundles resources ${episode_bundles})
if(episode_bundles)
  list(APPEND bundles data)
endif()
list(TRANSFORM bundles REPLACE "(.+)" "${PROJECT_BINARY_DIR}/content/\\1.bundle")

# The list changes when a file is removed, which no file's time would show.
file(CONFIGURE OUTPUT authored_files.txt CONTENT "${authored_files};${picture_files};${sound_files}")

add_custom_command(OUTPUT ${bundles}
  COMMAND pack ${PROJECT_SOURCE_DIR}/content
  DEPENDS pack ${authored_files} ${picture_files} ${sound_files} ${PROJECT_BINARY_DIR}/authored_files.txt
  COMMENT "Packing the content"
  VERBATIM)
add_custom_target(content ALL DEPENDS ${bundles})
add_dependencies(ferrowin content)
