#!/usr/bin/env bash
# Builds everything and runs the main job: the editor in its remote-control
# mode, ended by a "quit" sent to its server on 127.0.0.1:27015; then the
# editor's command-line export of its sample project, played by the player
# with a screenshot; then the player on its own sample project.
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

# Then the editor's sample project, written fresh by the editor's project
# writers, exported without a window and played by the player.
cd "$dir"
rm -rf editor_sample && mkdir -p editor_sample/export
./qev_sample editor_sample > editor_sample/qev_sample.out 2>&1 || {
  cat editor_sample/qev_sample.out; echo "run: the editor's sample project could not be written" >&2; exit 1; }
export_status=0
(cd editor_sample && timeout 120 ../qev export "$dir/editor_sample/Sample/Sample.qvp" "$dir/editor_sample/export" XML \
  > qev.out 2>&1) || export_status=$?
echo "== editor_sample/QEV.log"
cat editor_sample/QEV.log 2>/dev/null || true
if [ "$export_status" -ne 0 ]; then
  echo "run: qev export ended with exit code $export_status" >&2
  exit 1
fi
(cd editor_sample/export && ../../ravelrun --quitafter 1500 --screenshot sample.png) || {
  echo "run: the player failed on the exported sample project" >&2; exit 1; }
echo "== editor_sample/export/Ravelrun.log"
cat editor_sample/export/Ravelrun.log

# Then the player on its own sample project, written fresh into a folder of
# its own.
rm -rf sample_project && mkdir -p sample_project
./ravelrun_sample sample_project || { echo "run: the sample project could not be written" >&2; exit 1; }
(cd sample_project && ../ravelrun --quitafter 1500 --screenshot sample.png) || { echo "run: the player failed" >&2; exit 1; }
echo "== sample_project/Ravelrun.log"
cat sample_project/Ravelrun.log
