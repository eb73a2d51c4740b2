#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-san/ (or $OVRA_SAN_BUILD_DIR) and runs all tests there, in the same
# environment as scripts/test.sh. A memory error, a leak of our own or any
# undefined behaviour (a signed overflow, a bad shift, a misaligned access)
# aborts the test program that caused it, so that test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${OVRA_SAN_BUILD_DIR:-build-san}"
PORT="${OVRA_SAMPLE_PORT:-8787}"
cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOVRA_SANITIZE=ON -DOVRA_BUILD_BENCH=OFF \
  -DOVRA_BASE_URL="http://127.0.0.1:${PORT}/api/mobile/v1" >/dev/null
cmake --build "$BUILD_DIR" -j "${OVRA_JOBS:-$(nproc)}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize-supp.txt:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
exec scripts/test-env.sh ctest --test-dir "$BUILD_DIR" --output-on-failure -j "${OVRA_TEST_JOBS:-$(nproc)}" "$@"
