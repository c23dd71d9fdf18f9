#!/usr/bin/env bash
# Builds Lanternbrook and runs every test. With CI=true (or --all) it also builds and tests the
# sanitizer build, runs each fuzz target briefly, and builds the browser version and plays it
# through in headless Chromium (scripts/web.sh --test).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(nproc)
all=false
if [ "${CI:-}" = "true" ] || [ "${1:-}" = "--all" ]; then all=true; fi
if [ "${CI:-}" = "true" ]; then
  # A CI machine starts empty and may have little disk: no compiler cache to fill, and each build
  # folder goes once its tests have passed.
  export CCACHE_DISABLE=1
  # Line tables are enough for a failure's backtrace and take a third of the room of full debug info.
  export LB_CONFIGURE_ARGS="-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
  df -h . | tail -1 | awk '{print "== disk: " $4 " free"}'
fi

run_preset() {
  local preset=$1
  echo "== $preset build"
  cmake --preset "$preset" ${LB_CONFIGURE_ARGS:+"$LB_CONFIGURE_ARGS"} >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
  if [ "${CI:-}" = "true" ]; then rm -rf "build/$preset"; fi
}

echo "== layers"
bash scripts/check-layers.sh
run_preset werror
if [ "$all" = true ]; then
  run_preset sanitize
  if [ -f scripts/fuzz.sh ]; then bash scripts/fuzz.sh --smoke; fi
  echo "== web build and smoke test"
  web_start=$SECONDS
  bash scripts/web.sh --test
  echo "== web: $((SECONDS - web_start)) s"
fi
