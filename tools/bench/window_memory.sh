#!/usr/bin/env bash
# The game's memory with its window open: wave 300 with the kingdom built, played on Auto in a 1280x720 window on a
# virtual display, and the resident and peak memory read every second. Needs xvfb-run and xdotool.
#
#   tools/bench/window_memory.sh [BUILD_DIR] [SECONDS]
#
# Prints a line every 30 seconds, and at the end the peak with the resident memory after the first minute (or at the
# end of a shorter run) and at the end.
set -euo pipefail

build=$(realpath "${1:-build/release}")
seconds=${2:-300}
if [[ -z ${DISPLAY_FOR_MEMORY:-} ]]; then
    exec env DISPLAY_FOR_MEMORY=1 xvfb-run -a -s "-screen 0 1280x720x24" "$0" "$build" "$seconds"
fi

folder=$(mktemp -d)
game=
# The game saves as it quits, so its folder goes only once it has.
finish() {
    [[ -n $game ]] && kill "$game" 2>/dev/null && wait "$game" || true
    rm -rf "$folder"
}
trap finish EXIT
cat >"$folder/state.json" <<'EOF'
{"Sround": 300, "Stowerinfo": [0, 1, 2, 3], "Sunit_population_up": [3, 3, 3, 1, 0, 0], "Sfarminfo": [0, 1],
 "SMountien": [1, 1, 1, 1, 1], "SSea": [1, 1, 1, 1], "Stown_int": [100], "STutoSkip": true, "Sgold": 1e6}
EOF
"$build/hearthwall-drive" --data "$folder/data" --state "$folder/state.json" --size 1280x720 </dev/null

# The sound is made and mixed as on a machine with a speaker; only the device is a silent one.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$build/hearthwall" --data "$folder/data" --lang en --size 1280x720 &
game=$!
kilobytes() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$game/status"; }
megabytes() { awk -v kb="$1" 'BEGIN { printf "%.1f MB", kb / 1024 }'; }

window=$(timeout 120 xdotool search --sync --onlyvisible --name Hearthwall | head -1)
sleep 10
for _ in 1 2; do xdotool mousemove --window "$window" 640 518 click 1 sleep 1; done # the daily reward, if shown
xdotool mousemove --window "$window" 1219 659 click 1 sleep 1                        # Auto
xdotool mousemove --window "$window" 1049 659 click 1 sleep 1                        # Battle!

settled_at=$((seconds < 60 ? seconds : 60))
settled=0
for second in $(seq 1 "$seconds"); do
    sleep 1
    kill -0 "$game" 2>/dev/null || { echo "the game has quit" >&2; exit 1; }
    ((second == settled_at)) && settled=$(kilobytes VmRSS)
    ((second % 30 == 0)) && echo "$second s: resident $(megabytes "$(kilobytes VmRSS)"), peak $(megabytes "$(kilobytes VmHWM)")"
done
echo "peak $(megabytes "$(kilobytes VmHWM)"); resident after $settled_at s $(megabytes "$settled"), after $seconds s $(megabytes "$(kilobytes VmRSS)")"
