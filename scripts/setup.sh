#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the host need, and
# nothing that is already there. Runs as root (or through sudo), never prompts.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config clang-format
  libboost-dev libtinyxml2-dev libbox2d-dev libminizip-dev
  libpng-dev libjpeg-dev libfreetype-dev fonts-dejavu-core
  openjdk-17-jdk-headless
  libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
  # The picture generator (scripts/make_art.py) and its check.
  python3
  # Benchmarks only: the peer the property-list readers are measured against.
  libplist-dev
  # Benchmarks only: the flood fill the paint engine's bucket fill is measured against.
  libopencv-dev
  # The clang-asan, fuzz and tsan presets: clang with libFuzzer and the
  # sanitizer runtimes.
  clang-14 libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  as_root=(sudo -n)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
