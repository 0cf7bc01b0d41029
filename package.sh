#!/usr/bin/env bash
# Sets everything up, builds, and makes the Debian package
# build/vumo-reader_<version>_amd64.deb: ./package.sh
set -euo pipefail
cd "$(dirname "$0")"
BUILD_DIR=$(scripts/setup.sh --package | tail -n 1)
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
mkdir -p build
for deb in "$BUILD_DIR"/vumo-reader_*_amd64.deb; do
  cp "$deb" build/
  echo "build/$(basename "$deb")"
done
