#!/usr/bin/env bash
# Runs the toolkit demo in a real window under Xvfb, captures the window and checks a few of
# its pixels: the background colour, ink of the text, the picture, and that Escape closes the
# window with exit status 0.  Usage: captureDemo.sh DEMO_PROGRAM CAPTURE.png
set -euo pipefail

# Runs inside the virtual display: starts the demo, captures its window, presses Escape.
inside_display() {
    local demo=$1 capture=$2 layout=$3
    "$demo" >"$layout" &
    local pid=$! id=""
    # Up to a minute: a sanitizer build on a loaded machine can take its time.
    for _ in $(seq 600); do
        id=$(xdotool search --name "^Toolkit demo$" 2>/dev/null | head -1 || true)
        [ -n "$id" ] && [ -s "$layout" ] && break
        sleep 0.1
    done
    if [ -z "$id" ]; then
        echo "the demo window did not appear" >&2
        kill "$pid" 2>/dev/null || true
        return 1
    fi
    sleep 0.5
    import -window "$id" "$capture"
    xdotool windowfocus --sync "$id" 2>/dev/null || true
    xdotool key --clearmodifiers Escape
    local status=0
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$pid" 2>/dev/null; then
        echo "Escape did not close the demo window" >&2
        kill "$pid"
        return 1
    fi
    wait "$pid" || status=$?
    echo "demo exit status $status"
    return "$status"
}
if [ "${1:-}" = "--inside" ]; then
    shift
    inside_display "$@"
    exit
fi

demo=$1
capture=$2
layout=$(mktemp)
displayNumber=$(mktemp)
xvfb=""
trap 'rm -f "$layout" "$displayNumber"; if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi' EXIT
# The server picks a free display number itself and writes it to descriptor 3, so that several
# tests can start their own displays at the same time without taking the same number.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$displayNumber" 2>/dev/null &
xvfb=$!
for _ in $(seq 600); do
    [ -s "$displayNumber" ] && break
    sleep 0.1
done
if [ ! -s "$displayNumber" ]; then
    echo "Xvfb did not start" >&2
    exit 1
fi
DISPLAY=:$(head -1 "$displayNumber") bash "$0" --inside "$demo" "$capture" "$layout"

# The colour of one pixel of the capture as RRGGBB.
pixel() { convert "$capture" -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1 | tr -d '#'; }
# How many pixels of a region differ from the colour RRGGBB.
differing() {
    convert "$capture" -crop "$3x$4+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | grep -vc "^#$5$" || true
}

failures=0
check() {
    if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: got $2, expected $3"; failures=$((failures + 1)); fi
}
read -r _ lx ly lw lh < <(grep '^label ' "$layout")
read -r _ px py pw ph < <(grep '^pic ' "$layout")
check "capture size" "$(identify -format '%wx%h' "$capture")" "640x400"
check "background at the top-left corner" "$(pixel 3 3)" "C0C0C0"
check "background at the bottom-right corner" "$(pixel 636 396)" "C0C0C0"
check "picture's first pixel" "$(pixel "$px" "$py")" "000060"
check "picture's last pixel" "$(pixel $((px + 599)) $((py + 239)))" "FFFF60"
ink=$(differing "$lx" "$ly" "$lw" "$lh" C0C0C0)
if [ "$ink" -gt 40 ]; then echo "ok: the label has $ink pixels of ink"; else echo "FAILED: the label has $ink pixels of ink"; failures=$((failures + 1)); fi
echo "$((6 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
