find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(OpenSSL REQUIRED)

pkg_check_modules(native REQUIRED IMPORTED_TARGET
    sdl2 glesv2 egl bullet openal sndfile tinygltf stb libwebp libwebpdemux libwebpmux freetype2 zlib libcurl)

# Recast ships no package description.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)

# What lies under the engine. Only the engine and the tools link to it.
add_library(engine_libraries INTERFACE)
target_include_directories(engine_libraries SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(engine_libraries INTERFACE
    PkgConfig::native spdlog::spdlog OpenSSL::Crypto Threads::Threads Recast Detour DetourCrowd)
