#!/usr/bin/env bash
# Installs the Debian packages the reader needs (only the missing ones),
# configures a Release build in build/ and builds it with every core.
# Usage: scripts/setup.sh [--sanitize] [--programs] [--package]
#   --sanitize  AddressSanitizer + UBSan build in build-sanitize/
#   --programs  build only the reader and vumo-extract, not the tests
#   --package   build what the Debian package holds in build-package/, with
#               Debian's hardening flags, and the tools that make and check it
set -euo pipefail
cd "$(dirname "$0")/.."

PACKAGES=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl1-mesa-dev
  qt6-qpa-plugins qt6-wayland
  qt6-l10n-tools qt6-translations-l10n   # lrelease for our translations; Qt's own for its dialogs
  weston   # tests/wayland/waylandrun.sh runs the reader under a headless compositor
  libarchive-dev libjpeg62-turbo-dev libpng-dev zlib1g-dev
  libsqlite3-dev   # the library's index
  libwebp-dev libgif-dev libtiff-dev libavif-dev libjxl-dev   # All Picture Kinds
  7zip xvfb xauth
  xdotool   # tests/soak/killsoak.sh drives the reader on Xvfb
  gcab
  appstream   # appstreamcli validates the metainfo (tests/resources)
  # PDF books: MuPDF (a static library in Debian) and what it links; qpdf
  # makes the tests' password-protected books
  libmupdf-dev libopenjp2-7-dev libjbig2dec0-dev libmujs-dev libgumbo-dev libfreetype-dev
  libharfbuzz-dev qpdf
  clang libclang-rt-14-dev   # fuzz/run.sh (libFuzzer), run by .ci/run
)
for arg in "$@"; do
  # making the package, and tests/package/check_package.sh
  [ "$arg" = --package ] && PACKAGES+=(dpkg-dev lintian x11-utils)
done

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
                # -O1 and line tables only: the sanitizers' reports keep their
                # file:line stacks, and the build is much lighter than -O2 -g.
                EXTRA=(-DVUMO_SANITIZE=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
                       "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1"
                       "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1") ;;
    --programs) TARGETS=(--target vumo-reader vumo-extract) ;;
    --package)  BUILD_DIR=build-package
                # The flags Debian builds its own packages with (hardening
                # included), so the package holds what lintian expects.
                export DEB_BUILD_MAINT_OPTIONS=hardening=+all
                export CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
                export CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
                export LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
                EXTRA=(-DCMAKE_BUILD_TYPE=Release -DVUMO_BUILD_TESTS=OFF
                       -DCMAKE_POSITION_INDEPENDENT_CODE=ON)
                TARGETS=(--target vumo-reader vumo-extract vumo-thumbnailer vumo_compressed_docs) ;;
    *) echo "unknown option: $arg" >&2; exit 2 ;;
  esac
done

# VUMO_WERROR=ON (as CI sets it) makes every compiler warning an error.
EXTRA+=(-DVUMO_WERROR="${VUMO_WERROR:-OFF}")
cmake -S . -B "$BUILD_DIR" "${EXTRA[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)" "${TARGETS[@]}" >&2
echo "$BUILD_DIR"
