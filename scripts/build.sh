#!/usr/bin/env bash
# Configures and builds the project into build/ (or $OVRA_BUILD_DIR).
# The base URL points at the sample service on loopback; $OVRA_CMAKE_ARGS
# adds CMake settings (scripts/test-sanitize.sh uses it).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${OVRA_BUILD_DIR:-build}"
PORT="${OVRA_SAMPLE_PORT:-8787}"
cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOVRA_BASE_URL="http://127.0.0.1:${PORT}/api/mobile/v1" ${OVRA_CMAKE_ARGS:-} >/dev/null
JOBS="${OVRA_JOBS:-$(nproc)}"
cmake --build "$BUILD_DIR" -j "$JOBS"
