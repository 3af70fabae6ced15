#!/usr/bin/env bash
# Installs what is missing, builds the program and runs all tests.
# Usage: ./test.sh [preset]   (default or asan; default: default)
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-default}

scripts/setup pruefen
# The browser edition too: its tests are part of the suite.
cmake --preset "$preset" -DMORVELIN_WEB=ON
cmake --build --preset "$preset"
ctest --preset "$preset"
