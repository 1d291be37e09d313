set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

add_compile_options(-Wall -Wextra -Werror -Wshadow=local -Wno-missing-field-initializers)

# g++ 12 finds overlaps in plain string concatenation.
add_compile_options(-Wno-restrict)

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
    add_compile_options(-fpch-preprocess)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()
