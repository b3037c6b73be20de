#!/usr/bin/env python3
"""Writes the game's music as MIDI files from the patterns in music.json.

Each track in music.json names a tempo, a key, the instruments of its parts
and a list of sections. A section gives its chord progression (Roman
numerals, one per bar), how each part plays it (a style name from STYLES
below), the melody as scale degrees with lengths in beats, and a drum groove
of 16-step strings. This script only turns those notes into Standard MIDI
Files; render.sh plays them through FluidSynth.

Looping tracks ("loop": true) are written three times over without intro or
ending, so the renderer can cut one period from the middle whose reverb tail
and attack match at the seam.

Usage: compose.py music.json OUT_DIR   (writes OUT_DIR/<name>.mid)
"""
import json
import random
import struct
import sys
from pathlib import Path

TICKS = 480  # per beat

NOTE_NAMES = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5,
              "F#": 6, "Gb": 6, "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}
MODES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "minor": [0, 2, 3, 5, 7, 8, 10],
}
ROMAN = {"i": 0, "ii": 1, "iii": 2, "iv": 3, "v": 4, "vi": 5, "vii": 6}
DRUMS = {"kick": 36, "snare": 38, "rim": 37, "clap": 39, "hat": 42, "openhat": 46,
         "ride": 51, "crash": 49, "shaker": 70, "tambourine": 54, "tomhi": 50, "tomlo": 45,
         "triangle": 81, "bell": 53}
DRUM_VELOCITY = {"X": 112, "x": 88, "o": 58, ".": 0}


class Song:
    """Notes collected per MIDI channel, then written as one SMF type 1."""

    def __init__(self, tempo, seed):
        self.tempo = tempo
        self.events = {}  # channel -> list of (tick, order, bytes)
        self.programs = {}
        self.random = random.Random(seed)

    def program(self, channel, program, volume, pan, reverb, chorus):
        self.programs[channel] = (program, volume, pan, reverb, chorus)

    def note(self, channel, start_beats, length_beats, pitch, velocity):
        if not 0 <= pitch <= 127 or velocity <= 0:
            return
        # A little life in the velocities; the same every run (seeded).
        velocity = max(1, min(127, velocity + self.random.randint(-6, 6)))
        on = int(round(start_beats * TICKS))
        off = max(on + 1, int(round((start_beats + length_beats) * TICKS)) - 8)
        evs = self.events.setdefault(channel, [])
        evs.append((on, 1, bytes([0x90 | channel, pitch, velocity])))
        evs.append((off, 0, bytes([0x80 | channel, pitch, 0])))

    def write(self, path, end_beats):
        tracks = []
        tempo_us = int(round(60_000_000 / self.tempo))
        meta = [(0, 0, b"\xff\x51\x03" + tempo_us.to_bytes(3, "big")),
                (0, 0, b"\xff\x58\x04\x04\x02\x18\x08")]
        tracks.append(meta)
        end_tick = int(round(end_beats * TICKS))
        for channel in sorted(set(self.events) | set(self.programs)):
            evs = []
            if channel in self.programs:
                program, volume, pan, reverb, chorus = self.programs[channel]
                evs += [(0, 0, bytes([0xB0 | channel, 7, volume])),
                        (0, 0, bytes([0xB0 | channel, 10, pan])),
                        (0, 0, bytes([0xB0 | channel, 91, reverb])),
                        (0, 0, bytes([0xB0 | channel, 93, chorus]))]
                if channel != 9:
                    evs.append((0, 0, bytes([0xC0 | channel, program])))
            evs += self.events.get(channel, [])
            tracks.append(evs)
        with open(path, "wb") as out:
            out.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS))
            for evs in tracks:
                evs = sorted(evs, key=lambda e: (e[0], e[1]))
                data = bytearray()
                last = 0
                for tick, _, payload in evs:
                    data += vlq(tick - last) + payload
                    last = tick
                data += vlq(max(0, end_tick - last)) + b"\xff\x2f\x00"
                out.write(b"MTrk" + struct.pack(">I", len(data)) + data)


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Key:
    def __init__(self, root, mode):
        self.root = NOTE_NAMES[root]
        self.scale = MODES[mode]

    def pitch(self, degree, octave):
        """Scale degree (1 = tonic, 8 = tonic an octave up, 0 = seventh below) to MIDI."""
        index = degree - 1
        step, octave_shift = index % 7, index // 7
        return 12 * (octave + 1 + octave_shift) + self.root + self.scale[step]

    def chord(self, numeral):
        """Scale degrees (1-based) of a Roman-numeral chord; "7" adds the seventh, "sus" a fourth."""
        name = numeral.lower()
        seventh = name.endswith("7")
        name = name.rstrip("7")
        sus = name.endswith("sus")
        name = name.replace("sus", "")
        base = ROMAN[name] + 1
        degrees = [base, base + (3 if sus else 2), base + 4]
        if seventh:
            degrees.append(base + 6)
        return degrees


