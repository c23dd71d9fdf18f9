#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, "fuzz" preset) and runs each of them.
#   scripts/fuzz.sh --smoke          about 40 s per target, as CI does
#   scripts/fuzz.sh --seconds N      N seconds per target (default 600)
#   scripts/fuzz.sh --jobs N         N parallel fuzzing processes per target (default 1)
# Crashes are written to build/fuzz/findings/<target>/; the corpus grows in build/fuzz/corpus/<target>/,
# seeded from tests/fuzz/corpus/<name>/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=600
jobs=1
while [ $# -gt 0 ]; do
  case "$1" in
    --smoke) seconds=40 ;;
    --seconds) seconds="$2"; shift ;;
    --jobs) jobs="$2"; shift ;;
    *) echo "usage: $0 [--smoke] [--seconds N] [--jobs N]" >&2; exit 2 ;;
  esac
  shift
done

cmake --preset fuzz ${LB_CONFIGURE_ARGS:+"$LB_CONFIGURE_ARGS"} >/dev/null
cmake --build --preset fuzz --target fuzz_targets -j 8

root=$(pwd)
status=0
for binary in "$root"/build/fuzz/tests/fuzz/*_fuzzer; do
  [ -x "$binary" ] || continue
  target=$(basename "$binary")
  name=${target%_fuzzer}
  corpus=$root/build/fuzz/corpus/$target
  findings=$root/build/fuzz/findings/$target
  logs=$root/build/fuzz/logs/$target
  rm -rf "$logs"
  mkdir -p "$corpus" "$findings" "$logs"
  args=("$corpus")
  [ -d "tests/fuzz/corpus/$name" ] && args+=("$root/tests/fuzz/corpus/$name")
  [ -f "tests/fuzz/$name.dict" ] && args+=("-dict=$root/tests/fuzz/$name.dict")
  args+=(-max_total_time="$seconds" -artifact_prefix="$findings/" -print_final_stats=1 -max_len=65536)
  # With several jobs libFuzzer writes one log per job (fuzz-N.log) into the working folder.
  [ "$jobs" -gt 1 ] && args+=(-jobs="$jobs" -workers="$jobs")
  echo "== $target: ${seconds}s x $jobs"
  (cd "$logs" && "$binary" "${args[@]}" >"$logs/run.log" 2>&1) || status=1
  job_logs=("$logs/run.log")
  [ "$jobs" -gt 1 ] && job_logs=("$logs"/fuzz-*.log)
  grep -hE "Done [0-9]+ runs|ERROR: |SUMMARY: |stat::number_of_executed_units" "${job_logs[@]}" || true
  if ls "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-* >/dev/null 2>&1; then
    echo "!! $target found a fault; see $findings and $logs"
    status=1
  fi
done
exit $status
