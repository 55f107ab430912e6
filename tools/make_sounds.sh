#!/usr/bin/env bash
# Makes the game's sound clips in OUTDIR: the announcer's lines spoken by espeak-ng, the crowd and
# the effects synthesised by sox. Every file name is the one the game asks for. The result is the
# same on every run (sox in repeatable mode, fixed voice and rate), so the build can regenerate it.
#
# Usage: make_sounds.sh OUTDIR
# Needs: espeak-ng, sox with its mp3 format (libsox-fmt-mp3).
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 OUTDIR" >&2
    exit 2
fi
outdir=$1
for tool in espeak-ng sox; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done
mkdir -p "$outdir"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=22050
# Small files: mono, 22 kHz, 48 kbit/s mp3.
mp3_bitrate=48
sx() { sox -R -V1 "$@"; }
synth() {  # synth OUT SECONDS EFFECT... : a mono clip made from nothing
    local out=$1 len=$2
    shift 2
    sx -n -r $rate -c 1 -b 16 "$out" synth "$len" "$@"
}
to_mp3() { sx "$1" -r $rate -c 1 -C $mp3_bitrate "$outdir/$2"; }
to_wav() { sx "$1" -r $rate -c 1 -b 16 "$outdir/$2"; }

# The announcer: an American voice at a lively pace, a touch of stadium echo, then normalised.
announce() {  # announce FILE TEXT: the line spoken into FILE, mp3 or wav by its ending
    espeak-ng -v en-us -s 172 -p 58 -a 180 -g 2 -w "$work/voice.wav" "$2"
    sx "$work/voice.wav" -r $rate -c 1 "$work/line.wav" highpass 140 reverb 22 50 35 pad 0.05 0.25 norm -1
    case $1 in
        *.wav) to_wav "$work/line.wav" "$1" ;;
        *) to_mp3 "$work/line.wav" "$1" ;;
    esac
}

# ---- Announcer: the base-out situation before each plate appearance.
# Name: outs digit, then one digit per runner counted (not which bases they hold).
declare -A bases=(
    [0000]="Nobody on, and nobody out."
    [1000]="Bases empty, one out."
    [2000]="Two down, nobody on."
    [0100]="A runner on, nobody out."
    [1100]="One on, and one out."
    [2100]="A runner aboard, with two away."
    [0110]="Two on, nobody out."
    [1110]="Two runners on, and one out."
    [2110]="Two on, two out."
    [0111]="Bases loaded, nobody out!"
    [1111]="Bases loaded, one out!"
    [2111]="Bases loaded, and two down!"
)
for code in "${!bases[@]}"; do
    announce "Bases_$code.mp3" "${bases[$code]}"
done

# ---- Announcer: the half innings.
ordinals=(first second third fourth fifth sixth seventh eighth ninth)
for inning in 1 2 3 4 5 6 7 8 9; do
    word=${ordinals[$((inning - 1))]}
    if [[ $inning -eq 1 ]]; then
        top="Here we go! Top of the first inning."
    elif [[ $inning -eq 9 ]]; then
        top="Top of the ninth inning."
    else
        top="Top of the $word."
    fi
    if [[ $inning -eq 9 ]]; then
        bottom="Bottom of the ninth. Last licks for the home team!"
    else
        bottom="Bottom of the $word."
    fi
    announce "Top_$inning.mp3" "$top"
    announce "Bottom_$inning.mp3" "$bottom"
done

# ---- Announcer: strikeout and walk (wave files).
announce "Strike.wav" "Strike three! He's out!"
announce "Walk.wav" "Ball four. Take your base."

# ---- Effects.
# Crack of the bat: a sharp broadband click with a short wooden ring.
synth "$work/crack_click.wav" 0.12 whitenoise highpass 1500 fade q 0.001 0.12 0.115 gain -3
synth "$work/crack_ring.wav" 0.12 sine 1850 fade q 0.001 0.12 0.11 gain -8
sx -m "$work/crack_click.wav" "$work/crack_ring.wav" "$work/crack.wav" pad 0.02 0.1 norm -1
to_mp3 "$work/crack.wav" "CrackOfBat.mp3"

# Ball into the mitt: a dull leather pop, low thump under a short muffled burst.
synth "$work/mitt_thump.wav" 0.14 sine 110 fade q 0.002 0.14 0.13
synth "$work/mitt_slap.wav" 0.14 brownnoise lowpass 1200 fade q 0.001 0.14 0.125
sx -m "$work/mitt_thump.wav" "$work/mitt_slap.wav" "$work/mitt.wav" pad 0.02 0.1 norm -1
to_mp3 "$work/mitt.wav" "BallHitsMitt.mp3"

