#!/usr/bin/env bash
# The upstream tarball as scripts/paket makes it (git archive, without what
# .gitattributes leaves out: debian/), unpacked outside any git checkout: it
# configures, builds the desktop program and the browser edition, and runs
# the tests that need no display server, browser or package tool, as anyone
# who downloads a release would: with CMake's default generator, make, where
# everything else here builds with Ninja.
# Usage: tests/quellarchiv_test.sh [commit]   (default: HEAD)
set -euo pipefail
cd "$(dirname "$0")/.."
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
git archive --prefix=morvelin/ "${1:-HEAD}" | tar -C "$ordner" -xf -
if [ -e "$ordner/morvelin/debian" ]; then
  echo "the upstream tarball holds debian/"; exit 1
fi
bauen() { "$@" >>"$ordner/bau.log" 2>&1 || { tail -n 40 "$ordner/bau.log"; exit 1; }; }
bauen cmake -S "$ordner/morvelin" -B "$ordner/bau" -DMORVELIN_WEB=ON -DMORVELIN_TESTS_AUSSEN=OFF
bauen cmake --build "$ordner/bau" --parallel "$(nproc)"
"$ordner/bau/morvelin" --version
ctest --test-dir "$ordner/bau" --output-on-failure
