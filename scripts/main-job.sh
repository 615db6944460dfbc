#!/usr/bin/env bash
# The main job, run by scripts/run.sh on the build and by scripts/check-install.sh on an installed
# tree: the editor in its remote-control mode, ended by a "quit" sent to its server on port 27015;
# then the editor's command-line export of its sample project, played by the player with a
# screenshot; then the player on its own sample project.
#   scripts/main-job.sh PROGRAMS SAMPLES WORK [ADDRESS]
# PROGRAMS holds qev and ravelrun (the build folder, or an installation's bin/), SAMPLES the sample
# writers qev_sample and ravelrun_sample (the build folder); the job writes into WORK. The editor
# serves on ADDRESS when one is given (`qev remote ADDRESS`), else on 127.0.0.1 (`qev remote`).
set -euo pipefail
[ $# -ge 3 ] || { echo "usage: main-job.sh PROGRAMS SAMPLES WORK [ADDRESS]" >&2; exit 2; }
programs="$(cd "$1" && pwd)"
samples="$(cd "$2" && pwd)"
mkdir -p "$3"
dir="$(cd "$3" && pwd)"
address="${4:-}"
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"

# The editor writes QEV.log into its working directory.
work="$dir/run"
mkdir -p "$work"
cd "$work"
rm -f QEV.log

# The time limit ends an editor that never hears the quit.
timeout 120 "$programs/qev" remote ${address:+"$address"} > qev.out 2>&1 &
qev=$!
address="${address:-127.0.0.1}"

sent=""
for _ in $(seq 1 300); do
  if ! kill -0 "$qev" 2>/dev/null; then
    break
  fi
  # Refused until the server listens.
  if (printf 'quit' > "/dev/tcp/$address/27015") 2>/dev/null; then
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
  echo "run: the editor's remote-control server did not answer on $address:27015" >&2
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
"$samples/qev_sample" editor_sample > editor_sample/qev_sample.out 2>&1 || {
  cat editor_sample/qev_sample.out; echo "run: the editor's sample project could not be written" >&2; exit 1; }
export_status=0
(cd editor_sample && timeout 120 "$programs/qev" export "$dir/editor_sample/Sample/Sample.qvp" "$dir/editor_sample/export" XML \
  > qev.out 2>&1) || export_status=$?
echo "== editor_sample/QEV.log"
cat editor_sample/QEV.log 2>/dev/null || true
if [ "$export_status" -ne 0 ]; then
  echo "run: qev export ended with exit code $export_status" >&2
  exit 1
fi
(cd editor_sample/export && "$programs/ravelrun" --quitafter 1500 --screenshot sample.png) || {
  echo "run: the player failed on the exported sample project" >&2; exit 1; }
echo "== editor_sample/export/Ravelrun.log"
cat editor_sample/export/Ravelrun.log

# Then the player on its own sample project, written fresh into a folder of
# its own.
rm -rf sample_project && mkdir -p sample_project
"$samples/ravelrun_sample" sample_project || { echo "run: the sample project could not be written" >&2; exit 1; }
(cd sample_project && "$programs/ravelrun" --quitafter 1500 --screenshot sample.png) || { echo "run: the player failed" >&2; exit 1; }
echo "== sample_project/Ravelrun.log"
cat sample_project/Ravelrun.log