def parse_melody(text):
    """'1:1 3:0.5 r:0.5 | 5:2' -> [(degree or None, beats)]."""
    notes = []
    for token in text.replace("|", " ").split():
        degree, _, beats = token.partition(":")
        notes.append((None if degree == "r" else int(degree), float(beats or 1)))
    return notes


# --- Accompaniment styles: how a part plays one bar of a chord ----------------

def style_pad(song, ch, key, chord, bar, octave, vel, beats):
    for d in chord[:3]:
        song.note(ch, bar, beats, key.pitch(d, octave), vel)


def style_pulse(song, ch, key, chord, bar, octave, vel, beats):
    for b in range(int(beats)):
        for d in chord[:3]:
            song.note(ch, bar + b, 0.9, key.pitch(d, octave), vel if b % 2 == 0 else vel - 10)


def style_offbeat(song, ch, key, chord, bar, octave, vel, beats):
    for b in range(int(beats)):
        for d in chord[:3]:
            song.note(ch, bar + b + 0.5, 0.4, key.pitch(d, octave), vel)


def style_arp(song, ch, key, chord, bar, octave, vel, beats):
    tones = [chord[0], chord[1], chord[2], chord[0] + 7, chord[2], chord[1], chord[0] + 7, chord[2]]
    for i in range(int(beats * 2)):
        song.note(ch, bar + i * 0.5, 0.55, key.pitch(tones[i % 8], octave), vel - (0 if i % 2 == 0 else 12))


