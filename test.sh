#!/usr/bin/env bash
# Installs what is missing, builds the program and runs all tests.
# Usage: ./test.sh [preset]   (default, asan or werror; default: default)
set -euo pipefail
cd "$(dirname "$0")"
preset=${1:-default}

scripts/setup
cmake --preset "$preset"
cmake --build --preset "$preset"
ctest --preset "$preset"
