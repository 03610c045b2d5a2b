# What all our targets have in common.

# Programs look for their assets in ../share/vardelle, in the build tree as after installing.
set(VARDELLE_ASSET_DIR "${PROJECT_BINARY_DIR}/share/vardelle")

add_library(vardelle-base INTERFACE)
target_include_directories(vardelle-base INTERFACE "${PROJECT_SOURCE_DIR}/src")
target_compile_definitions(vardelle-base INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
target_link_libraries(vardelle-base INTERFACE glm::glm fmt::fmt Threads::Threads)

set(VARDELLE_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Defines `target` as a set of precompiled headers for other targets to reuse.
function(vardelle_precompiled_headers target)
    file(CONFIGURE OUTPUT "${target}.cpp" CONTENT "")
    add_library(${target} OBJECT "${CMAKE_CURRENT_BINARY_DIR}/${target}.cpp")
    target_link_libraries(${target} PRIVATE vardelle-base)
    target_precompile_headers(${target} PRIVATE ${ARGN})
endfunction()

vardelle_precompiled_headers(vardelle-headers ${VARDELLE_COMMON_HEADERS})

# Gives `target` every source under the FOLDERS, less those whose path matches EXCLUDE.
function(vardelle_sources target)
    cmake_parse_arguments(ARG "" "EXCLUDE;HEADERS" "FOLDERS" ${ARGN})
    list(TRANSFORM ARG_FOLDERS APPEND "/*.cpp")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARG_FOLDERS})
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
    endif()
    if(NOT ARG_HEADERS)
        set(ARG_HEADERS vardelle-headers)
    endif()
    target_sources(${target} PRIVATE ${sources})
    target_link_libraries(${target} PUBLIC vardelle-base)
    target_precompile_headers(${target} REUSE_FROM ${ARG_HEADERS})
endfunction()
