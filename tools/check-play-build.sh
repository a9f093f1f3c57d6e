#!/usr/bin/env bash
# Builds the configuration players get (as ./run.sh does, in its own folder) and fails when any name or log
# text of the developer tools is found in the game's binary.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build/play-check}
cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DVELMO_TESTS=OFF -DVELMO_BENCH=OFF \
  -DVELMO_DEV_TOOLS=OFF >/dev/null
cmake --build "$dir" --target velmo
binary="$dir/app/velmo"
found=0
for trace in UICheatDlg CheatSetting Cheat_ChangeFontGly FillShadowGameCheat "Need fill rewards." \
  "Need fill room id." "Need fill level." "Level higher than limit." "Need in Play mode" \
  "Tutorial for Findout has not been restarted" "cheat currencies" "need check id" "Push Noti" \
  "SIGN_IN Guest" "test noti title" "test noti body" CheatTestOverlay "Change font success" "new font is null"; do
  if grep -aqF -- "$trace" "$binary"; then
    echo "check-play-build: \"$trace\" is in $binary" >&2
    found=1
  fi
done
if [ "$found" -ne 0 ]; then exit 1; fi
echo "check-play-build: no developer tools in $binary"
