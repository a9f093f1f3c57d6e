# Shared build rules: warnings, sanitizers, layer libraries and the layering check.

add_library(velmo_options INTERFACE)
target_compile_options(velmo_options INTERFACE -Wall -Wextra -Wpedantic -Werror)
# g++ 12 reports false -Wrestrict hits inside std::string at -O2 and above.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  target_compile_options(velmo_options INTERFACE -Wno-restrict)
endif()
target_include_directories(velmo_options INTERFACE ${PROJECT_SOURCE_DIR})
# Fuzzing builds (tools/fuzz.sh) instrument every layer for libFuzzer's coverage. They use clang, whose
# warnings differ from the g++ ones the normal build holds to, so there they stay warnings.
if(VELMO_FUZZ)
  target_compile_options(velmo_options INTERFACE -fsanitize=fuzzer-no-link -Wno-error)
endif()
if(VELMO_SANITIZE)
  target_compile_options(velmo_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                  -fno-sanitize-recover=undefined)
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

# velmo_layer(<target> DIRS <dir>... [LINKS <lib>...])
# A static library made of every .cpp below the given folders (relative to this project's root).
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
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  _velmo_sources(sources ${ARG_DIRS})
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${stub} "// This layer has no sources yet.\n")
    list(APPEND sources ${stub})
  endif()
  add_library(${target} STATIC ${sources})
  target_link_libraries(${target} PUBLIC velmo_options ${ARG_LINKS})
  set_property(GLOBAL APPEND PROPERTY VELMO_GAME_LAYERS ${target})
endfunction()

# velmo_test(<target> DIRS <dir>... LINKS <lib>...): one GoogleTest executable per layer.
function(velmo_test target)
  cmake_parse_arguments(ARG "" "" "DIRS;LINKS" ${ARGN})
  _velmo_sources(sources ${ARG_DIRS})
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARG_LINKS} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "VELMO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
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
    add_test(NAME Fuzz.${name} COMMAND ${name}_fuzz ${seeds})
    set_tests_properties(Fuzz.${name} PROPERTIES ENVIRONMENT "VELMO_SOURCE_DIR=${PROJECT_SOURCE_DIR}")
  endif()
  target_link_libraries(${name}_fuzz PRIVATE ${ARG_LINKS})
endfunction()
