#!/usr/bin/env bash
# Installs the Debian packages the reader needs (only the missing ones),
# configures a Release build in build/ and builds it with every core.
# Usage: scripts/setup.sh [--sanitize] [--programs]
#   --sanitize  AddressSanitizer + UBSan build in build-sanitize/
#   --programs  build only the reader and vumo-extract, not the tests
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6svg6-dev qt6-svg-dev libgl1-mesa-dev
  qt6-qpa-plugins
  libarchive-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev
  7zip xvfb xauth
  gcab
  clang libclang-rt-14-dev   # fuzz/run.sh (libFuzzer), run by .ci/run
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if ((${#missing[@]})); then
  echo "Installing missing packages: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

BUILD_DIR=build
EXTRA=(-DCMAKE_BUILD_TYPE=Release)
TARGETS=()
for arg in "$@"; do
  case "$arg" in
    --sanitize) BUILD_DIR=build-sanitize
                EXTRA=(-DVUMO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
    --programs) TARGETS=(--target vumo-reader vumo-extract) ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

cmake -S . -B "$BUILD_DIR" "${EXTRA[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" "${TARGETS[@]}" >&2
echo "$BUILD_DIR"
