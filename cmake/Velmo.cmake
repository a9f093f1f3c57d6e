# Shared build rules: warnings, sanitizers, layer libraries and the layering check.

add_library(velmo_options INTERFACE)
target_compile_options(velmo_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
# g++ 12 reports false -Wrestrict hits inside std::string at -O2 and above.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(velmo_options INTERFACE -Wno-restrict)
endif()
target_include_directories(velmo_options INTERFACE ${PROJECT_SOURCE_DIR})
# The debug info names the source folder ".", so two checkouts of the same sources compile to the same
# objects and the compiler cache (see CMakeLists.txt) serves the second from the first.
target_compile_options(velmo_options INTERFACE -fdebug-prefix-map=${PROJECT_SOURCE_DIR}=.)
# Fuzzing builds (tools/fuzz.sh) instrument every layer for libFuzzer's coverage. They use clang, whose
# warnings differ from the g++ ones the normal build holds to, so there they stay warnings.
if(VELMO_FUZZ)
  target_compile_options(velmo_options INTERFACE -fsanitize=fuzzer-no-link -Wno-error)
endif()
if(VELMO_SANITIZE)
  target_compile_options(velmo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
  # Line tables are all the sanitizers' reports need (function, file and line); full debug info would
  # triple what every compile writes and every link reads.
  target_compile_options(velmo_options INTERFACE -g1)
  target_link_options(velmo_options INTERFACE -fsanitize=address,undefined)
  # Some forty debug executables each carry the whole game's debug info; compressed, a test build takes
  # a third of the disk, and the sanitizers still print file and line.
  target_link_options(velmo_options INTERFACE -Wl,--compress-debug-sections=zlib)
  # clang's function-type check cannot place its data beside the net layer's coroutines ("Cannot represent a
  # difference across sections"), so the clang fuzzing builds leave that one check out.
  if(VELMO_FUZZ)
    target_compile_options(velmo_options INTERFACE -fno-sanitize=function)
  endif()
endif()

find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)

# Drops from the list variable every source below the given folders.
function(_velmo_exclude var)
  set(sources ${${var}})
  foreach(dir IN LISTS ARGN)
    list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/")
  endforeach()
  set(${var} ${sources} PARENT_SCOPE)
endfunction()

# velmo_layer(<target> DIRS <dir>... [EXCLUDE <dir>...] [LINKS <lib>...])
# A static library made of every .cpp below the given folders (relative to this project's root), less
# those below the excluded folders.
# Every .cpp below the given folders, re-checked on each build.
function(_velmo_sources out)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(velmo_layer target)
  cmake_parse_arguments(ARG "" "" "DIRS;EXCLUDE;LINKS" ${ARGN})
  _velmo_sources(sources ${ARG_DIRS})
  _velmo_exclude(sources ${ARG_EXCLUDE})
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${stub} "// This layer has no sources yet.\n")
    list(APPEND sources ${stub})
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC velmo_options ${ARG_LINKS})
  set_property(GLOBAL APPEND PROPERTY VELMO_GAME_LAYERS ${target})
endfunction()

# A test program links without position independence: a sanitized executable of this size otherwise
# spends up to a second on relocations before its first test, and every test process pays it.
function(_velmo_test_executable target)
  target_link_options(${target} PRIVATE -no-pie)
endfunction()

# velmo_test(<target> DIRS <dir>... [EXCLUDE <dir>...] LINKS <lib>... [SHARDS <n>] [COST <seconds>])
# One GoogleTest executable per layer. CTest runs it as <n> processes, "<target>.1/<n>" ..., each taking
# every n-th test through GoogleTest's sharding, so the start-up is paid a few times rather than once per
# test; a failing test is named in its shard's output ("[  FAILED  ] Suite.Name"). COST is the whole
# program's running time as last measured (seconds), so that a fresh build tree starts the longest
# shards first (later runs use the times CTest keeps). Every shard may take 300 s at most.
function(velmo_test target)
  cmake_parse_arguments(ARG "" "SHARDS;COST" "DIRS;EXCLUDE;LINKS" ${ARGN})
  _velmo_sources(sources ${ARG_DIRS})
  _velmo_exclude(sources ${ARG_EXCLUDE})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/BuildTree.cpp)
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  _velmo_test_executable(${target})
  if(NOT ARG_SHARDS)
    set(ARG_SHARDS 1)
  endif()
  if(NOT ARG_COST)
    set(ARG_COST 1)
  endif()
  math(EXPR cost "${ARG_COST} / ${ARG_SHARDS} + 1")
  foreach(shard RANGE 1 ${ARG_SHARDS})
    math(EXPR index "${shard} - 1")
    set(name ${target}.${shard}/${ARG_SHARDS})
    add_test(NAME ${name} COMMAND ${target})
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 COST ${cost} ENVIRONMENT
      "VELMO_SOURCE_DIR=${PROJECT_SOURCE_DIR};GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()

# Everything above host/ must never reach SDL: walk the link graph of each game layer.
function(_velmo_collect_links target out)
  set(seen ${${out}})
  if(target IN_LIST seen)
    return()
  endif()
  list(APPEND seen ${target})
  if(TARGET ${target})
    get_target_property(links ${target} LINK_LIBRARIES)
    get_target_property(ilinks ${target} INTERFACE_LINK_LIBRARIES)
    foreach(lib IN LISTS links ilinks)
      if(lib AND NOT lib MATCHES "NOTFOUND")
        _velmo_collect_links(${lib} seen)
      endif()
    endforeach()
  endif()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(velmo_check_layering)
  get_property(layers GLOBAL PROPERTY VELMO_GAME_LAYERS)
  foreach(layer IN LISTS layers)
    set(all)
    _velmo_collect_links(${layer} all)
    foreach(lib IN LISTS all)
      if(lib MATCHES "SDL2|host_sdl")
        message(FATAL_ERROR "${layer} links ${lib}: only the app may link the SDL backend")
      endif()
    endforeach()
  endforeach()
endfunction()

# velmo_fuzz(<name> LINKS <lib>...): the fuzz target tests/fuzz/<name>_fuzz.cpp with its seeds in
# tests/fuzz/seeds/<name>/. Normally it is linked to a plain driver and registered as the test
# "Fuzz.<name>", which replays every seed (and every kept crash input) under the sanitizers. With
# VELMO_FUZZ (clang only, see tools/fuzz.sh) it is linked to libFuzzer instead.
function(velmo_fuzz name)
  cmake_parse_arguments(ARG "" "" "LINKS" ${ARGN})
  set(source ${PROJECT_SOURCE_DIR}/tests/fuzz/${name}_fuzz.cpp)
  set(seeds ${PROJECT_SOURCE_DIR}/tests/fuzz/seeds/${name})
  if(VELMO_FUZZ)
    add_executable(${name}_fuzz ${source})
    target_link_options(${name}_fuzz PRIVATE -fsanitize=fuzzer)
  else()
    add_executable(${name}_fuzz ${source} ${PROJECT_SOURCE_DIR}/tests/fuzz/ReplaySeeds.cpp)
    _velmo_test_executable(${name}_fuzz)
    add_test(NAME Fuzz.${name} COMMAND ${name}_fuzz ${seeds})
    set_tests_properties(Fuzz.${name} PROPERTIES ENVIRONMENT "VELMO_SOURCE_DIR=${PROJECT_SOURCE_DIR}" TIMEOUT 300)
  endif()
  target_link_libraries(${name}_fuzz PRIVATE ${ARG_LINKS})
endfunction()
