#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# Usage: ./test.sh [release|debug|asan|tsan] [ctest options]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source cmake/prepare.sh
preset=${1:-release}
install_missing_packages
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" "${@:2}"
