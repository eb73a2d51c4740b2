#!/usr/bin/env bash
# Installs what is needed, builds everything and runs all tests.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
exec scripts/test-env.sh ctest --test-dir "${OVRA_BUILD_DIR:-build}" --output-on-failure -j "${OVRA_TEST_JOBS:-$(nproc)}" "$@"
