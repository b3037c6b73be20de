#!/usr/bin/env python3
"""Turns FluidSynth's raw renders into the game's music WAVs, ready for oggenc.

  master.py music.json RENDER_DIR OUT_DIR

For a looping track the MIDI holds three periods; one period is cut from the
middle (so the reverb of the previous pass is already ringing at its start),
and its first 50 ms are cross-faded with what follows the cut, which makes the
last sample run straight into the first. Ride tracks lose the silence after
their last note and fade over their final second. Everything is brought to
-16 LUFS integrated with peaks held under -1.5 dBFS.
"""
import json
import sys
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from loudness import integrated_lufs, normalise, true_peak_db

TARGET_LUFS = -16.0


def read(path):
    rate, data = wavfile.read(path)
    if data.dtype == np.int16:
        data = data.astype(np.float64) / 32768
    else:
        data = data.astype(np.float64)
    return rate, data


def seamless_loop(data, rate, period_s):
    period = int(round(period_s * rate))
    fade = int(0.05 * rate)
    start, end = period, 2 * period
    loop = data[start:end].copy()
    follow = data[end:end + fade]
    # At i = 0 the loop is what follows its last sample; by `fade` it is itself.
    ramp = np.linspace(0, 1, fade)[:, None]
    loop[:fade] = follow * (1 - ramp) + loop[:fade] * ramp
    return loop


def finish_ride(data, rate):
    level = np.max(np.abs(data), axis=1)
    audible = np.nonzero(level > 10 ** (-60 / 20))[0]
    first, last = audible[0], audible[-1]
    data = data[first:last + 1]
    fade = min(len(data), rate)
    data[-fade:] *= np.linspace(1, 0, fade)[:, None] ** 2
    return data


def main():
    plan = json.loads(Path(sys.argv[1]).read_text())
    render_dir, out_dir = Path(sys.argv[2]), Path(sys.argv[3])
    out_dir.mkdir(parents=True, exist_ok=True)
    for track in plan["tracks"]:
        rate, data = read(render_dir / (track["name"] + ".wav"))
        sections = {s["name"]: s for s in track["sections"]}
        bars = sum(len(sections[n]["chords"].split()) for n in track["form"])
        period_s = bars * 4 * 60.0 / track["tempo"]
        data = seamless_loop(data, rate, period_s) if track.get("loop") else finish_ride(data, rate)
        data = normalise(data, rate, TARGET_LUFS)
        pcm = np.clip(np.round(data * 32767), -32768, 32767).astype(np.int16)
        wavfile.write(out_dir / (track["name"] + ".wav"), rate, pcm)
        print(f"{track['name']}: {len(data) / rate:.2f} s, {integrated_lufs(data, rate):.1f} LUFS, "
              f"peak {true_peak_db(data):.1f} dBFS")


if __name__ == "__main__":
    main()
