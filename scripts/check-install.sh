#!/usr/bin/env bash
# Installs a build into a staging folder as the Debian package does (prefix /usr), checks that the
# tree is whole, runs the main job (scripts/main-job.sh) with the installed programs, started
# through their links in bin/ from folders outside the tree, starts the editor as the desktop entry
# does, and checks that the Debian package (scripts/package.sh) holds every installed file.
#   scripts/check-install.sh [build folder] [remote-control address]
set -euo pipefail

fail() { echo "check-install: $*" >&2; exit 1; }

top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$top/build}" && pwd)"
address="${2:-}"
check="$build/install-check"
root="$check/root"
lib="$root/usr/lib/qev"
rm -rf "$check"
mkdir -p "$check/home"

echo "== install into $root"
cmake --build "$build" --target qev ravelrun qev_desktop_files qev_sample ravelrun_sample > "$check/build.log" ||
  { cat "$check/build.log"; fail "the build of $build failed"; }
DESTDIR="$root" cmake --install "$build" --prefix /usr > "$check/install.log" ||
  { cat "$check/install.log"; fail "cmake --install failed"; }

# The tree: the editor's resources as the build has them beside the program, the player in
# "Simulator", the commands linking to both, and no link that leads nowhere.
diff -rq "$build/Resources" "$lib/Resources" || fail "the installed Resources differ from the build's"
for program in qev Simulator/ravelrun qev-desktop; do
  [ -x "$lib/$program" ] || fail "$lib/$program is missing"
done
[ "$(readlink -f "$root/usr/bin/qev")" = "$lib/qev" ] || fail "bin/qev does not lead to lib/qev/qev"
[ "$(readlink -f "$root/usr/bin/ravelrun")" = "$lib/Simulator/ravelrun" ] ||
  fail "bin/ravelrun does not lead to lib/qev/Simulator/ravelrun"
dangling="$(find "$root" -xtype l)"
[ -z "$dangling" ] || fail "links that lead nowhere: $dangling"
for page in qev ravelrun; do
  gzip -t "$root/usr/share/man/man1/$page.1.gz" || fail "the manual page $page.1 is missing"
done

# The desktop entry: its command is the launcher, its icon is in the theme, its file types are
# defined.
entry="$root/usr/share/applications/qev.desktop"
[ -f "$entry" ] || fail "the desktop entry is missing"
[ "$(sed -n 's/^Exec=//p' "$entry")" = "/usr/lib/qev/qev-desktop %f" ] || fail "the desktop entry does not start the launcher"
[ -f "$root/usr/share/icons/hicolor/48x48/apps/qev.png" ] || fail "the icon is missing"
for type in $(sed -n 's/^MimeType=//p' "$entry" | tr ';' ' '); do
  grep -q "<mime-type type=\"$type\">" "$root/usr/share/mime/packages/qev.xml" || fail "the file type $type is not defined"
done

echo "== the main job with the installed programs"
HOME="$check/home" "$top/scripts/main-job.sh" "$root/usr/bin" "$build" "$check/job" ${address:+"$address"} > "$check/job.log" 2>&1 ||
  { cat "$check/job.log"; fail "the main job failed with the installed programs"; }
# A file the installation lacks is an error line in a log, also where the programs go on without it.
for log in run/QEV.log editor_sample/QEV.log editor_sample/export/Ravelrun.log sample_project/Ravelrun.log; do
  if grep -q "ERROR" "$check/job/$log"; then
    cat "$check/job.log"
    fail "the installed programs logged errors in $log"
  fi
done
[ -s "$check/job/editor_sample/export/sample.png" ] || fail "the player's screenshot of the export is missing"

echo "== the desktop's start"
# In the state folder, made when missing: $XDG_STATE_HOME/qev, else (empty, or relative, which does
# not count) ~/.local/state/qev; started from $check, where a relative value taken would land.
for case in "$check/state|$check/state/qev" "|$check/home/.local/state/qev" "relative|$check/home/.local/state/qev"; do
  value="${case%%|*}"
  folder="${case#*|}"
  rm -rf "$folder"
  (cd "$check" && HOME="$check/home" XDG_STATE_HOME="$value" "$lib/qev-desktop" --help > /dev/null) ||
    fail "the launcher failed"
  [ -f "$folder/QEV.log" ] || fail "the desktop's start with XDG_STATE_HOME='$value' wrote no QEV.log into $folder"
done
[ ! -e "$check/relative" ] || fail "the desktop's start took a relative XDG_STATE_HOME"

echo "== the Debian package"
deb="$("$top/scripts/package.sh" "$build" | tail -n 1)" || fail "the package could not be made"
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./||; s|/$||' | grep -v '^$' | sort > "$check/package.list"
(cd "$root" && find . -mindepth 1 | sed 's|^\./||' | sort) > "$check/installed.list"
diff "$check/installed.list" "$check/package.list" ||
  fail "the package and the installation differ (< installed only, > packaged only)"
echo "check-install: $deb holds the $(grep -c . "$check/installed.list") entries of the installation"
