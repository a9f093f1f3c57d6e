#!/usr/bin/env bash
# Builds the optimised game and runs it; extra arguments go to the game (e.g. --frames 120).
set -euo pipefail
cd "$(dirname "$0")"
tools/deps.sh
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMO_TESTS=OFF -DVELMO_DEV_TOOLS=OFF >/dev/null
cmake --build build/play
exec build/play/app/velmo "$@"
