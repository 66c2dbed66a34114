# How every target of the project is declared.

find_package(fmt REQUIRED)
find_package(glm REQUIRED)

# One precompiled header serves every target. It holds third-party headers only, so no edit of ours rebuilds it.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/Precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/Precompiled.cpp)
target_link_libraries(precompiled PUBLIC fmt::fmt glm::glm)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <numeric>
    <optional> <set> <span> <string> <unordered_map> <unordered_set> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# torvane_sources(<target> <folder>... [EXCEPT <regex>]) compiles every source file below the folders.
function(torvane_sources target)
    cmake_parse_arguments(ARG "" "EXCEPT" "" ${ARGN})
    list(TRANSFORM ARG_UNPARSED_ARGUMENTS APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    if(ARG_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCEPT})
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# torvane_library(<name> <folder>... [EXCEPT <regex>]) makes a library that others link as torvane::<name>.
# It is linked whole: a component that only content names would otherwise be dropped.
function(torvane_library name)
    add_library(${name} STATIC)
    torvane_sources(${name} ${ARGN})
    add_library(${name}-whole INTERFACE)
    target_link_libraries(${name}-whole INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${name}>")
    add_library(torvane::${name} ALIAS ${name}-whole)
endfunction()
