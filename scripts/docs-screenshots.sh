#!/usr/bin/env bash
# Makes the pictures of the designer's guide (docs/guide.md) and of the README with the programs
# themselves: the editor runs in its remote-control mode on a virtual X display (Xvfb), and
# scripts/docs_tour.py walks the guide's steps through the remote control, saving the display at
# each step (ImageMagick's import); the player saves its own picture of the exported project. The
# tour ends with the client of docs/remote-control.md, which reads the editor's window and quits
# the editor. A step that does not show what the guide says fails the script, and so does a picture
# that is not of its size (the editor's 1200 x 800, the exported screen's 240 x 320).
#   scripts/docs-screenshots.sh [build folder] [pictures folder] [address]
# The pictures go into docs/images unless another folder is named; the editor serves on the
# loopback address 127.0.0.44 unless another one is named.
set -euo pipefail

fail() { echo "docs-screenshots: $*" >&2; exit 1; }

top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
mkdir -p "${2:-$top/docs/images}"
images="$(cd "${2:-$top/docs/images}" && pwd)"
address="${3:-127.0.0.44}"

"$top/scripts/install-missing.sh" xvfb xdotool imagemagick python3 || fail "the packages could not be installed"
cmake --build "$build" --target qev ravelrun > /dev/null || fail "the build of $build failed"

# The pictures show the folders the tour works in: one fixed folder, held by one run at a time.
work=/tmp/qev-guide
exec 9> "$work.lock"
flock 9
rm -rf "$work"
mkdir -p "$work"

# A display of the editor's size, on the first free number.
Xvfb -displayfd 8 -screen 0 1200x800x24 -nolisten tcp 8> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2> /dev/null || true' EXIT
for _ in $(seq 1 200); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2> /dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
  sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb gave no display"
display=":$(head -n 1 "$work/display")"

/usr/bin/python3 "$top/scripts/docs_tour.py" "$build/qev" "$build/ravelrun" "$work" "$images" "$address" "$display" || {
  grep -v "^DEBUG: " "$work/QEV.log" | tail -n 20 >&2 || true
  fail "the guide's tour through the editor failed"
}
echo "docs-screenshots: the pictures are in $images"
