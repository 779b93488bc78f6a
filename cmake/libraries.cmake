find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(box2d REQUIRED)
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(Freetype REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(spdlog REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(SQLiteCpp REQUIRED)
find_package(yaml-cpp REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer alsa glesv2 egl glu polyclipping stb)

add_library(imgui INTERFACE)
target_include_directories(imgui SYSTEM INTERFACE /usr/include/imgui /usr/include/stb)
target_link_libraries(imgui INTERFACE -limgui -lstb)

add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE
  PkgConfig::Platform box2d::box2d Freetype::Freetype imgui nlohmann_json::nlohmann_json
  OpenSSL::Crypto spdlog::spdlog SQLiteCpp Threads::Threads ${CMAKE_DL_LIBS})
# The network code loads libcurl on its first transfer, and so takes only its headers here.
target_include_directories(engine_libraries INTERFACE
  $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
