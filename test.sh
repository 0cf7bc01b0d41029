#!/usr/bin/env bash
# Sets everything up, builds, and runs every test: ./test.sh [--sanitize]
set -euo pipefail
cd "$(dirname "$0")"
BUILD_DIR=$(scripts/setup.sh "$@" | tail -n 1)
cd "$BUILD_DIR"
export QT_QPA_PLATFORM=offscreen
if [ "${1:-}" = "--sanitize" ]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
fi
ctest --output-on-failure -j"$(nproc)"
