# How everything is compiled and linked.

option(HEXLEAP_TESTS "Build the tests instead of the benchmarks" OFF)
option(HEXLEAP_FUZZ "Build the fuzzer as well as the tests; needs clang" OFF)
set(HEXLEAP_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# With these settings every checkout on a machine shares one cache, precompiled headers included.
set(CMAKE_CXX_COMPILER_LAUNCHER
    env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ccache)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Werror)
add_link_options(-fuse-ld=mold)
# Thin archives only name their objects, so changing one file does not copy all the others.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # g++ 12 raises these inside the standard library's own code when it optimises.
    add_compile_options(-fpch-preprocess -Wno-restrict -Wno-maybe-uninitialized)
else()
    # A precompiled header with a time stamp could not come from the cache.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

if(HEXLEAP_SANITIZERS)
    add_compile_options(-fsanitize=${HEXLEAP_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer -g1)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${HEXLEAP_SANITIZERS})
endif()
if(HEXLEAP_SANITIZERS STREQUAL thread AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
    # Asio has memory fences, which TSan does not follow. Nothing of ours relies on them.
    add_compile_options(-Wno-tsan)
endif()

# Precompiled headers hold libraries only, so that no change of ours invalidates them.
set(HEXLEAP_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <mutex>
    <optional> <set> <span> <string> <unordered_map> <variant> <vector> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
set(HEXLEAP_GAME_HEADERS ${HEXLEAP_COMMON_HEADERS} <any> <tsl/ordered_map.h>
    <google/protobuf/message.h> <google/protobuf/repeated_field.h> <google/protobuf/extension_set.h>
    <google/protobuf/generated_enum_reflection.h> <google/protobuf/generated_message_reflection.h>)
