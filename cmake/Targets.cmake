file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled PRIVATE fmt::fmt)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <sstream> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/matrix_transform.hpp> <glm/gtc/quaternion.hpp>)

# add_folder(<target> STATIC|PROGRAM <folder> [EXCEPT <regex>]) builds every source under the folder.
function(add_folder target kind folder)
    cmake_parse_arguments(arg "" "EXCEPT" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    if(kind STREQUAL "PROGRAM")
        add_executable(${target} ${sources})
    else()
        add_library(${target} STATIC ${sources})
    endif()
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# add_layer(<folder of src> [SEES <layers>] [EXCEPT <regex>]) gives the layer an include root that holds a link to its
# own folder and nothing else, so that including a layer it may not see, even through those it sees, fails to compile.
function(add_layer name)
    cmake_parse_arguments(arg "" "EXCEPT" "SEES" ${ARGN})
    if(arg_EXCEPT)
        add_folder(${name} STATIC src/${name} EXCEPT ${arg_EXCEPT})
    else()
        add_folder(${name} STATIC src/${name})
    endif()
    set(root ${CMAKE_BINARY_DIR}/include/${name})
    file(MAKE_DIRECTORY ${root})
    file(RELATIVE_PATH folder ${root} ${PROJECT_SOURCE_DIR}/src/${name})
    file(CREATE_LINK ${folder} ${root}/${name} SYMBOLIC)
    target_include_directories(${name} PUBLIC ${root})
    target_link_libraries(${name} PUBLIC ${arg_SEES})
    # The tests of the order read these.
    set_property(GLOBAL APPEND PROPERTY layers ${name})
    set_property(GLOBAL PROPERTY layer_${name}_sees ${arg_SEES})
endfunction()

# The programs find the content from where they lie, so they run from any working directory.
file(RELATIVE_PATH content_from_programs ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${PROJECT_SOURCE_DIR}/content)
# A development build says so to the game, which then shows its test buttons and keeps its analytics off.
option(DEVELOPMENT_BUILD "Build for the game's own developers" OFF)
set_source_files_properties(src/engine/platform/Host.cpp PROPERTIES COMPILE_DEFINITIONS
    "CONTENT_FROM_PROGRAMS=\"${content_from_programs}\";PROJECT_VERSION=\"${PROJECT_VERSION}\";DEVELOPMENT_BUILD=$<BOOL:${DEVELOPMENT_BUILD}>")
