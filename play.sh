#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
    cd "$root"
    source cmake/prepare.sh
    install_missing_packages
    build release veltrix
)
exec "$root/build/release/bin/veltrix" "$@"
