set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

# The fuzz targets are built by clang, for its libFuzzer; the warnings are tuned for g++.
option(KESTROVA_FUZZ "Build only the fuzz targets, with clang's libFuzzer" OFF)
if(KESTROVA_FUZZ)
    # clang 14 cannot emit the function-type check beside the coverage in our coroutines.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
else()
    add_compile_options(-Wall -Wextra -Werror -Wshadow=local -Wno-missing-field-initializers)
    # g++ 12 finds overlaps in plain string concatenation.
    add_compile_options(-Wno-restrict)
endif()

# No fused multiply-adds: rewards and generated art come out the same on every processor.
add_compile_options(-ffp-contract=off -fno-math-errno)

set(KESTROVA_SANITIZERS "" CACHE STRING "Passed to -fsanitize=")
if(KESTROVA_SANITIZERS)
    # Instrumented code trips g++'s flow analysis inside the standard library.
    add_compile_options(-fsanitize=${KESTROVA_SANITIZERS} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_link_options(-fsanitize=${KESTROVA_SANITIZERS})
endif()

# Relative paths and these allowances let checkouts share one cache despite the precompiled header.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_INODECACHE=1 CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
        add_compile_options(-fpch-preprocess)
    endif()
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
