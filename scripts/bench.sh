#!/usr/bin/env bash
# Runs the renderer's benchmarks and prints Pexl's figures as ratios: of pixman's on the same work and of
# memset / memcpy of the same bytes (1.00 is as fast; higher is faster). Then the goals of the dialog streams,
# of the player's frame, of a large project's open and export and of the editor's work on one large dialog and
# on a Photoshop import, each a ratio or a growth exponent of figures taken in one run beside its goal (the
# fastest repetition of each, each of these benchmarks choosing its own repetitions).
# Each program runs pinned to one processor, every benchmark repeated with the repetitions interleaved, and
# the medians are compared, so the ratios are of figures taken side by side.
#   scripts/bench.sh [BUILD_DIR]
# PEXL_BENCH_CPU chooses the processor (default: the last one), PEXL_BENCH_REPETITIONS the repetitions
# (default 5). The benchmarks of the build folder (default build/) are built first; a folder that holds no
# configured build is replaced by build/, which scripts/setup.sh makes.
set -euo pipefail

fail() { echo "bench: $*" >&2; exit 1; }

top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$top/build}"
cpu="${PEXL_BENCH_CPU:-$(($(getconf _NPROCESSORS_ONLN) - 1))}"
repetitions="${PEXL_BENCH_REPETITIONS:-5}"
programs="fill blit stretch rgb565 rgb565_rotate shapes"

if [ ! -f "$build/CMakeCache.txt" ]; then
  build="$(bash "$top/scripts/setup.sh" normal)" || fail "the build could not be set up"
fi
targets=()
for program in $programs; do targets+=("bench_pexl_$program"); done
targets+=(bench_veltra_dialog_stream bench_veltra_console_append bench_ravelrun_frame bench_qev_project bench_qev_edit)
cmake --build "$build" --target "${targets[@]}" >&2 || fail "the benchmarks could not be built"

pin=()
if command -v taskset >/dev/null 2>&1; then
  pin=(taskset -c "$cpu")
fi

# "name items-per-second" for every benchmark's median.
medians="$(mktemp)"
trap 'rm -f "$medians"' EXIT
for program in $programs; do
  "${pin[@]}" "$build/bench/bench_pexl_$program" --benchmark_repetitions="$repetitions" \
    --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /_median"$/ { name = $1; gsub(/"/, "", name); sub(/_median$/, "", name); print name, $7 }' \
      >>"$medians" || fail "bench_pexl_$program failed"
done

# What each ratio compares: a label, Pexl's benchmark and the one it is measured against.
awk '
  NR == FNR { rate[$1] = $2; next }
  {
    label = $0; sub(/;.*/, "", label)
    split(substr($0, length(label) + 2), pair, " ")
    if ((pair[1] in rate) && (pair[2] in rate) && rate[pair[2]] > 0) {
      printf "%-44s %6.2f   (%s / %s)\n", label, rate[pair[1]] / rate[pair[2]], pair[1], pair[2]
    } else {
      printf "%-44s    n/a   (%s / %s)\n", label, pair[1], pair[2]
    }
  }
' "$medians" - <<'EOF'
RGB32 fill, opaque, of pixman;BM_PexlFillOpaque BM_PixmanFillOpaque
RGB32 fill, opaque, of memset;BM_PexlFillOpaque BM_Memset
RGB32 fill, blended, of pixman;BM_PexlFillBlended BM_PixmanFillBlended
RGB32 blit, opaque, of pixman;BM_PexlBlitOpaque BM_PixmanSrc
RGB32 blit, opaque, of memcpy;BM_PexlBlitOpaque BM_Memcpy
RGB32 blit, global alpha, of pixman;BM_PexlBlitBlended BM_PixmanOverGlobalAlpha
ARGB32 over RGB32, of pixman;BM_PexlBlitMaskedARGB32 BM_PixmanOverARGB32
RGB32 bilinear 2x, of pixman;BM_PexlStretchBilinear2x BM_PixmanBilinear2x
RGB32 rotated bilinear, of pixman;BM_PexlRotateBilinear30 BM_PixmanRotateBilinear30
RGB565 fill, of pixman;BM_PexlFill565 BM_PixmanFill565
RGB565 fill, of memset;BM_PexlFill565 BM_Memset565
RGB565 blit, opaque, of pixman;BM_PexlBlitOpaque565 BM_PixmanSrc565
RGB565 blit, opaque, of memcpy;BM_PexlBlitOpaque565 BM_Memcpy565
ARGB32 over RGB565, of pixman;BM_PexlBlendARGB32Over565 BM_PixmanOverARGB32On565
RGB565 bilinear 2x, of pixman;BM_PexlBilinear2x565 BM_PixmanBilinear2x565
RGB565 rotated bilinear, of pixman;BM_PexlRGB565RotateBilinear30 BM_PixmanRGB565RotateBilinear30
antialiased polygon (5 corners), of pixman;BM_PexlPolygonAntialiased/5 BM_PixmanPolygonAntialiased/5
antialiased polygon (64 corners), of pixman;BM_PexlPolygonAntialiased/64 BM_PixmanPolygonAntialiased/64
EOF

# The goal lines a benchmark prints ("goal <label> <figure> <bound>", and "figure <label> <figure>" for a
# figure shown beside them), as "label  figure  (goal bound)".
goals() {
  awk '$1 == "goal" { label = $2; gsub(/[-,]/, " ", label); printf "%-44s %6.2f   (goal %s)\n", label, $3, $4 }
       $1 == "figure" { label = $2; gsub(/[-,]/, " ", label); printf "%-44s %6.2f   (no goal)\n", label, $3 }'
}

# The dialog streams: the loads and writes of whole dialogs, which the goals compare.
"${pin[@]}" "$build/bench/bench_veltra_dialog_stream" \
  --benchmark_filter='^(Load|Write|Rewrite)Dialog/(XML|Binary)/' 2>/dev/null | goals ||
  fail "bench_veltra_dialog_stream failed"
# The console: lines appended to a multi-line edit, whose time grows with the lines alone.
"${pin[@]}" "$build/bench/bench_veltra_console_append" 2>/dev/null | goals || fail "bench_veltra_console_append failed"
# The player's frame: full redraws and a button's redraw of an exported project, beside memcpy.
"${pin[@]}" "$build/bench/bench_ravelrun_frame" 2>/dev/null | goals || fail "bench_ravelrun_frame failed"
# A large project opened and exported by the editor, beside tinyxml2 and libpng.
"${pin[@]}" "$build/bench_qev_project" 2>/dev/null | goals || fail "bench_qev_project failed"
# One dialog of thousands of controls opened and edited by the editor, object IDs added and Photoshop documents
# imported, beside the framework's load of the dialog and libpng's decode of its images.
"${pin[@]}" "$build/bench_qev_edit" 2>/dev/null | goals || fail "bench_qev_edit failed"
