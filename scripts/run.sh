#!/usr/bin/env bash
# Builds everything and runs the main job: the editor in its remote-control
# mode, ended by a "quit" sent to its server on 127.0.0.1:27015; then the
# player on its sample project, with a screenshot.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
dir="$("$top/scripts/setup.sh" normal | tail -n 1)"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# The editor writes QEV.log into its working directory.
work="$dir/run"
mkdir -p "$work"
cd "$work"
rm -f QEV.log

# The time limit ends an editor that never hears the quit.
timeout 120 "$dir/qev" remote > qev.out 2>&1 &
qev=$!

sent=""
for _ in $(seq 1 300); do
  if ! kill -0 "$qev" 2>/dev/null; then
    break
  fi
  # Refused until the server listens.
  if (printf 'quit' > /dev/tcp/127.0.0.1/27015) 2>/dev/null; then
    sent=yes
    break
  fi
  sleep 0.1
done

status=0
wait "$qev" || status=$?
echo "== QEV.log"
cat QEV.log 2>/dev/null || true
if [ -z "$sent" ]; then
  echo "run: the editor's remote-control server did not answer on 127.0.0.1:27015" >&2
  exit 1
fi
if [ "$status" -ne 0 ]; then
  echo "run: qev remote ended with exit code $status" >&2
  exit 1
fi

# Then the player on its sample project, written fresh into a folder of its own.
cd "$dir"
rm -rf sample_project && mkdir -p sample_project
./ravelrun_sample sample_project || { echo "run: the sample project could not be written" >&2; exit 1; }
(cd sample_project && ../ravelrun --quitafter 1500 --screenshot sample.png) || { echo "run: the player failed" >&2; exit 1; }
echo "== sample_project/Ravelrun.log"
cat sample_project/Ravelrun.log
