#!/usr/bin/env bash
# Builds everything and runs the main job.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
dir="$("$top/scripts/setup.sh" normal | tail -n 1)"
cd "$dir"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
./veltra_demo || { echo "run: the demo failed" >&2; exit 1; }
echo "== veltra_demo.log"
cat veltra_demo.log
# The player on its sample project, written fresh into a folder of its own.
rm -rf sample_project
./ravelrun_sample sample_project || { echo "run: the sample project could not be written" >&2; exit 1; }
(cd sample_project && ../ravelrun --quitafter 1500 --screenshot sample.png) || { echo "run: the player failed" >&2; exit 1; }
echo "== sample_project/Ravelrun.log"
cat sample_project/Ravelrun.log
