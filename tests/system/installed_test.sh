#!/usr/bin/env bash
# Usage: installed_test.sh BUILD_FOLDER
# Installs both programs as scripts/run does, and starts each in a network namespace of its own, also through
# its menu entry.
set -euo pipefail
install=$(dirname "$0")/../../scripts/install
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
shop="$scratch/my shop"
export XDG_DATA_HOME="$scratch/xdg" # the user's own menu stays as it is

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

# Starts the program of a menu entry as a desktop does: in the entry's folder, from the command it names.
starts_from_entry() {
    local entry=$XDG_DATA_HOME/applications/$1 command folder
    [[ -f $entry ]] || fail "no menu entry $1"
    ! command -v desktop-file-validate >/dev/null || desktop-file-validate "$entry" || fail "$1 is not valid"
    command=$(sed -n 's/^Exec="\(.*\)"$/\1/p' "$entry")
    folder=$(sed -n 's/^Path=//p' "$entry")
    [[ $command == "$shop/"* && $folder == "$shop" ]] || fail "$1 names another program: $command in $folder"
    (cd / && stays_up "$command")
}

"$install" "$1" "$shop"
starts_from_entry "my shop.desktop" || fail "mensaro did not stay up"
[[ -s $shop/data/dalvoren_mensaro.db ]] || fail "mensaro made no database"
starts_from_entry "my shop-brevanto.desktop" || fail "brevanto did not stay up"

"$1/bin/make-demo-shop" "$shop"
echo edited >>"$shop/report/结账打印.fr3"
before=$(cat "$shop/report/结账打印.fr3" "$shop/data/sys.ini" "$shop/data/dalvoren_mensaro.db" | cksum)
"$install" "$1" "$shop"
after=$(cat "$shop/report/结账打印.fr3" "$shop/data/sys.ini" "$shop/data/dalvoren_mensaro.db" | cksum)
[[ $before == "$after" ]] || fail "installing again changed the shop's files"

rm "$shop/data/sys.ini"
! stays_up "$shop/mensaro" || fail "mensaro started without sys.ini"

# A shop's own sys.ini, written before the card keys were shipped, gains them and keeps its values.
cat >"$shop/data/sys.ini" <<'INI'
[connection]
con=sqlite:dalvoren_mensaro.db

[IC_setting]
isIC=1
MM=0A0B0C
INI
"$install" "$1" "$shop" >/dev/null
read_key() { awk -F= -v section="[$1]" '/^\[/ { inside = ($0 == section) } inside && $1 == "'"$2"'" { print $2 }' "$shop/data/sys.ini"; }
[[ $(read_key IC_setting MM) == 0A0B0C && $(read_key IC_setting isIC) == 1 ]] || fail "the shop's card settings changed"
[[ $(read_key IC_setting defaultmm) == 3A7C51 ]] || fail "the new card's PSC was not added"
[[ $(read_key M1_setting defaultmm) == 9d24b7e05a3c && $(read_key M1_setting access) == ff078069 ]] ||
    fail "the Mifare keys were not added"
[[ $(grep -ci '^mm=' "$shop/data/sys.ini") == 2 ]] || fail "a key the shop has was added again"
[[ $(stat -c %a "$shop/data/sys.ini") == 600 ]] || fail "sys.ini became readable by others"
before=$(cksum <"$shop/data/sys.ini")
"$install" "$1" "$shop"
[[ $before == "$(cksum <"$shop/data/sys.ini")" ]] || fail "a complete sys.ini was changed"
stays_up "$shop/mensaro" || fail "mensaro did not start with the completed sys.ini"
