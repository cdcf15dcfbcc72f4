# Art and sound that the build makes from their sources under assets/.
#
# Every assets/**/*.svg becomes a PNG, and every assets/**/*.sound recipe a WAV, at the same relative path under
# generated/ in the build folder, which is where the executables are. The executables see `assets` (a link to the
# source folder) and `generated` beside themselves; the engine looks an asset up in assets/ first and then in
# generated/, so a file drawn by hand can stand in for a generated one of the same name.
#
# Each file has a build step of its own, so an edited SVG or recipe remakes only its own output.

find_program(RSVG_CONVERT rsvg-convert REQUIRED)

# Renders sound recipes into WAV files. It is a build tool and never linked into the game.
file(GLOB synth_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/synth/*.cpp)
list(FILTER synth_sources EXCLUDE REGEX "/main\\.cpp$")
add_library(synthesis STATIC ${synth_sources})
target_include_directories(synthesis PUBLIC ${CMAKE_SOURCE_DIR}/tools/synth)
target_link_libraries(synthesis PUBLIC Boost::json fmt::fmt)
add_executable(synth ${CMAKE_SOURCE_DIR}/tools/synth/main.cpp)
target_link_libraries(synth PRIVATE synthesis)

set(asset_source ${CMAKE_SOURCE_DIR}/assets)
set(asset_output ${CMAKE_BINARY_DIR}/generated)
set(generated_assets)

file(GLOB_RECURSE svg_files CONFIGURE_DEPENDS ${asset_source}/*.svg)
foreach(svg ${svg_files})
    file(RELATIVE_PATH name ${asset_source} ${svg})
    string(REGEX REPLACE "\\.svg$" ".png" png ${asset_output}/${name})
    get_filename_component(folder ${png} DIRECTORY)
    # At the SVG's own width and height. Drawn aside and then moved, so a failed step leaves no finished-looking file.
    add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${RSVG_CONVERT} --format=png --output=${png}.part ${svg}
        COMMAND ${CMAKE_COMMAND} -E rename ${png}.part ${png}
        DEPENDS ${svg}
        COMMENT "Drawing ${name}"
        VERBATIM)
    list(APPEND generated_assets ${png})
endforeach()

file(GLOB_RECURSE sound_files CONFIGURE_DEPENDS ${asset_source}/*.sound)
foreach(recipe ${sound_files})
    file(RELATIVE_PATH name ${asset_source} ${recipe})
    string(REGEX REPLACE "\\.sound$" ".wav" wav ${asset_output}/${name})
    add_custom_command(OUTPUT ${wav}
        COMMAND synth ${recipe} ${wav}
        DEPENDS ${recipe} synth
        COMMENT "Synthesising ${name}"
        VERBATIM)
    list(APPEND generated_assets ${wav})
endforeach()

add_custom_target(assets ALL DEPENDS ${generated_assets})
# The top CMakeLists.txt includes this file after src/, so the game target exists by now.
if(TARGET tavimo)
    add_dependencies(tavimo assets)
endif()
