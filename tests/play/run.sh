#!/usr/bin/env bash
# Usage: run.sh PLAYTEST SCRIPT_OR_FOLDER [playtest options]
# Plays a script on a new data folder. The scripts in a folder are launches one after another, on the same one.
set -euo pipefail
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
[[ -d $2 ]] && scripts=("$2"/*.txt) || scripts=("$2")
for script in "${scripts[@]}"; do
    "$1" --data-dir "$data" --shots "$data" "${@:3}" "$script"
done
