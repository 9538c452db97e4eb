#!/usr/bin/env bash
# Usage: tools_test.sh BUILD_FOLDER
# Each tool, given --help or an option that it does not know, prints its use and writes nothing: the commands
# that it would run to build, install or write files are stand-ins here, and none of them may be called.
set -euo pipefail
scripts=$(cd "$(dirname "$0")/../../scripts" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/here" "$scratch/tmp"
for command in cmake ninja clang-format xargs sudo apt-get dpkg-query install cp mkdir mktemp espeak-ng sox \
    convert awk; do
    printf '#!/bin/sh\necho "%s $*" >>"%s"\n' "$command" "$scratch/called" >"$scratch/bin/$command"
    chmod +x "$scratch/bin/$command"
done
failed=0
fail() {
    echo "$1" >&2
    failed=1
}

# TOOL OPTION STATUS: the status, the use printed on standard output for --help and on the error stream
# otherwise, and nothing written.
check() {
    local out=$scratch/out err=$scratch/err status=0
    (cd "$scratch/here" && PATH="$scratch/bin:$PATH" HOME="$scratch/home" XDG_DATA_HOME="$scratch/xdg" \
        TMPDIR="$scratch/tmp" "$1" "$2" >"$out" 2>"$err") || status=$?
    local name
    name=$(basename "$1")
    ((status == $3)) || fail "$name $2 ended with $status, not $3"
    local said=$out
    [[ $2 == --help ]] || said=$err
    grep -q "^Usage: .*$name" "$said" || fail "$name $2 did not print its use: $(cat "$out" "$err")"
    [[ ! -e $scratch/called ]] || fail "$name $2 ran: $(cat "$scratch/called")"
    local written
    written=$(find "$scratch/here" "$scratch/tmp" "$scratch/xdg" "$scratch/home" -mindepth 1 2>/dev/null || true)
    [[ -z $written && ! -e $scratch/xdg && ! -e $scratch/home ]] || fail "$name $2 wrote: $written"
    rm -rf "$scratch/called" "$scratch/xdg" "$scratch/home" "$scratch/here"/* "$scratch/tmp"/*
}

tools=("$(realpath "$1")/bin/make-demo-shop")
for tool in bench format install install-packages make-assets make-template-sets merge-ini run with-postgres; do
    tools+=("$scripts/$tool")
done
for tool in "${tools[@]}"; do
    check "$tool" --help 0
    check "$tool" --no-such-option 2
done
check "$scripts/test" --help 0
exit $failed