def style_arp16(song, ch, key, chord, bar, octave, vel, beats):
    tones = [chord[0], chord[1], chord[2], chord[0] + 7]
    for i in range(int(beats * 4)):
        up = (i // 4) % 2 == 0
        tone = tones[i % 4] if up else tones[3 - i % 4]
        song.note(ch, bar + i * 0.25, 0.3, key.pitch(tone, octave), vel - (0 if i % 4 == 0 else 14))


def style_strum(song, ch, key, chord, bar, octave, vel, beats):
    voicing = [chord[0] - 7, chord[2] - 7, chord[0], chord[1], chord[2], chord[0] + 7]
    for hit, length, strength in ((0, 1.5, 0), (1.5, 1.0, -14), (2.5, 0.5, -8), (3, 1.0, -12)):
        if hit >= beats:
            continue
        for i, d in enumerate(voicing):
            song.note(ch, bar + hit + i * 0.02, length, key.pitch(d, octave), vel + strength)


def style_root(song, ch, key, chord, bar, octave, vel, beats):
    song.note(ch, bar, beats, key.pitch(chord[0], octave), vel)


def style_root4(song, ch, key, chord, bar, octave, vel, beats):
    for b in range(int(beats)):
        song.note(ch, bar + b, 0.85, key.pitch(chord[0], octave), vel if b % 2 == 0 else vel - 8)


def style_octave8(song, ch, key, chord, bar, octave, vel, beats):
    for i in range(int(beats * 2)):
        song.note(ch, bar + i * 0.5, 0.4, key.pitch(chord[0], octave + (i % 2)), vel - 6 * (i % 2))


def style_walk(song, ch, key, chord, bar, octave, vel, beats):
    line = [chord[0], chord[2], chord[0] + 7, chord[2]]
    for b in range(int(beats)):
        song.note(ch, bar + b, 0.9, key.pitch(line[b % 4], octave), vel)


def style_bounce(song, ch, key, chord, bar, octave, vel, beats):
    for hit, tone, length in ((0, 0, 0.75), (0.75, 0, 0.25), (1.5, 2, 0.5), (2, 0, 0.75), (2.75, 7, 0.25), (3.5, 2, 0.5)):
        if hit < beats:
            song.note(ch, bar + hit, length, key.pitch(chord[0] + tone, octave), vel)


STYLES = {"pad": style_pad, "pulse": style_pulse, "offbeat": style_offbeat, "arp": style_arp,
          "arp16": style_arp16, "strum": style_strum, "root": style_root, "root4": style_root4,
          "octave8": style_octave8, "walk": style_walk, "bounce": style_bounce}


def play_drums(song, groove, bar, beats_per_bar, accent_crash):
    steps_per_beat = 4
    for name, pattern in groove.items():
        pattern = pattern.replace(" ", "")
        for i, mark in enumerate(pattern):
            vel = DRUM_VELOCITY.get(mark, 0)
            beat = i / steps_per_beat
            if vel and beat < beats_per_bar:
                song.note(9, bar + beat, 0.2, DRUMS[name], vel)
    if accent_crash:
        song.note(9, bar, 1.0, DRUMS["crash"], 92)


def play_melody(song, ch, key, notes, start, total_beats, octave, vel, shift):
    t, i = 0.0, 0
    while t < total_beats - 1e-6 and notes:
        degree, beats = notes[i % len(notes)]
        beats = min(beats, total_beats - t)
        if degree is not None:
            accent = 8 if abs((start + t) % 4) < 1e-6 else 0
            song.note(ch, start + t, beats * 0.95, key.pitch(degree + shift, octave), vel + accent)
        t += beats
        i += 1


def build(track):
    song = Song(track["tempo"], track.get("seed", 1))
    key = Key(track["key"], track.get("mode", "major"))
    parts = track["parts"]
    for name, part in parts.items():
        channel = 9 if name == "drums" else part["channel"]
        song.program(channel, part.get("program", 0), part.get("volume", 100), part.get("pan", 64),
                     part.get("reverb", 60), part.get("chorus", 20))
    beats_per_bar = 4
    sections = {s["name"]: s for s in track["sections"]}
    order = list(track["form"])
    if track.get("loop"):
        order = order * 3  # see the module's comment: one period is cut from the middle
    melodies = {k: parse_melody(v) for k, v in track.get("melodies", {}).items()}
    grooves = track.get("grooves", {})
    bar_beat = 0.0
    for index, name in enumerate(order):
        section = sections[name]
        chords = section["chords"].split()
        bars = len(chords)
        for role, voice in section.get("play", {}).items():
            part = parts[role.split("#")[0]]
            ch = part["channel"]
            octave = voice.get("octave", part.get("octave", 4))
            vel = voice.get("velocity", part.get("velocity", 80))
            if "style" in voice:
                for b, numeral in enumerate(chords):
                    STYLES[voice["style"]](song, ch, key, key.chord(numeral), bar_beat + b * beats_per_bar,
                                          octave, vel, beats_per_bar)
            if "melody" in voice:
                play_melody(song, ch, key, melodies[voice["melody"]], bar_beat + voice.get("delay", 0),
                            bars * beats_per_bar - voice.get("delay", 0), octave, vel, voice.get("shift", 0))
        if "groove" in section:
            groove = grooves[section["groove"]]
            fill = grooves.get(section.get("fill", ""), None)
            for b in range(bars):
                use = fill if fill is not None and b == bars - 1 else groove
                play_drums(song, use, bar_beat + b * beats_per_bar, beats_per_bar,
                           b == 0 and section.get("crash", False) and not (track.get("loop") and index == 0))
        bar_beat += bars * beats_per_bar
    tail = 0 if track.get("loop") else 4 * beats_per_bar
    return song, bar_beat + tail


def main():
    voice = json.loads(Path(sys.argv[1]).read_text())
    out_dir = Path(sys.argv[2])
    out_dir.mkdir(parents=True, exist_ok=True)
    for track in voice["tracks"]:
        song, end = build(track)
        song.write(out_dir / (track["name"] + ".mid"), end)
        period = sum(len(next(s for s in track["sections"] if s["name"] == n)["chords"].split())
                     for n in track["form"]) * 4 * 60.0 / track["tempo"]
        print(f"{track['name']}: {period:.2f} s per {'loop' if track.get('loop') else 'play'}")


if __name__ == "__main__":
    main()