# Dice rattle: clicks of dice in a cup, irregular gaps, fading out as they settle.
dice_parts=()
i=0
for gap in 0.030 0.055 0.022 0.070 0.040 0.018 0.090 0.035 0.060 0.110 0.050 0.140 0.080 0.190; do
    tone=$((1900 + (i * 377) % 1400))
    synth "$work/dice_click.wav" 0.025 whitenoise bandpass $tone 600h fade q 0.001 0.025 0.022
    vol=$(awk -v n="$i" 'BEGIN { printf "%.2f", 1.0 - n * 0.05 }')
    sx -v "$vol" "$work/dice_click.wav" "$work/dice_$i.wav" pad 0 "$gap"
    dice_parts+=("$work/dice_$i.wav")
    i=$((i + 1))
done
sx "${dice_parts[@]}" "$work/dice.wav" norm -2
to_wav "$work/dice.wav" "DiceRoll.wav"

# Message chime: two soft bell tones, high then low.
synth "$work/chime_hi.wav" 0.35 sine 1318.5 fade q 0.005 0.35 0.32
synth "$work/chime_lo.wav" 0.6 sine 987.8 fade q 0.005 0.6 0.55
sx "$work/chime_hi.wav" "$work/chime_lo.wav" "$work/chime.wav" reverb 20 norm -3
to_mp3 "$work/chime.wav" "Windows Notify.mp3"

# ---- Crowd.
# The ambience: a murmur of filtered noise with slow swells. Every modulation fits a whole number
# of cycles into the clip, so the end meets the start and the clip loops without a jump.
crowd_len=8
synth "$work/murmur.wav" $crowd_len pinknoise bandpass 650 900h tremolo 0.25 35
synth "$work/chatter.wav" $crowd_len pinknoise bandpass 1500 1200h tremolo 0.5 45 gain -8
synth "$work/rumble.wav" $crowd_len brownnoise lowpass 300 tremolo 0.125 25 gain -6
sx -m "$work/murmur.wav" "$work/chatter.wav" "$work/rumble.wav" "$work/crowd.wav" norm -4
to_mp3 "$work/crowd.wav" "Crowd.mp3"

# Cheers: a roar that rises fast and dies away, clapping, and a few whistles; bigger for longer hits.
cheer() {  # cheer OUT SECONDS PEAK_DB CLAP_RATE WHISTLES
    local out=$1 len=$2 peak=$3 clap=$4 whistles=$5
    local fall
    fall=$(awk -v l="$len" 'BEGIN { printf "%.2f", l * 0.6 }')
    synth "$work/roar.wav" "$len" pinknoise bandpass 900 1400h fade q 0.25 "$len" "$fall" gain "$peak"
    synth "$work/clap.wav" "$len" whitenoise highpass 900 synth "$len" square amod "$clap" \
        fade q 0.3 "$len" "$fall" gain $((peak - 10))
    local parts=("$work/roar.wav" "$work/clap.wav")
    local w
    for ((w = 0; w < whistles; w++)); do
        local start lo hi
        start=$(awk -v l="$len" -v w="$w" 'BEGIN { printf "%.2f", 0.3 + w * l / 5 }')
        lo=$((2100 + w * 170))
        hi=$((2700 + w * 230))
        synth "$work/whistle_$w.wav" 0.5 sine "$lo-$hi" fade q 0.05 0.5 0.2 gain -16 pad "$start" 0
        parts+=("$work/whistle_$w.wav")
    done
    sx -m "${parts[@]}" "$out" norm -2
}
cheer "$work/single.wav" 2.5 -6 7 1
to_mp3 "$work/single.wav" "Single.mp3"
cheer "$work/double.wav" 3.0 -4 8 2
to_mp3 "$work/double.wav" "Double.mp3"
cheer "$work/triple.wav" 3.5 -3 9 3
to_mp3 "$work/triple.wav" "Triple.mp3"

# Home run: the biggest roar, with the stadium organ's rising fanfare over it.
cheer "$work/roar_hr.wav" 5.0 -1 10 4
organ_parts=()
n=0
for note in 392:0.16 523.3:0.16 659.3:0.16 784:0.34 659.3:0.16 784:0.6; do
    freq=${note%%:*}
    len=${note##*:}
    synth "$work/organ_$n.wav" "$len" square "$freq" lowpass 1800 fade q 0.01 "$len" 0.04 gain -14
    organ_parts+=("$work/organ_$n.wav")
    n=$((n + 1))
done
sx "${organ_parts[@]}" "$work/organ.wav" reverb 40 pad 0.4 0
sx -m "$work/roar_hr.wav" "$work/organ.wav" "$work/homerun.wav" norm -1
to_mp3 "$work/homerun.wav" "HomeRun.mp3"

# The visiting team's hit: the home crowd only murmurs and claps politely.
synth "$work/vis_murmur.wav" 2.0 pinknoise bandpass 600 700h fade q 0.3 2.0 1.2 gain -8
synth "$work/vis_clap.wav" 2.0 whitenoise highpass 900 synth 2.0 square amod 5 fade q 0.2 2.0 1.4 gain -20
sx -m "$work/vis_murmur.wav" "$work/vis_clap.wav" "$work/hit_vis.wav" norm -6
to_mp3 "$work/hit_vis.wav" "Hit_Vis.mp3"
