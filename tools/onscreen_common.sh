# Sourced by the on-screen scripts: the tool check, a private Xvfb screen with openbox, and the
# helpers that drive the game window. The clicks are screen positions of the 1272 x 737 game window
# moved to the screen's top left corner on a 1400 x 1050 screen.

# Stops the script unless every tool named is on the path.
need_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || { echo "missing $tool (apt-get install xvfb openbox xdotool imagemagick)" >&2; exit 1; }
    done
}

# Starts Xvfb and openbox on a display of their own; their ids are in $xvfb and $wm.
start_screen() {
    local display=":$((90 + RANDOM % 100))"
    Xvfb "$display" -screen 0 1400x1050x24 >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY="$display"
    sleep 1
    openbox >/dev/null 2>&1 &
    wm=$!
    sleep 1
}

shot() { import -window root "$shots/$1.png"; echo "shot: $shots/$1.png"; }
click() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool click 1; sleep "${3:-1}"; }
drag() {
    xdotool mousemove "$1" "$2"; sleep 0.3; xdotool mousedown 1; sleep 0.3
    for i in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove $(($1 + ($3 - $1) * i / 10)) $(($2 + ($4 - $2) * i / 10)); sleep 0.1
    done
    sleep 0.3; xdotool mouseup 1; sleep 1.5
}

# Waits for the game window and moves it to the screen's top left corner.
place_window() {
    local window=""
    for _ in $(seq 60); do
        window="$(xdotool search --onlyvisible --name "Kelvane Baseball" 2>/dev/null | head -1 || true)"
        [ -n "$window" ] && break
        sleep 0.5
    done
    [ -n "$window" ] || { echo "the game window did not show" >&2; exit 1; }
    sleep 2
    xdotool windowmove "$window" 0 0
    sleep 1.5
}

# New Game between Bramblewick Foxes and Quillan Herons with both starting pitchers set, the
# rosters window closed with "X".
set_up_new_game() {
    click 48 28; click 67 49 3          # Game Setup, New Game
    click 679 322; click 639 456        # the team list: Bramblewick Foxes
    click 536 397 3                     # Load VISITOR Team
    click 679 322; click 627 390        # Quillan Herons
    click 736 397 3                     # Load HOME Team
    click 634 476 4                     # Set Pitchers/Lineups
    drag 1101 71 783 367                # the visitors' first pitcher onto "P"
    drag 1101 471 783 367               # the home team's first pitcher onto "P"
    click 1212 289 3                    # "X"
}
