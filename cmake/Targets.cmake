# How the project declares its targets.

# Precompiles the given headers for every target that links the interface library `name`. CMake's own precompiled
# headers name files of the build folder, so no two checkouts could share what they compile in the cache.
function(tavimo_precompile name)
    set(output ${CMAKE_BINARY_DIR}/${name}.pch)
    separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS}")
    get_directory_property(definitions COMPILE_DEFINITIONS)
    list(TRANSFORM definitions PREPEND -D)
    set(compile cat ${ARGN} | ${CMAKE_CXX_COMPILER} ${flags} ${definitions} -std=c++20 -pthread -x c++-header -)
    add_custom_command(OUTPUT ${output}
        COMMAND ${compile} -fpch-instantiate-templates -MD -MF ${output}.d -MT ${output} -o ${output}
        COMMAND ${compile} -E -dD | sha1sum > ${output}.sum
        DEPENDS ${ARGN}
        DEPFILE ${output}.d
        COMMENT "Precompiling ${name}")
    add_custom_target(${name}_file DEPENDS ${output})
    add_library(${name} INTERFACE)
    add_dependencies(${name} ${name}_file)
    target_compile_options(${name} INTERFACE -pthread "SHELL:-include-pch ${output}")
    set_target_properties(${name} PROPERTIES PRECOMPILED_FILE ${output})
endfunction()

tavimo_precompile(precompiled ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h)
tavimo_precompile(precompiled_tests
    ${CMAKE_CURRENT_LIST_DIR}/Precompiled.h ${CMAKE_CURRENT_LIST_DIR}/PrecompiledTests.h)

# Adds every .cpp below the given FOLDERS to `target`, but for main.cpp files, which executables name themselves.
function(tavimo_sources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED" "FOLDERS")
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    get_target_property(precompiled_file ${arg_PRECOMPILED} PRECOMPILED_FILE)
    set_source_files_properties(${sources} PROPERTIES OBJECT_DEPENDS ${precompiled_file})
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PRIVATE ${arg_PRECOMPILED})
endfunction()

# A library of the sources below FOLDERS that may use the targets in USES. It is only an interface while it has none.
function(tavimo_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;HIDES")
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    if(NOT sources)
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_USES})
        return()
    endif()
    add_library(${name} STATIC)
    tavimo_sources(${name} FOLDERS ${arg_FOLDERS})
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
endfunction()
