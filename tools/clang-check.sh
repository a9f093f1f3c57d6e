#!/usr/bin/env bash
# Checks that every source of a configured build also compiles with clang (syntax only, the build's own
# warnings as errors): g++ accepts some code clang rejects, and the fuzz targets are built with clang.
# Only what changed since the last pass is checked again. tools/clang-check.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
if [ ! -f "$build/compile_commands.json" ]; then
  echo "no $build/compile_commands.json: configure the build first" >&2
  exit 2
fi
cmake -DCOMMANDS="$build/compile_commands.json" -DOUT="$build/clang-check" -P tools/clang-check.cmake
out=$(realpath "$build/clang-check")
ninja -C "$(cat "$out/folder")" -f "$out/build.ninja" --quiet -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
