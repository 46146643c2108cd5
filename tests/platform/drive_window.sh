#!/bin/sh
# Plays the game in a real window as a user would, on the X display it is given: from the
# launch through the start and the title (clicked away) into the menu, its attendance board
# closed, a channel, a few turns by clicks on hand cards and the number keys, Escape to the
# leave question and Escape back, then the window's close button. The window is made wider
# than the picture first, so every click goes through the bars beside it.
# Usage: drive_window.sh DIR HOST CLOSER   (DIR receives the logs, the steps and the pictures)
set -u
D=$1 HOST=$2 CLOSE=$3
"$HOST" --save-dir "$D/saves" --clock 1767000000 --seconds 150 --bridge-log "$D/calls.txt" \
    --sound-log "$D/sounds.txt" >"$D/host.out" 2>"$D/host.err" &
pid=$!

note() { echo "$*" >>"$D/steps.txt"; }
fail() {
    note "FAILED: $*"
    kill "$pid" 2>/dev/null
    wait "$pid"
    exit 3
}
# How many lines of a log hold a text.
count() {
    c=$(grep -c -- "$2" "$1" 2>/dev/null)
    echo "${c:-0}"
}
# Waits until log $1 holds more than $3 lines with text $2, for up to $4 seconds.
await() {
    n=0
    while [ "$(count "$1" "$2")" -le "$3" ]; do
        n=$((n + 1))
        [ "$n" -gt $(($4 * 10)) ] && fail "no more than $3 lines with '$2' in $1 after $4 s"
        sleep 0.1
    done
}
# The window's size and where the 540 x 960 picture sits in it.
frame() {
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    if [ $((WIDTH * 960)) -gt $((HEIGHT * 540)) ]; then
        PH=$HEIGHT PW=$((HEIGHT * 540 / 960))
    else
        PW=$WIDTH PH=$((WIDTH * 960 / 540))
    fi
    LEFT=$(((WIDTH - PW) / 2)) TOP=$(((HEIGHT - PH) / 2))
}
# A click at a design point (x right, y up).
click() {
    xdotool mousemove --window "$wid" $((LEFT + $1 * PW / 540)) $((TOP + (960 - $2) * PH / 960)) click 1
    note "click $1,$2"
}
key() {
    xdotool key "$1"
    note "key $1"
}
shot() {
    xwd -id "$wid" -silent >"$D/$1.xwd" || fail "no picture $1"
    note "shot $1"
}

S=$D/sounds.txt C=$D/calls.txt
wid=$(xdotool search --sync --limit 1 --name '^NuriPaeApp$') || fail "no window"
await "$C" GoogleLogin 0 20
xdotool windowsize "$wid" 900 1000
sleep 0.5
frame
note "window ${WIDTH}x${HEIGHT}, picture ${PW}x${PH} at ${LEFT},${TOP}"
shot start
click 270 480
await "$S" bgm.mp3 0 10
sleep 1
shot title
click 270 480
await "$C" LoadVideoAD 0 10
await "$S" eff_stamp 0 10
sleep 1.5
shot daily
click 500 785
await "$C" CallNotice 0 10
sleep 2.5
shot menu
click 270 615
await "$C" LoadADFront 0 10

# The table opens each of the user's turns with its turn sound. A turn that brings a question
# (which floor card, go or stop) is answered with Enter.
await "$S" eff_game_turn 0 20
sleep 0.5
shot dealt
turns=0 tries=0
while [ "$turns" -lt 3 ]; do
    tries=$((tries + 1))
    [ "$tries" -gt 8 ] && fail "only $turns turns in $((tries - 1)) tries"
    before=$(count "$S" eff_game_turn)
    if [ $((tries % 2)) -eq 0 ]; then how="key 1"; key 1; else how="click"; click 42 142; fi
    n=0
    while [ "$(count "$S" eff_game_turn)" -le "$before" ] && [ "$n" -lt 120 ]; do
        n=$((n + 1))
        [ $((n % 40)) -eq 0 ] && key Return
        sleep 0.1
    done
    if [ "$(count "$S" eff_game_turn)" -gt "$before" ]; then
        turns=$((turns + 1))
        note "a turn by $how"
    fi
done
note "turns $turns"
sleep 1
shot turns

popups=$(count "$S" eff_popup.mp3)
key Escape
await "$S" eff_popup.mp3 "$popups" 5
sleep 1
shot leave
banners=$(count "$C" ShowBannerAd)
key Escape
await "$C" ShowBannerAd "$banners" 5
sleep 1
shot back

"$CLOSE" "$wid" || fail "the close request was not sent"
wait "$pid"
rc=$?
note "host exit $rc"
exit "$rc"
