set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

if(CMAKE_CXX_COMPILER_LAUNCHER)
  # Relative paths let every checkout share one cache. The cache takes a precompiled header only with these
  # sloppinesses, and sees through one only when GCC is asked to keep its mark in the preprocessed text.
  set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CMAKE_CXX_COMPILER_LAUNCHER})
  add_compile_options(-fpch-preprocess)
endif()

# -Winvalid-pch turns a precompiled header that GCC would silently skip, or misread, into an error.
add_compile_options(-g1 -Wall -Wextra -Werror -Wno-missing-field-initializers -Winvalid-pch)
# GCC 12 raises these inside the standard library's own strings and variants.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-restrict$<SEMICOLON>-Wno-maybe-uninitialized>)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED GLM_ENABLE_EXPERIMENTAL)
add_link_options(-fuse-ld=mold)

if(FERROWIN_SANITIZE)
  add_compile_options(-Og -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
else()
  # The engine, where the time goes, asks for more below. The rest builds much faster this way.
  add_compile_options(-O1)
endif()

# The standard and outside headers that most files read, parsed once for each set of compile options. None of
# ours is here: touching it would rebuild every file.
set(precompiled_headers
  <algorithm> <array> <chrono> <cmath> <concepts> <coroutine> <cstdint> <functional> <map> <memory> <optional>
  <span> <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector>
  <boost/describe/class.hpp> <boost/describe/enum.hpp> <boost/describe/enum_to_string.hpp>
  <boost/describe/enumerators.hpp> <boost/describe/members.hpp> <boost/mp11/algorithm.hpp>
  <fmt/core.h>
  <glm/common.hpp> <glm/ext/matrix_float4x4.hpp> <glm/ext/quaternion_float.hpp> <glm/geometric.hpp>)

# precompile(TARGET [HEADER...]) gives TARGET a precompiled header of its own.
# precompile(TARGET LIKE DONOR) takes DONOR's, which needs the same options and definitions: GCC refuses
# (under -Winvalid-pch) or even crashes on one made with others.
function(precompile target)
  if(ARGV1 STREQUAL LIKE)
    target_precompile_headers(${target} REUSE_FROM ${ARGV2})
  else()
    target_precompile_headers(${target} PRIVATE ${precompiled_headers} ${ARGN})
  endif()
endfunction()
