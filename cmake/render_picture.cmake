# Renders SOURCE to STEM.png, and writes what its <svg> element says about the sprite to STEM.json:
#   data-border="left bottom right top"   data-pivot="x y"   data-pixels-per-unit="n"
execute_process(COMMAND ${RSVG_CONVERT} --output ${STEM}.png ${SOURCE} COMMAND_ERROR_IS_FATAL ANY)

file(READ ${SOURCE} svg)
set(settings "{}")
foreach(key border pivot pixels-per-unit)
  if(svg MATCHES "data-${key}=\"([^\"]*)\"")
    string(REGEX REPLACE " +" ", " numbers "${CMAKE_MATCH_1}")
    string(JSON settings SET "${settings}" ${key} "[${numbers}]")
  endif()
endforeach()
file(WRITE ${STEM}.json "${settings}\n")
