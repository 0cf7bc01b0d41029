#!/usr/bin/env bash
# Sets everything up, builds, and starts the reader: ./run.sh [BOOK]
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh --programs >/dev/null
READER="$PWD/build/bin/vumo-reader"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting the reader on a virtual display (Xvfb)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$READER" "$@"
fi
exec "$READER" "$@"
