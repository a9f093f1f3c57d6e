#!/usr/bin/env bash
# Builds every layer with AddressSanitizer and UndefinedBehaviorSanitizer and runs all tests.
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVELMO_SANITIZE=ON -DVELMO_BENCH=OFF >/dev/null
cmake --build build/test
tools/clang-check.sh build/test
ctest --test-dir build/test --output-on-failure -j "$(nproc)" "$@"
