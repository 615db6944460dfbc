#!/usr/bin/env bash
# Installs those of the given Debian packages that are missing: apt-get update once, and only when
# something is missing, then apt-get install -y.
#   scripts/install-missing.sh PACKAGE...
set -euo pipefail

fail() { echo "install: $*" >&2; exit 1; }

missing=""
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  echo "install: installing$missing" >&2
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq >&2 || fail "apt-get update failed"
  # shellcheck disable=SC2086
  apt-get install -y -qq $missing >&2 || fail "apt-get install of$missing failed"
fi
