#!/usr/bin/env bash
# Draws the editor's images and the standard controls' skins and writes the
# standard keyboard layouts into editor/stdres/Resources, with the icons of
# Debian's adwaita-icon-theme (its copyright file is shipped beside them).
# Run it after changing a drawing, the icon choice or the image table, and
# commit what it wrote.
#   scripts/make-stdres.sh [build folder]
set -euo pipefail

fail() { echo "make-stdres: $*" >&2; exit 1; }

top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
theme=/usr/share/icons/Adwaita
[ -d "$theme/scalable" ] || fail "$theme is missing (scripts/setup.sh installs adwaita-icon-theme)"
cmake --build "$build" --target qev_stdres >&2 || fail "qev_stdres could not be built in $build"
resources="$top/editor/stdres/Resources"
"$build/qev_stdres" "$resources" "$theme" || fail "qev_stdres failed"
cp /usr/share/doc/adwaita-icon-theme/copyright "$resources/Images/Default/Icons/adwaita-icon-theme.copyright"
