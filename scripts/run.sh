#!/usr/bin/env bash
# The README's main command: set-up, build, then run the host with the sample
# content. Extra arguments go to the host (see host/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target pet_host
exec build/default/bin/pet_host "$@"
