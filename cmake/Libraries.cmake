# The libraries of packages.txt. Header-only ones need no finding.

find_package(Threads REQUIRED)
# The dynamic loader takes several milliseconds over its symbols at every start.
set(Protobuf_USE_STATIC_LIBS ON)
find_package(Protobuf REQUIRED)
find_package(PkgConfig REQUIRED)

pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_mixer glesv2 freetype2 fontconfig)
# Only curl's headers: the engine loads the library at its first request, since linking it loads two dozen others.
pkg_check_modules(Curl REQUIRED libcurl)
pkg_check_modules(Fmt REQUIRED IMPORTED_TARGET fmt)
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip zlib)
pkg_check_modules(Nettle REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
