if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    message(FATAL_ERROR "GCC below 13 destroys the captures of a lambda in a co_await twice. Use Clang 16 or GCC 13.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

# Fused multiply-adds would make a run differ from one processor to the next.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -ffp-contract=off)

if(SANITIZERS)
    add_compile_options(-O1 -gline-tables-only -fno-omit-frame-pointer -fsanitize=${SANITIZERS} -fno-sanitize-recover=all)
    add_link_options(-fsanitize=${SANITIZERS})
endif()
if(SANITIZERS MATCHES address)
    # The counters guide the fuzzers, and cost so little that they and the tests can share one build.
    add_compile_options(-fsanitize-coverage=inline-8bit-counters,pc-table)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    set_source_files_properties(src/engine/core/Event.cpp src/engine/core/ObjectHeap.cpp PROPERTIES COMPILE_DEFINITIONS
                                NO_MEMORY_REUSE)
    add_library(leak_rules OBJECT tests/sanitizers/Leaks.cpp)
    link_libraries($<TARGET_OBJECTS:leak_rules>)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    # These settings let ccache keep what was compiled against the precompiled header.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
