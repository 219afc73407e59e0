# Bakes the text sources of all art into build/<preset>/baked, one command for each file (docs/art.md).

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

add_folder(baking STATIC tools/bake EXCEPT main.cpp)
target_include_directories(baking PUBLIC tools)
target_link_libraries(baking PUBLIC engine engine_libraries)
add_executable(bake tools/bake/main.cpp)
target_link_libraries(bake PRIVATE baking)

add_custom_target(baked ALL)
set(art ${PROJECT_SOURCE_DIR}/content/art)
set(baked ${CMAKE_BINARY_DIR}/baked)

# bake_file(<step> <source under content/art, without .json> <key>)
# The file is baked again when a source that it read changes, or the step's code: tools/bake/*.cpp and
# tools/bake/<step>/. It does not depend on the program itself, which is relinked for every change to the engine.
function(bake_file step name key)
    string(REPLACE colliders model folder ${step})
    string(REPLACE music sound folder ${folder})
    file(GLOB code tools/bake/*.cpp tools/bake/${folder}/*)
    if(step STREQUAL clips) # They are fitted to the models.
        file(GLOB code ${code} tools/bake/model/*)
    endif()
    set(depfile ${CMAKE_BINARY_DIR}/baked_from/${key}.d)
    add_custom_command(OUTPUT ${baked}/${key}
        COMMAND bake ${step} ${art} ${name} ${baked}/${key} --depfile ${depfile}
        DEPENDS ${art}/${name}.json ${code} DEPFILE ${depfile} COMMENT "Baking ${key}" VERBATIM)
    target_sources(baked PRIVATE ${baked}/${key})
endfunction()

# bake_each(<step> <folder under content/art> <extension>) bakes folder/NAME.json to the key folder/NAME.<extension>.
function(bake_each step folder extension)
    file(GLOB_RECURSE sources RELATIVE ${art} CONFIGURE_DEPENDS ${art}/${folder}/*.json)
    list(TRANSFORM sources REPLACE "\\.json$" "")
    foreach(name IN LISTS sources)
        bake_file(${step} ${name} ${name}.${extension})
    endforeach()
endfunction()

bake_each(model models glb)
bake_file(clips clips models/clips.glb)
bake_each(sound sounds wav)
bake_each(music music ogg)

file(GLOB maps CONFIGURE_DEPENDS ${art}/models/maps/*.json)
foreach(map IN LISTS maps)
    cmake_path(GET map STEM name)
    bake_file(colliders models/maps/${name} templates/maps/colliders/${name}.json)
endforeach()

# A map's navigation data comes from its template, which may name baked models and colliders (docs/physics.md).
get_target_property(models baked SOURCES)
list(FILTER models INCLUDE REGEX "\\.glb$|/colliders/")
file(GLOB code tools/bake/navigation/* src/engine/navigation/NavMeshBaking.cpp src/engine/navigation/NavMeshData.*)
file(GLOB maps CONFIGURE_DEPENDS content/templates/maps/*.json)
foreach(map IN LISTS maps)
    cmake_path(GET map STEM name)
    set(key navigation/${name}.nav)
    set(depfile ${CMAKE_BINARY_DIR}/baked_from/${key}.d)
    add_custom_command(OUTPUT ${baked}/${key}
        COMMAND bake navigation ${PROJECT_SOURCE_DIR}/content templates/maps/${name} ${baked}/${key} --depfile ${depfile}
        DEPENDS ${map} ${code} ${models} DEPFILE ${depfile} COMMENT "Baking ${key}" VERBATIM)
    target_sources(baked PRIVATE ${baked}/${key})
endforeach()

file(GLOB_RECURSE drawings RELATIVE ${art} CONFIGURE_DEPENDS ${art}/*.svg)
foreach(drawing IN LISTS drawings)
    cmake_path(REPLACE_EXTENSION drawing LAST_ONLY png OUTPUT_VARIABLE key)
    add_custom_command(OUTPUT ${baked}/${key}
        COMMAND ${RSVG_CONVERT} ${art}/${drawing} --output ${baked}/${key}
        DEPENDS ${art}/${drawing} COMMENT "Baking ${key}" VERBATIM)
    target_sources(baked PRIVATE ${baked}/${key})
endforeach()

# What a deleted source left behind would go on loading here, and be missed only in a fresh build.
get_target_property(wanted baked SOURCES)
file(GLOB_RECURSE stale ${baked}/*)
list(REMOVE_ITEM stale ${wanted})
if(stale)
    file(REMOVE ${stale})
endif()
