# add_layer(NAME [PUBLIC targets...] [PRIVATE targets...]) builds src/NAME.
#
# src/ itself is on no include path. Each layer has a folder in the build tree that holds only a link to its
# sources, and passes it on to the layers that link it, so an include against the order does not compile.
function(add_layer name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
    set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} ${ARGN})

  set(window ${PROJECT_BINARY_DIR}/layers/${name})
  file(MAKE_DIRECTORY ${window})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${window}/${name} SYMBOLIC)
  target_include_directories(${name} PUBLIC ${window})

  # The engine is built with more optimisation, and the title without fmt, so each has its own.
  if(name STREQUAL engine OR name STREQUAL core)
    precompile(${name})
  elseif(NOT name STREQUAL title)
    precompile(${name} LIKE core)
  endif()

  if(name STREQUAL engine)
    target_link_libraries(engine PUBLIC fmt::fmt)
    set_source_files_properties(src/engine/device/platform.cpp
      PROPERTIES COMPILE_DEFINITIONS GAME_VERSION="${PROJECT_VERSION}")
    target_compile_options(engine PRIVATE $<$<NOT:$<BOOL:${FERROWIN_SANITIZE}>>:-O2>)
  endif()
endfunction()

# Links the layers up to TOP whole: most components are named only by content, and the linker would drop them.
function(link_layers target top)
  target_link_libraries(${target} PRIVATE ${top})
  foreach(layer engine core backend gameplay services ui app)
    set_property(TARGET ${target} PROPERTY LINK_LIBRARY_OVERRIDE_${layer} WHOLE_ARCHIVE)
    if(layer STREQUAL top)
      break()
    endif()
  endforeach()
endfunction()
