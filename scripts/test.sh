#!/usr/bin/env bash
# Builds Lanternbrook and runs every test. With CI=true (or --all) it also builds and tests the
# sanitizer build and runs each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
jobs=$(nproc)

run_preset() {
  local preset=$1
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
}

run_preset werror
if [ "${CI:-}" = "true" ] || [ "${1:-}" = "--all" ]; then
  run_preset sanitize
  if [ -f scripts/fuzz.sh ]; then bash scripts/fuzz.sh --smoke; fi
fi
