# content/audio/NAME.sox and NAME.abc become build/content/sounds/NAME.ogg.
set(audio_folder ${PROJECT_SOURCE_DIR}/content/audio)
set(render_sound ${PROJECT_SOURCE_DIR}/tools/render_sound.sh)
file(GLOB_RECURSE sound_sources RELATIVE ${audio_folder} CONFIGURE_DEPENDS ${audio_folder}/*.sox ${audio_folder}/*.abc)

set(sound_files "")
foreach(source ${sound_sources})
  string(REGEX REPLACE "\\.[a-z]+$" ".ogg" output ${PROJECT_BINARY_DIR}/content/sounds/${source})
  add_custom_command(OUTPUT ${output}
    COMMAND ${render_sound} ${audio_folder}/${source} ${output}
    DEPENDS ${audio_folder}/${source} ${render_sound}
    COMMENT "Rendering ${source}"
    VERBATIM)
  list(APPEND sound_files ${output})
endforeach()
