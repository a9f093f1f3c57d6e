# Writes the ninja file of the clang pass: one syntax-only clang run per translation unit of a configured
# build, with that build's own flags minus code generation (objects, debug info, sanitizers). Each run
# leaves a stamp and a depfile, so ninja checks again only what changed since; ccache keeps the answers
# across build folders. The test suites' own sources are left out: only the game and its tools (and the
# fuzz targets, which clang builds) need to compile with clang.
#
#   cmake -DCOMMANDS=build/test/compile_commands.json -DOUT=build/test/clang-check -P tools/clang-check.cmake
cmake_minimum_required(VERSION 3.20)

if(NOT COMMANDS OR NOT OUT)
  message(FATAL_ERROR "usage: cmake -DCOMMANDS=<compile_commands.json> -DOUT=<folder> -P clang-check.cmake")
endif()
find_program(CCACHE ccache)
find_program(CLANGXX clang++ REQUIRED)

get_filename_component(OUT "${OUT}" ABSOLUTE)
# CMake writes one member per line; only its own escapes (\" and \\) occur in the values, and no flag of
# this project holds a space.
file(STRINGS "${COMMANDS}" lines REGEX "^ *\"(directory|command)\": ")
set(directory "")
set(edges "")
set(count 0)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "^ *\"([a-z]+)\": .*$" "\\1" key "${line}")
  string(REGEX REPLACE "^ *\"[a-z]+\": \"(.*)\",?$" "\\1" value "${line}")
  string(REPLACE "\\\"" "\"" value "${value}")
  string(REPLACE "\\\\" "\\" value "${value}")
  if(key STREQUAL "directory")
    if(directory AND NOT directory STREQUAL value)
      message(FATAL_ERROR "clang-check: commands run in more than one folder (${directory}, ${value})")
    endif()
    set(directory "${value}")
    continue()
  endif()
  if(NOT value MATCHES "^[^ ]+ (.*) -o ([^ ]+) -c ([^ ]+)$")
    message(FATAL_ERROR "clang-check: unexpected command: ${value}")
  endif()
  set(object "${CMAKE_MATCH_2}")
  set(source "${CMAKE_MATCH_3}")
  string(REPLACE " " ";" given "${CMAKE_MATCH_1}")
  if(object MATCHES "/[a-z_]+_tests\\.dir/")
    continue()
  endif()
  set(flags "")
  foreach(flag IN LISTS given)
    if(NOT flag MATCHES "^-(g|fsanitize=.*|fno-sanitize-recover=.*|fno-omit-frame-pointer)$")
      string(APPEND flags " ${flag}")
    endif()
  endforeach()
  string(REPLACE "$" "$$" flags "${flags}")
  string(APPEND edges "build ${OUT}/${object}.ok: check ${source}\n  flags =${flags}\n")
  math(EXPR count "${count} + 1")
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "clang-check: no translation unit in ${COMMANDS}")
endif()

set(launcher "")
if(CCACHE)
  set(launcher "${CCACHE} ")
endif()
# -Wno-unknown-warning-option: the flags are g++'s, and clang does not know all of its warnings.
# The file runs in the commands' folder (ninja -C there -f this file), which is where ccache writes the
# depfiles' relative paths from; its log and deps go to OUT.
set(ninja "ninja_required_version = 1.10
builddir = ${OUT}
rule check
  command = ${launcher}${CLANGXX} -fsyntax-only -Wno-unknown-warning-option $flags -MD -MF $out.d $in && touch $out
  depfile = $out.d
  deps = gcc
  description = clang $in
${edges}")
file(MAKE_DIRECTORY "${OUT}")
file(WRITE "${OUT}/folder" "${directory}")
file(WRITE "${OUT}/build.ninja.new" "${ninja}")
file(COPY_FILE "${OUT}/build.ninja.new" "${OUT}/build.ninja" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}/build.ninja.new")
