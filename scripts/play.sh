#!/usr/bin/env bash
# Builds Lanternbrook and starts it. Extra arguments go to the game, e.g. --headless --frames 60.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target lanternbrook
exec build/release/app/lanternbrook --content content "$@"
