#!/usr/bin/env bash
# Builds and runs the start-up benchmark: time to the first frame and peak
# memory of pelta against a bare Qt window. Extra arguments go to
# bench_startup (--ulang N, --tenang MS). Set QT_QPA_PLATFORM=xcb under a
# display (or xvfb-run) to measure with a real window system.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh >/dev/null
exec scripts/test-env.sh "${OVRA_BUILD_DIR:-build}/bench_startup" "$@"
