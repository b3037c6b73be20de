#!/usr/bin/env bash
# Usage: tools/audio/render.sh — regenerates every sound of the game.
#
# Music: compose.py writes tools/audio/midi/*.mid from the patterns in
# music.json; FluidSynth plays them with the General MIDI SoundFont;
# master.py cuts the loops seamlessly and brings every track to -16 LUFS;
# oggenc writes assets/audio/music/*.ogg. Effects: sfx.py synthesises
# assets/audio/sfx/*.wav. Last, the level table in assets/audio/README.md is
# measured again from the shipped files.
#
# Installs its own tools (Debian packages) when missing; the game's build and
# tests need none of them, only the committed .ogg files.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
packages=(fluidsynth fluid-soundfont-gm vorbis-tools sox libsox-fmt-all python3-numpy python3-scipy)
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if ((${#missing[@]})); then
  sudo=""; [[ $(id -u) -eq 0 ]] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
fi

python=/usr/bin/python3 # Debian's, which has the numpy and scipy installed above
soundfont=/usr/share/sounds/sf2/FluidR3_GM.sf2
music="$root/assets/audio/music"
sfx="$root/assets/audio/sfx"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$music" "$sfx" "$work/raw" "$work/music" "$work/sfx"

"$python" "$here/compose.py" "$here/music.json" "$here/midi"
for midi in "$here"/midi/*.mid; do
  name="$(basename "$midi" .mid)"
  fluidsynth -ni -q -g 0.5 -r 44100 -R 1 -C 1 -F "$work/raw/$name.wav" "$soundfont" "$midi" &
done
wait
"$python" "$here/master.py" "$here/music.json" "$work/raw" "$work/music"
"$python" "$here/sfx.py" "$work/sfx"

# A fixed stream serial keeps a re-render byte-identical when nothing changed.
# Vorbis quality: the career and result loops at 4 (small files anyway), ride tracks at
# 2 (about 96 kbit/s), which keeps a two-minute track near 1.5 MB.
for wav in "$work"/music/*.wav; do
  name="$(basename "$wav" .wav)"
  quality=4; [[ $name == Ride* ]] && quality=2
  oggenc -Q -q "$quality" --serial 1 -o "$music/$name.ogg" "$wav" &
done
wait
# Effects ship as 16-bit PCM: 2.6 MB for the set, and nothing to decode at
# start-up (as Vorbis they took 55-90 ms of it on this machine) or on a phone.
rm -f "$sfx"/*.ogg
cp "$work"/sfx/*.wav "$sfx/"

readme="$root/assets/audio/README.md"
table="$(cd "$root/assets/audio" && "$python" "$here/measure.py" music/*.ogg sfx/*.wav)"
"$python" - "$readme" "$table" <<'PY'
import sys
path, table = sys.argv[1], sys.argv[2]
text = open(path).read()
start, end = "<!-- levels:begin -->", "<!-- levels:end -->"
head, rest = text.split(start, 1)
_, tail = rest.split(end, 1)
open(path, "w").write(head + start + "\n" + table + "\n" + end + tail)
PY
echo "render.sh: wrote $(ls "$music" | wc -l) music and $(ls "$sfx" | wc -l) effect files"
