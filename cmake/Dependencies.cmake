# Every library comes from a Debian package that scripts/setup installs.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FLUIDSYNTH REQUIRED IMPORTED_TARGET fluidsynth)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
# OpenGL through GLVND: GLX contexts come from SDL, off-screen contexts from EGL.
find_package(OpenGL REQUIRED COMPONENTS OpenGL EGL)
find_package(ZLIB REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# The platform libraries only the stand-in layer may link.
add_library(morvane2_platform_libs INTERFACE)
target_link_libraries(morvane2_platform_libs INTERFACE PkgConfig::SDL2 PkgConfig::SDL2_MIXER PkgConfig::FLUIDSYNTH
  OpenGL::GL OpenGL::EGL PkgConfig::IMGUI)
add_library(morvane2::platform_libs ALIAS morvane2_platform_libs)

# stb (image decoding and writing, font rasterising) from Debian's libstb: tools and
# the stand-in layer link this rather than compiling their own copy.
add_library(morvane2::stb ALIAS PkgConfig::STB)
