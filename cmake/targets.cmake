# What all our code shares: the include roots, glm, fmt and one precompiled header.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/common.cpp CONTENT "")
add_library(common STATIC ${PROJECT_BINARY_DIR}/common.cpp)
target_include_directories(common PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
# Some libraries add _REENTRANT, and a precompiled header serves only where the macros agree.
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT _REENTRANT)
target_compile_options(common PUBLIC -pthread)
target_link_libraries(common PUBLIC PkgConfig::fmt Threads::Threads)
set(KESTROVA_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(common PRIVATE ${KESTROVA_COMMON_HEADERS})

if(KESTROVA_SANITIZERS)
    target_sources(common INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/sanitizer_hooks.cpp>)
endif()

# Gives `target` every source file but main.cpp under `folders`, which are relative to the calling file.
function(kestrova_sources target folders)
    list(TRANSFORM folders APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folders})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    target_sources(${target} PRIVATE ${sources})
endfunction()

# kestrova_library(name FOLDERS ... [USES our targets ...] [WRAPS third-party targets ...])
function(kestrova_library name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;WRAPS")
    add_library(${name} STATIC)
    kestrova_sources(${name} "${arg_FOLDERS}")
    target_link_libraries(${name} PUBLIC common ${arg_USES} PRIVATE ${arg_WRAPS})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# kestrova_program(name SOURCES ... USES ...)
function(kestrova_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;USES")
    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE common ${arg_USES})
    target_precompile_headers(${name} REUSE_FROM common)
endfunction()
