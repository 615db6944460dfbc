#!/usr/bin/env bash
# Installs the Debian packages the build needs (only when some are missing),
# then configures and builds one build tree.
#   scripts/setup.sh [normal|sanitize]
set -euo pipefail

fail() { echo "setup: $*" >&2; exit 1; }

PACKAGES="build-essential cmake ninja-build ccache pkg-config libgtest-dev libgmock-dev
libbenchmark-dev libsdl2-dev libgl-dev libgl1-mesa-dri libegl1 libfreetype-dev libpng-dev
libjpeg-dev libwebp-dev zlib1g-dev libtinyxml2-dev libzip-dev nlohmann-json3-dev librsvg2-dev
libpixman-1-dev fonts-dejavu-core fonts-dejavu-extra imagemagick adwaita-icon-theme librsvg2-bin"

# shellcheck disable=SC2086
"$(dirname "$0")/install-missing.sh" $PACKAGES || fail "the packages could not be installed"

kind="${1:-normal}"
top="$(cd "$(dirname "$0")/.." && pwd)"
case "$kind" in
  normal)   dir="$top/build";      extra=() ;;
  sanitize) dir="$top/build-asan"; extra=(-DVELTRA_SANITIZE=ON -DVELTRA_BENCH=OFF) ;;
  *) fail "unknown build kind '$kind' (normal or sanitize)" ;;
esac

# Clones in other folders share the compiler cache.
export CCACHE_BASEDIR="$top" CCACHE_NOHASHDIR=1

# Progress and compiler messages go to standard error; standard output carries
# only the build folder, for the scripts that call this one.
cmake -S "$top" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${extra[@]}" >&2 \
  || fail "cmake configure of $dir failed"
cmake --build "$dir" >&2 || fail "build of $dir failed"
echo "$dir"
