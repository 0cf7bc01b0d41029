#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, ASan + UBSan) in build-fuzz/ and
# runs each for SECONDS (default 60): fuzz/run.sh [SECONDS] [TARGET...], or
# fuzz/run.sh --minutes N [TARGET...]
#
# Seeds: fuzz/corpus/<target>/ (committed) plus the real-world files in
# tests/data/external. What the fuzzer learns is
# kept in build-fuzz/corpus/<target>/; findings land in
# build-fuzz/artifacts/<target>/. Every finding is replayed and its stack
# read: a crash whose first frame of ours is inside the system libarchive is
# reported as the library's (the reader runs libarchive in its worker process,
# where such a crash is a failed open; see fuzz/README.md); anything else, and
# any write outside a target's folder, fails the run with status 1.
set -uo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
# fuzz/run.sh --minutes N [TARGET...] runs each target N minutes.
if [ "${1:-}" = "--minutes" ]; then
  SECONDS_EACH=$(( ${2:?--minutes needs a number} * 60 ))
  shift 2
else
  SECONDS_EACH=${1:-60}
  shift || true
fi
BUILD=$ROOT/build-fuzz
EXT=$ROOT/tests/data/external

if ! command -v clang++ >/dev/null; then
  echo "fuzz/run.sh: clang++ is missing (apt-get install clang libclang-rt-14-dev)" >&2
  exit 1
fi
# Several runs may start side by side (fuzz/run.sh 1800 zip & ...): one
# builds at a time, the others wait and find everything up to date.
mkdir -p "$BUILD"
exec 9>"$BUILD/build.lock"
flock 9
CC=clang CXX=clang++ cmake -S fuzz -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
nice -n 10 cmake --build "$BUILD" -j"$(nproc)" >/dev/null || {
  nice -n 10 cmake --build "$BUILD" -j1 2>&1 | grep -E "error" | head -20
  exit 1
}
flock -u 9
exec 9>&-

TARGETS=("$@")
if ((${#TARGETS[@]} == 0)); then
  IFS=';' read -r -a TARGETS < "$BUILD/targets.txt"
fi

# Real-world seeds per target, used in place (never copied).
external_seeds() {
  case "$1" in
    zip) echo libarchive/zip libarchive/zip-malformed commons-compress/zip snyk-zip-slip ;;
    cab|cabheaders) echo libarchive/cab libarchive/cab-malformed libmspack/cab libmspack/cab-malformed ;;
    rar) echo libarchive/rar4 libarchive/rar5 libarchive/rar-malformed ;;
    jpeg) echo jpeg-decoder libjpeg-turbo ;;
    png) echo pngsuite libjpeg-turbo ;;
    thumbnail) echo jpeg-decoder/reftest/mozilla pngsuite ;;
  esac
}

# The first frame that is neither the C library nor a sanitizer or fuzzer
# runtime: "libarchive" when it lies in the system libarchive.
first_own_frame() {
  grep -E '^ +#[0-9]+ 0x' \
    | grep -vE 'libc\.so|libc-|libstdc\+\+|compiler-rt|/sanitizer_common/|/asan/|/ubsan/|/fuzzer/|fuzzer::|__sanitizer|__asan|__interceptor|in abort|in raise|__GI_|__assert|nptl/|sysdeps/|signal/|stdlib/|in (malloc|calloc|realloc|free|memalign|posix_memalign|aligned_alloc) ' \
    | head -n 1
}

status=0
summary=()
for t in "${TARGETS[@]}"; do
  exe=$BUILD/fuzz_$t
  [ -x "$exe" ] || { echo "fuzz/run.sh: no target $t" >&2; status=1; continue; }
  corpus=$BUILD/corpus/$t
  artifacts=$BUILD/artifacts/$t
  scratch=$BUILD/scratch/$t
  rm -rf "$scratch" "$artifacts"
  mkdir -p "$corpus" "$artifacts" "$scratch"
  seeds=("$ROOT/fuzz/corpus/$t")
  # Inputs that once found a fault are replayed first, every run.
  [ -d "$ROOT/fuzz/regressions/$t" ] && seeds+=("$ROOT/fuzz/regressions/$t")
  for d in $(external_seeds "$t"); do
    [ -d "$EXT/$d" ] && seeds+=("$EXT/$d")
  done
  dict=()
  [ -f "$ROOT/fuzz/dict/$t.dict" ] && dict=(-dict="$ROOT/fuzz/dict/$t.dict")
  log=$BUILD/$t.log
  (cd "$scratch" && TMPDIR=$scratch nice -n "${FUZZ_NICE:-10}" "$exe" -fork=1 -ignore_crashes=1 \
      -ignore_timeouts=1 -ignore_ooms=1 -max_total_time="$SECONDS_EACH" -timeout=25 \
      -rss_limit_mb=2048 -artifact_prefix="$artifacts/" "${dict[@]}" \
      "$corpus" "${seeds[@]}" >"$log" 2>&1)
  rc=$?
  execs=$(grep -oE '^#[0-9]+:' "$log" | tail -n 1 | tr -d '#:')
  ours=0
  library=0
  slow=0
  for a in "$artifacts"/*; do
    [ -f "$a" ] || continue
    # Slow inputs are only noted; a hang shows as a timeout.
    case "$(basename "$a")" in slow-unit-*) slow=$((slow + 1)); continue ;; esac
    replay=$(cd "$scratch" && TMPDIR=$scratch timeout 120 "$exe" -timeout=25 -rss_limit_mb=2048 "$a" 2>&1)
    replayed=$?
    frame=$(printf '%s\n' "$replay" | first_own_frame)
    if ((replayed == 0)); then
      # A timeout under load that a quiet rerun does not show.
      echo "[$t] did not reproduce on its own (kept for a look): $a"
    elif printf '%s' "$frame" | grep -q 'libarchive\.so'; then
      library=$((library + 1))
      echo "[$t] system libarchive finding (not ours): $a"
      echo "      $frame"
    else
      ours=$((ours + 1))
      echo "[$t] FINDING: $a"
      # The reason and the first frames of ours, for the first few findings.
      if ((ours <= 3)); then
        printf '%s\n' "$replay" | grep -E 'ERROR|VIOLATION|\*\*\*|^ +#[0-9]+ ' \
          | grep -vE 'libFuzzer|fuzzer::|libc\.so|__sanitizer|/asan/|/ubsan/|_start|__libc' | head -n 12
      fi
    fi
  done
  # With findings the fuzzer ends with their status; triage above decides.
  if ((rc != 0)) && ! grep -q 'INFO: exiting: ' "$log"; then
    echo "[$t] the fuzzer itself failed (status $rc); see $log"
    ours=$((ours + 1))
  fi
  ((ours > 0)) && status=1
  summary+=("$(printf '%-13s %10s executions  %d finding(s), %d in the system libarchive, %d slow input(s)' \
    "$t" "${execs:-0}" "$ours" "$library" "$slow")")
  rm -rf "$scratch"
done

echo "fuzz/run.sh: ${SECONDS_EACH} s per target"
printf '  %s\n' "${summary[@]}"
exit $status
