#!/usr/bin/env bash
# Sets everything up, builds, and runs the benchmark: ./bench.sh [vumo-bench options]
#   --pages N --reps N   a quicker run (defaults: 200 pages, 3 runs)
#   --book PATH          measure a book of your own
#   --json               one JSON array instead of the table
set -euo pipefail
cd "$(dirname "$0")"
BUILD_DIR=$(scripts/setup.sh | tail -n 1)
export QT_QPA_PLATFORM=offscreen
export QT_LOGGING_RULES="qt.qpa.*=false"
exec "$BUILD_DIR/bin/vumo-bench" "$@"
