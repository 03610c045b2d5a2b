# shellcheck shell=bash disable=SC2034
# How loud each kind of clip is and how that is measured, shared by the bake and its check.

readonly rate=44100

# In dB below full scale. Effects play over one another, so every clip leaves headroom.
declare -Ar target_loudness=([music]=-24 [jingles]=-19 [effects]=-19)
readonly peak_ceiling=-4

# Prints a source's kind, which is its first folder under assets/audio.
kind_of() {
  local path=${1##*assets/audio/}
  echo "${path%%/*}"
}

# statistic LABEL FILE [EFFECT...]: prints one figure of sox's report on the file. Silence is -200 dB.
statistic() {
  sox "$2" -n "${@:3}" stats -w 0.1 2>&1 | sed -n "s/-inf/-200/g; s/^$1 *\([^ ]*\).*/\1/p"
}

peak() { statistic 'Pk lev dB' "$1"; }

# Prints the level of the loudest tenth of a second, weighted as the ear hears a small speaker.
# The padding lets the meter settle, which it must do before it records anything.
loudness() { statistic 'RMS Pk dB' "$1" gain -6 highpass 120 treble +4 1500 pad 0.6 | awk '{ print $1 + 6 }'; }
