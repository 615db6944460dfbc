#!/usr/bin/env bash
# Builds everything twice (normal and ASan+UBSan) and runs every test in both.
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
# A test that hangs fails with its name instead of holding CI until its limit.
timeout=300
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

normal="$("$top/scripts/setup.sh" normal | tail -n 1)"
# The parts of the designer's road spend most of their time waiting on the
# program's clock (the gaps between clicks a user makes, the player's runs),
# not on a processor: they run beside as many other tests as there are
# processors, instead of taking their places.
roads="$(ctest --test-dir "$normal" -N -R '^test_editor_app\.road_' | grep -c 'Test *#' || true)"
echo "== tests (normal build)"
ctest --test-dir "$normal" --output-on-failure --timeout "$timeout" -j "$((jobs + roads))" || { echo "test: normal build has failing tests" >&2; exit 1; }
echo "== installation and package (normal build)"
"$top/scripts/check-install.sh" "$normal" || { echo "test: the normal build's installation fails its check" >&2; exit 1; }
echo "== the guide's tour through the editor and its pictures (normal build)"
"$top/scripts/docs-screenshots.sh" "$normal" "$normal/docs-images" || { echo "test: the guide's tour through the editor fails" >&2; exit 1; }

asan="$("$top/scripts/setup.sh" sanitize | tail -n 1)"
echo "== tests (ASan+UBSan build)"
export ASAN_OPTIONS="fast_unwind_on_malloc=0:detect_leaks=1:abort_on_error=1"
# llvmpipe registers the unwind tables of its JIT code while holding the
# unwinder's lock and allocates there; the sanitizer's full unwinding on that
# allocation takes the same lock and the test hangs. softpipe has no JIT. The
# full unwinding stays for the tests that load the GL driver: leaks inside it,
# unloaded before the leak check, need it to match their suppressions (the test
# folders that never load it choose the fast unwinder themselves).
export GALLIUM_DRIVER=softpipe
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$top/tests/lsan.supp"
# Under the sanitizers the road runs the parts that reach code no other
# sanitized test reaches: road_design (the editor's windows driven by real
# input, the save and reopen, the export and the players) and road_imports
# (the importers through their windows). road_animation and road_ending run in
# the normal build only: the animation window's editing and its saved chains
# are sanitized by test_editor_animation and test_editor_project, the quit and
# the open of a damaged project by test_editor_app and WorkspaceOpenDamagedTest,
# the damaged files' readers by the fuzz targets' replays.
normal_only='^test_editor_app\.road_(animation|ending)$'
roads="$(ctest --test-dir "$asan" -N -R '^test_editor_app\.road_' -E "$normal_only" | grep -c 'Test *#' || true)"
ctest --test-dir "$asan" --output-on-failure --timeout "$timeout" -j "$((jobs + roads))" -E "$normal_only" || { echo "test: sanitizer build has failing tests" >&2; exit 1; }
