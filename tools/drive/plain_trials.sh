#!/bin/bash
# Plays a mission as a plain new player (`hunt plain`) on seeds 1 to TRIES, and prints how many of
# the tries were won. `first` is the tutorial's first hunt, reached as a new player reaches it.
#
#     tools/drive/plain_trials.sh A_Level_3 40
#     tools/drive/plain_trials.sh first 40
set -euo pipefail
mission=${1:?usage: plain_trials.sh MISSION|first [TRIES]}
tries=${2:-20}
root=$(cd "$(dirname "$0")/../.." && pwd)
drive=${DRIVE:-$root/build/release/bin/kestrova-drive}
script=$(mktemp --suffix=.play)
trap 'rm -f "$script"' EXIT

if [[ $mission == first ]]; then
    cat >"$script" <<'PLAY'
start
until screen UIMainMenu
tap main_menu_play_button_bk
until screen GameInPreviewObject
tap 640 300
until screen GameInObject
wait 0.5
drag 640 400 400 400 0.2
wait 1
PLAY
else
    cat "$root/tests/play/common/skip_tutorial.play" >"$script"
    printf 'start\nuntil screen UIMainMenu\nmission %s\n' "$mission" >>"$script"
fi
printf 'hunt plain\nprint outcome\n' >>"$script"

won=0
for seed in $(seq 1 "$tries"); do
    outcome=$("$drive" --seed "$seed" "$script" | tail -n 1)
    [[ $outcome == Won ]] && won=$((won + 1))
done
echo "$mission won $won of $tries"
