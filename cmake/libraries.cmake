find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Each becomes the target PkgConfig::<name>.
foreach(name IN ITEMS
        benchmark bullet cpp-httplib egl fmt freetype2 glesv2 imgui libcurl liblzma libmd
        libpng librsvg-2.0 openal sdl2 sqlite3 stb yaml-cpp)
    pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${name})
endforeach()

find_library(TINYGLTF_LIBRARY tinygltf REQUIRED)
find_library(MESHOPTIMIZER_LIBRARY meshoptimizer REQUIRED)
find_package(GTest REQUIRED)
