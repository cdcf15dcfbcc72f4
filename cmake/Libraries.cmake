# Outside libraries. All come from the packages in packages.txt.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer SDL2_image)
# SDL asks for an older feature level than the precompiled header was built with.
set_target_properties(PkgConfig::sdl PROPERTIES INTERFACE_COMPILE_OPTIONS "")
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2 egl)
# The renderer reads and writes image files through SDL_image.
set_property(TARGET PkgConfig::gles APPEND PROPERTY INTERFACE_LINK_LIBRARIES PkgConfig::sdl)
pkg_check_modules(fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(storage REQUIRED IMPORTED_TARGET sqlite3 zlib)
pkg_check_modules(network REQUIRED IMPORTED_TARGET libcurl libssl libcrypto)

add_compile_definitions(GLM_FORCE_LEFT_HANDED GLM_FORCE_CTOR_INIT BOOST_ALL_NO_LIB BOOST_JSON_DYN_LINK FMT_SHARED
    GTEST_HAS_PTHREAD=1)
