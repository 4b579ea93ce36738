#!/usr/bin/env bash
# Runs one fuzz target as a test.
#   run_target.sh corpus <fuzzer> <corpus dir> <work dir> <seconds> [options]
#     every file of the corpus once (a regression input that fails again
#     fails the test);
#   run_target.sh run <fuzzer> <corpus dir> <work dir> <seconds> [options]
#     fuzzes for that many seconds from the corpus; new inputs go to the work
#     dir, never into the tree, and a failing input is kept there as crash-*.
set -euo pipefail
mode=$1 fuzzer=$2 corpus=$3 work=$4 seconds=$5
shift 5
mkdir -p "$work/new"
common=(-rss_limit_mb=2048 -timeout=20 -artifact_prefix="$work/" "$@")
case "$mode" in
corpus)
  shopt -s nullglob
  files=("$corpus"/*)
  if [ ${#files[@]} -eq 0 ]; then
    echo "no seed inputs in $corpus" >&2
    exit 1
  fi
  exec "$fuzzer" "${common[@]}" "${files[@]}"
  ;;
run)
  exec "$fuzzer" "${common[@]}" -max_total_time="$seconds" -print_final_stats=1 "$work/new" "$corpus"
  ;;
*)
  echo "unknown mode $mode" >&2
  exit 2
  ;;
esac
