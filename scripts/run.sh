#!/usr/bin/env bash
# Builds everything and runs the main job (scripts/main-job.sh) on the build:
# the editor in its remote-control mode, ended by a "quit" sent to its server
# on 127.0.0.1:27015; then the editor's command-line export of its sample
# project, played by the player with a screenshot; then the player on its own
# sample project.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
dir="$("$top/scripts/setup.sh" normal | tail -n 1)"
exec "$top/scripts/main-job.sh" "$dir" "$dir" "$dir"
