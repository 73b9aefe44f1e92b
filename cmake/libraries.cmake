find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image glesv2 bullet freetype2 openal imgui stb yaml-cpp pugixml)
find_library(RECAST Recast REQUIRED)
find_library(DETOUR Detour REQUIRED)
# Call stacks for the log viewer, with libbacktrace inside.
find_library(BOOST_STACKTRACE boost_stacktrace_backtrace REQUIRED)

# What every file is compiled against. The precompiled header holds none of our own headers,
# so editing the engine never rebuilds it.
add_library(common INTERFACE)
target_include_directories(common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_compile_definitions(common INTERFACE _REENTRANT GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(common INTERFACE fmt::fmt)

set(COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <span> <stdexcept> <string> <string_view> <typeindex> <unordered_map> <unordered_set>
    <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Makes a library that owns a precompiled header for other targets to reuse.
function(add_precompiled_header name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PUBLIC common)
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS} ${ARGN})
endfunction()
