#!/usr/bin/env bash
# render_sound.sh SOURCE OUTPUT.ogg
#
# A .sox recipe has one layer a line: the sox effects that make it out of nothing. The layers are mixed, and a line
# that starts with "mix" gives the effects for the whole. An .abc score is played on the General MIDI instruments;
# with the line "% loop SECONDS" it is cut to that length, and what rings on past the end is folded into the start.
set -euo pipefail
source=$1 output=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
rate=44100
peak=-2

render_recipe() {
  local layers=() whole="" first rest
  while read -r first rest; do
    case $first in
      "" | \#*) ;;
      mix) whole=$rest ;;
      *)
        sox -R -V1 -n -r $rate -c 1 -e float "$work/${#layers[@]}.wav" $first $rest vol 0.2
        layers+=("$work/${#layers[@]}.wav")
        ;;
    esac
  done <"$source"
  [ ${#layers[@]} -gt 1 ] && layers=(-m "${layers[@]}")
  sox -R -V1 "${layers[@]}" "$work/sound.wav" $whole
}

render_score() {
  abc2midi "$source" -o "$work/score.mid" >"$work/log"
  if grep -E '^(Error|Warning)' "$work/log" | sed "s|^|$source: |" >&2; then exit 1; fi
  fluidsynth -niq -g 0.4 -r $rate -O float -F "$work/played.wav" /usr/share/sounds/sf2/TimGM6mb.sf2 "$work/score.mid" >/dev/null
  local loop
  loop=$(sed -n 's/^% loop //p' "$source")
  if [ -z "$loop" ]; then
    sox -V1 "$work/played.wav" "$work/sound.wav" reverse silence 1 0.01 -62d fade 0.1 reverse
    return
  fi
  sox -V1 "$work/played.wav" "$work/body.wav" trim 0 "$loop"
  sox -V1 "$work/played.wav" "$work/tail.wav" trim "$loop"
  sox -V1 -m "$work/body.wav" "$work/tail.wav" "$work/sound.wav"
}

if [[ $source == *.abc ]]; then render_score; else render_recipe; fi
mkdir -p "$(dirname "$output")"
sox -R -V1 "$work/sound.wav" -C 4 "$output" gain -n $peak
