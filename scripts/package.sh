#!/usr/bin/env bash
# Builds the Debian package of the editor and the player with CPack from a build (by default the
# normal build, which scripts/setup.sh makes first) and checks it with lintian, installed from Debian
# when missing: the package passes when lintian reports no error. The last line of the output is the
# package's path.
#   scripts/package.sh [build folder]
set -euo pipefail

fail() { echo "package: $*" >&2; exit 1; }

top="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -ge 1 ]; then
  build="$(cd "$1" && pwd)" || fail "no build folder $1"
else
  build="$("$top/scripts/setup.sh" normal | tail -n 1)"
fi
[ -f "$build/CPackConfig.cmake" ] || fail "$build is no configured build"
# dpkg-shlibdeps (dpkg-dev) finds the Debian packages of the libraries the programs link.
"$top/scripts/install-missing.sh" dpkg-dev lintian || fail "dpkg-dev and lintian could not be installed"

# What the package holds (all of it, when the build is whole already).
cmake --build "$build" --target qev ravelrun qev_desktop_files >&2 || fail "the build of $build failed"

out="$build/package"
rm -rf "$out"
(cd "$build" && cpack -G DEB --config CPackConfig.cmake) >&2 || fail "cpack failed"
packages=("$out"/*.deb)
if [ ${#packages[@]} -ne 1 ] || [ ! -f "${packages[0]}" ]; then
  fail "cpack made no single package in $out"
fi
deb="${packages[0]}"
# The change log's latest entry is the package's version: a new version wants its entry in
# packaging/changelog.
version="$(dpkg-deb -f "$deb" Version)"
changelog="$out/changelog"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/qev/changelog.gz | gzip -d > "$changelog" ||
  fail "$deb holds no change log"
logged="$(dpkg-parsechangelog -l "$changelog" -S Version)" || fail "the change log cannot be read"
[ "$logged" = "$version" ] || fail "the change log's latest entry is $logged, the package's version $version"
# Warnings and notes are shown; an error fails the package.
lintian --fail-on error --display-info "$deb" >&2 || fail "lintian reports errors on $deb"
echo "$deb"
