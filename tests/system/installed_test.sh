#!/usr/bin/env bash
# Usage: installed_test.sh BUILD_FOLDER
# Installs both programs as scripts/run does, and starts each in a network namespace of its own.
set -euo pipefail
install=$(dirname "$0")/../../scripts/install
shop=$(mktemp -d)
trap 'rm -rf "$shop"' EXIT

fail() {
    echo "$1" >&2
    exit 1
}

# Succeeds when the program is still waiting for its user after three seconds.
stays_up() {
    local status=0
    QT_QPA_PLATFORM=offscreen unshare --map-root-user --net sh -c 'ip link set lo up && exec timeout 3 "$0"' "$1" || status=$?
    ((status == 124))
}

"$install" "$1" "$shop"
stays_up "$shop/mensaro" || fail "mensaro did not stay up"
[[ -s $shop/data/dalvoren_mensaro.db ]] || fail "mensaro made no database"
stays_up "$shop/brevanto" || fail "brevanto did not stay up"

"$1/bin/make-demo-shop" "$shop"
echo edited >>"$shop/report/结账打印.fr3"
before=$(cat "$shop/report/结账打印.fr3" "$shop/data/sys.ini" "$shop/data/dalvoren_mensaro.db" | cksum)
"$install" "$1" "$shop"
after=$(cat "$shop/report/结账打印.fr3" "$shop/data/sys.ini" "$shop/data/dalvoren_mensaro.db" | cksum)
[[ $before == "$after" ]] || fail "installing again changed the shop's files"

rm "$shop/data/sys.ini"
! stays_up "$shop/mensaro" || fail "mensaro started without sys.ini"
