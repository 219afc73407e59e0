# cmake -DROOT=<the project's folder> -P Climbing.cmake
# Fails on an include in the sources, the tests, the tools or the benchmarks whose path climbs with "..", or starts at
# the root: either goes round the include roots that keep each folder of src/ to the order (cmake/Targets.cmake), as a
# file of combat reaches the shell with "../../shell/..." from its own folder, or with "combat/../shell/..." through
# its own root's link.
set(sources)
foreach(folder src tests tools bench)
    file(GLOB_RECURSE files ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
    list(APPEND sources ${files})
endforeach()
list(LENGTH sources count)
if(count LESS 100)
    message(FATAL_ERROR "Only ${count} sources under ${ROOT}: is that the project?")
endif()

set(climbing 0)
foreach(source IN LISTS sources)
    file(STRINGS ${source} lines REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]*)[\">]")
            continue()
        endif()
        set(path ${CMAKE_MATCH_1})
        if(path MATCHES "(^|/)\\.\\.(/|$)" OR path MATCHES "^/")
            file(RELATIVE_PATH name ${ROOT} ${source})
            message(SEND_ERROR "${name}: ${line}")
            math(EXPR climbing "${climbing} + 1")
        endif()
    endforeach()
endforeach()
if(climbing)
    message(FATAL_ERROR "${climbing} of the includes above climb or start at the root: name each from its root.")
endif()
message(STATUS "No include of the ${count} sources climbs.")
