#!/usr/bin/env bash
# Plays a score into an Ogg file with sox: synthesize.sh SCORE OUTPUT. docs/assets.md describes the scores.
set -euo pipefail -o noglob
export LC_ALL=C SOX_OPTS="-R -V1"

score=$(realpath "$1")
output=$(realpath -m "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$(dirname "$output")"
cd "$work"

# An instrument is its attack in seconds, then its partials as ratio:volume:seconds until silence.
declare -A instruments=(
    [box]="0.003 1:1:3.6 2:0.14:1.8 3:0.04:1 5.4:0.035:0.3"
    [bell]="0.002 1:1:2.6 2:0.3:1.8 3.01:0.12:1.1 4.2:0.05:0.5"
    [harp]="0.006 1:1:3.6 2:0.3:2 3:0.1:1.2 4:0.03:0.6"
    [bass]="0.02 1:1:7 2:0.35:4 3:0.1:2"
    [wood]="0.001 1:1:0.45 3.9:0.15:0.1"
    [tick]="0.001 1:1:0.16 2.4:0.25:0.06"
    [coin]="0.001 1:1:0.9 2.76:0.18:0.35"
    [gong]="0.01 1:1:4 1.5:0.35:3 2.02:0.45:2.6 2.74:0.2:1.6 4.1:0.08:0.8"
)
format=(-r 44100 -c 1 -e float -b 32)
# Keeps any sum of notes from clipping; the end result is normalized.
headroom=0.05

calc() { awk "BEGIN { printf \"%.6f\", $1 }"; }

# The pitch of a note such as C5 or F#4.
hertz() {
    local scale="C_D_EF_G_A_B"
    [[ $1 =~ ^([A-G])(#?)([0-9])$ ]] || { echo "$score: $1 is no note" >&2; exit 1; }
    local below=${scale%%"${BASH_REMATCH[1]}"*}
    calc "440 * 2 ^ ((${#below} + ${#BASH_REMATCH[2]} - 9) / 12 + ${BASH_REMATCH[3]} - 4)"
}

# mix OUTPUT (-v VOLUME INPUT)...
mix() {
    local combine=()
    (($# > 4)) && combine=(-m)
    sox "${combine[@]}" "${@:2}" "${format[@]}" "$1"
}

# strike INSTRUMENT NOTE OUTPUT. "air" is a breath of noise around the note.
strike() {
    local pitch attack partials ratio volume seconds inputs=()
    pitch=$(hertz "$2")
    if [[ $1 == air ]]; then
        sox "${format[@]}" -n "$3" synth 0.3 pinknoise vol 0.5 bandpass "$pitch" 1.5q fade h 0.14 0.3 0.16
        return
    fi
    read -r attack partials <<<"${instruments[$1]:?is no instrument}"
    for partial in $partials; do
        IFS=: read -r ratio volume seconds <<<"$partial"
        sox "${format[@]}" -n "$ratio.wav" synth "$seconds" sine "$(calc "$pitch * $ratio")" vol "$headroom" \
            fade l 0 "$seconds" "$seconds" fade h "$attack"
        inputs+=(-v "$volume" "$ratio.wav")
    done
    mix "$3" "${inputs[@]}"
}

# phrase INSTRUMENT START VOLUME STEP NOTE...
phrase() {
    local step=0 inputs=() file=phrase${#phrases[@]}.wav
    for chord in "${@:5}"; do
        for note in ${chord//[+.|]/ }; do
            [[ -f $1$note.wav ]] || strike "$1" "$note" "$1$note.wav"
            inputs+=(-v "$3" "|sox $1$note.wav -p pad $(calc "$step * $4 * $beat")")
        done
        [[ $chord == "|" ]] || step=$((step + 1))
    done
    mix "$file" "${inputs[@]}"
    phrases+=(-v 1 "|sox $file -p pad $(calc "$2 * $beat")")
}

beat=1 peak=-6 reverb=25 loop="" phrases=()
while read -r word rest; do
    case $word in
        "" | "#"*) ;;
        tempo) beat=$(calc "60 / $rest") ;;
        peak) peak=$rest ;;
        reverb) reverb=$rest ;;
        loop) loop=$(calc "$rest * $beat") ;;
        *) phrase "$word" $rest ;;
    esac
done <"$score"

mix dry.wav "${phrases[@]}"
sox dry.wav wet.wav pad 0 2 channels 2 reverb "$reverb" 60 70 80 8 -4
if [[ $loop ]]; then
    # What rings past the end is laid over the beginning, so that the loop has no seam.
    sox -m -v 1 "|sox wet.wav -p trim 0 $loop" -v 1 "|sox wet.wav -p trim $loop" -C 4 "$output" norm "$peak"
else
    sox wet.wav -C 4 "$output" norm "$peak" reverse silence 1 0.002 -58d fade h 0.02 reverse
fi
