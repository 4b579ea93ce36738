#!/usr/bin/env bash
# A longer fuzzing run than the tests make: builds the fuzz preset, then runs
# one target (or every target, one after the other) for the given seconds.
#   scripts/fuzz.sh <target|all> [seconds, default 600] [libFuzzer options...]
# New inputs collect in build/fuzz/longrun/<target>/ (kept between runs); a
# failing input is written there as crash-*, oom-* or timeout-*. Put it into
# tests/fuzz/<target>/ with the fix, so the tests run it from then on.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?"usage: scripts/fuzz.sh <target|all> [seconds] [options...]"}
seconds=${2:-600}
shift $(($# < 2 ? $# : 2))

scripts/setup.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)"

targets=("$target")
if [ "$target" = all ]; then
  targets=()
  for dir in tests/fuzz/*/; do
    name=$(basename "$dir")
    [ -f "tests/fuzz/targets/$name.cpp" ] && targets+=("$name")
  done
fi
export ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 TZ=UTC
export PET_CONTENT_DIR="$PWD/content"
for name in "${targets[@]}"; do
  options=$(sed -n "s/^  \"$name|[^|]*|\\(.*\\)\".*/\\1/p" tests/fuzz/CMakeLists.txt | tr ',' ' ')
  work="build/fuzz/longrun/$name"
  mkdir -p "$work"
  echo "== $name for ${seconds}s"
  # shellcheck disable=SC2086
  build/fuzz/bin/fuzz_"$name" -rss_limit_mb=2048 -timeout=20 -artifact_prefix="$work/" $options \
    -max_total_time="$seconds" -print_final_stats=1 "$@" "$work" "tests/fuzz/$name"
done
