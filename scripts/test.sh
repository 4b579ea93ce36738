#!/usr/bin/env bash
# The README's test command: set-up, then the plain build and its tests, the
# sanitizer build and its tests with GCC and again with clang (the Android
# NDK's compiler, which leaves some things GCC happens to clear), the fuzz
# build (each fuzz target over its seed corpus, then a short bounded run) and
# the thread-sanitizer build of the threading tests. Fails when any test fails
# or none ran.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh

# A file out of format fails the run before anything builds; the check names
# the files and the command that fixes them.
scripts/format.sh --check

jobs=$(nproc)
for preset in default asan clang-asan fuzz tsan; do
  echo "== $preset: configure and build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset: tests"
  ctest --preset "$preset" -j "$jobs"
done
