#!/usr/bin/env bash
# Usage: run.sh FUZZ_PROGRAM [libFuzzer options], for example: run.sh build/asan/bin/fuzz_save -max_total_time=600
# Starts from the cases in the target's folder here. An input that fails is left in the working directory.
set -euo pipefail
here=$(dirname "$(readlink -f "$0")")
target=${1##*fuzz_}
seeds=("$here/$target")
[[ $target == content ]] && seeds+=("$here"/../../content/{templates,animators,attacks,audio,economy,effects,input,maps,settings})
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
"$1" -max_len=32768 -timeout=30 "${@:2}" "$found" "${seeds[@]}"
