#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-san/ (or $OVRA_SAN_BUILD_DIR) and runs all tests there, in the same
# environment as scripts/test.sh. A memory error, a leak of our own or any
# undefined behaviour (a signed overflow, a bad shift, a misaligned access)
# aborts the test program that caused it, so that test fails. Arguments go
# to CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
export OVRA_BUILD_DIR="${OVRA_SAN_BUILD_DIR:-build-san}"
OVRA_CMAKE_ARGS="-DOVRA_SANITIZE=ON -DOVRA_BUILD_BENCH=OFF" scripts/build.sh
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitize-supp.txt:print_suppressions=0:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
exec scripts/test-env.sh ctest --test-dir "$OVRA_BUILD_DIR" --output-on-failure -j "${OVRA_TEST_JOBS:-$(nproc)}" "$@"
