# The compiler, its flags and what keeps rebuilds short.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 16)
    message(FATAL_ERROR
        "Tavimo needs clang 16 or later, not ${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}: g++ 12 destroys "
        "a lambda's captures twice inside co_await. Configure with `cmake --preset dev`, or run ./play.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
# The fuzzers need coverage counters in all the code they reach, and the sanitizers to turn a fault into a crash.
# The flags join CMAKE_CXX_FLAGS, as the precompiled headers must be built with the same ones.
if(TAVIMO_FUZZ)
    string(APPEND CMAKE_CXX_FLAGS
        " -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer")
endif()
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror -fdebug-compilation-dir=.)
add_link_options(-fuse-ld=mold)

# These settings let every checkout share one cache. The precompiled header holds paths of its own checkout, so the
# cache knows it by the checksum file that Targets.cmake puts beside it.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env
        CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
