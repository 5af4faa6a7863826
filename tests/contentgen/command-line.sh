#!/usr/bin/env bash
# The content generator's command line: a broken or unfitting manifest stops
# it before it draws, with a message naming the line; a step that cannot
# draw what the manifest lists fails and leaves no record of success.
# Usage: command-line.sh CONTENTGEN MANIFEST
set -euo pipefail
contentgen=$1
manifest=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# expect STATUS TEXT MANIFEST_FILE ARGS...: runs contentgen, checks its exit
# status and that its output holds TEXT.
expect() {
  local want=$1 text=$2 file=$3 status=0
  shift 3
  "$contentgen" --manifest "$file" "$@" > "$work/out.log" 2>&1 || status=$?
  if [ "$status" -ne "$want" ] || ! grep -qF -- "$text" "$work/out.log"; then
    echo "command line: contentgen $* exited with $status (expected $want) and said:" >&2
    cat "$work/out.log" >&2
    echo "  (expected it to say: $text)" >&2
    failures=$((failures + 1))
  fi
}

# A manifest like the shipped one, with one change made by sed.
variant() {
  sed "$1" "$manifest" > "$work/$2.manifest"
  echo "$work/$2.manifest"
}

expect 0 "3 files written" "$manifest" --record "$work/basics.files" "$work/game" basics
[ "$(cat "$work/basics.files")" = "$(printf 'gfx/icon.png\ngfx/point.png\ngfx/white.png')" ] ||
  { echo "command line: the record lists $(cat "$work/basics.files")" >&2; failures=$((failures + 1)); }

expect 1 "broken.manifest:13: the size must be WIDTHxHEIGHT" \
  "$(variant 's|^gfx/white.png .*|gfx/white.png 16 by 16|' broken)" "$work/game" basics
expect 1 "lists pictures under [sounds], a step contentgen does not have" \
  "$(variant 's|^\[basics\]|[sounds]|' unknown)" "$work/game" basics
expect 1 "gfx/icon.png: not in the picture manifest" \
  "$(variant '/^gfx\/icon.png/d' unlisted)" --record "$work/unlisted.files" "$work/game" basics
[ ! -e "$work/unlisted.files" ] || { echo "command line: a failed run left a record" >&2; failures=$((failures + 1)); }
expect 2 "there is no step named sounds" "$manifest" "$work/game" sounds

status=0
"$contentgen" --expect-steps basics > "$work/out.log" 2>&1 || status=$?
[ "$status" -eq 1 ] && grep -q "the step pointers is registered but the build does not run it" "$work/out.log" ||
  { echo "command line: --expect-steps did not notice missing steps" >&2; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "command line: every case behaved"
exit "$failures"
