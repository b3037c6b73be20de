#!/usr/bin/env python3
"""Prints the level table of assets/audio/README.md for the given sound files.

  measure.py FILE...

Peak and RMS come from SoX's `stats` on the decoded file (what the game
plays), loudness from loudness.py (BS.1770 integrated, LUFS; mono files as played, on both sides).
"""
import subprocess
import sys
import tempfile
from pathlib import Path

import numpy as np
from scipy.io import wavfile

from loudness import integrated_lufs


def sox_stats(path):
    text = subprocess.run(["sox", str(path), "-n", "stats"], capture_output=True, text=True).stderr
    values = {}
    for line in text.splitlines():
        parts = line.split()
        if line.startswith("Pk lev dB"):
            values["peak"] = float(parts[3])
        elif line.startswith("RMS lev dB"):
            values["rms"] = float(parts[3])
        elif line.startswith("Length s"):
            values["length"] = float(parts[2])
    return values


def main():
    print("| File | Length s | Peak dBFS | RMS dBFS | Loudness LUFS | Size KB |")
    print("|---|---:|---:|---:|---:|---:|")
    for name in sys.argv[1:]:
        path = Path(name)
        stats = sox_stats(path)
        with tempfile.TemporaryDirectory() as tmp:
            wav = Path(tmp) / "decoded.wav"
            subprocess.run(["sox", str(path), "-b", "16", str(wav)], check=True)
            rate, data = wavfile.read(wav)
        samples = data.astype(np.float64) / 32768
        # A mono file is heard on both sides; measure it as played.
        lufs = integrated_lufs(samples if samples.ndim == 2 else np.stack([samples, samples], axis=1), rate)
        size = path.stat().st_size / 1024
        print(f"| {path.parent.name}/{path.name} | {stats['length']:.2f} | {stats['peak']:.1f} | {stats['rms']:.1f} "
              f"| {lufs:.1f} | {size:.0f} |")


if __name__ == "__main__":
    main()
