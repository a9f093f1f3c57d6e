#!/usr/bin/env bash
# Fuzzes one target with clang's libFuzzer: tools/fuzz.sh TARGET SECONDS (TARGET as in
# tests/fuzz/CMakeLists.txt, e.g. png). The seeds are its starting corpus; what it finds to crash is
# written into the seed folder, where ./test.sh replays it from then on (mend the fault, keep the input).
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -ne 2 ]; then
  echo "usage: tools/fuzz.sh TARGET SECONDS" >&2
  exit 2
fi
target=$1
seconds=$2
seeds=tests/fuzz/seeds/$target
if [ ! -d "$seeds" ]; then
  echo "no fuzz target \"$target\" (no folder $seeds)" >&2
  exit 2
fi
if ! command -v clang++ >/dev/null || ! ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1; then
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y --no-install-recommends clang
fi
tools/deps.sh
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELMO_SANITIZE=ON \
  -DVELMO_FUZZ=ON -DVELMO_SDL=OFF -DVELMO_BENCH=OFF >/dev/null
cmake --build "$build" --target "${target}_fuzz"
# The working corpus grows in the build folder; the seed folder only gains crash inputs.
corpus=$build/corpus/$target
mkdir -p "$corpus"
"$build/tests/fuzz/${target}_fuzz" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
  -artifact_prefix="$seeds/" -print_final_stats=1 "$corpus" "$seeds"
