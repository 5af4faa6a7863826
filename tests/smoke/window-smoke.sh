#!/usr/bin/env bash
# The real game in a real window: starts it under Xvfb with a window manager,
# checks that a screenshot of the X display shows the game, moves the pointer,
# asks the window to close and expects a clean exit.
set -euo pipefail

exe=$(readlink -f "$1")
game_dir=$(dirname "$exe")
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "window smoke test: $*" >&2; exit 1; }

export QUILLMERE_DATA_HOME="$work/data"
# The window manager's log and session files and Mesa's shader cache stay in
# this run's folder, so runs side by side (or a desktop's own) never share them.
export XDG_CACHE_HOME="$work/cache" XDG_CONFIG_HOME="$work/config"
export ASAN_OPTIONS=detect_leaks=0
unset QUILLMERE_HEADLESS WAYLAND_DISPLAY

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

openbox >/dev/null 2>&1 &
pids+=($!)
sleep 0.5

(cd "$game_dir" && exec ./quillmere) >"$work/game.log" 2>&1 &
game=$!
pids+=($game)

title=$(head -n 1 "$game_dir/txt/en/names.txt")
window=$(timeout 20 xdotool search --sync --onlyvisible --name "^${title}\$" | head -n 1) ||
  { cat "$work/game.log" >&2; fail "no window titled '$title' appeared"; }

# The start-up pictures fade in and out through black before the title, so
# look a few times, for up to 12 seconds, until the game shows.
mean=0
for _ in $(seq 24); do
  sleep 0.5
  import -window root "$work/screen.png"
  mean=$(convert "$work/screen.png" -format "%[fx:mean]" info:)
  awk -v m="$mean" 'BEGIN { exit !(m > 0.03) }' && break
done
awk -v m="$mean" 'BEGIN { exit !(m > 0.03) }' || fail "the screen is black (mean brightness $mean)"
geometry=$(xdotool getwindowgeometry "$window" | awk '/Geometry/ { print $2 }')
[ "$geometry" = "1024x768" ] || echo "window smoke test: note: window geometry is $geometry"

xdotool mousemove --window "$window" 300 200
sleep 0.3
kill -0 "$game" 2>/dev/null || fail "the game ended on a pointer move"

# The window manager delivers this as the window's close button.
wmctrl -i -c "$window" || xdotool key --window "$window" alt+F4

status=0
for _ in $(seq 150); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$game" 2>/dev/null; then fail "the game did not end after the close request"; fi
wait "$game" || status=$?
[ "$status" -eq 0 ] || { cat "$work/game.log" >&2; fail "the game exited with status $status"; }
[ -f "$QUILLMERE_DATA_HOME/Quillmere/Data/settings.dat" ] || fail "the settings were not saved"
echo "window smoke test: passed (screen brightness $mean)"
