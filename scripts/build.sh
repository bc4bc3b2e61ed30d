#!/usr/bin/env bash
# Configures and builds routespeak in BUILD_DIR (default: build), with
# warnings as errors, as every build of ours is. Extra arguments go to cmake's
# configure step; JOBS sets the number of parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" -DROUTESPEAK_WERROR=ON "$@" >/dev/null
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}"
