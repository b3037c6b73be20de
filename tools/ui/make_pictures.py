#!/usr/bin/env python3
"""Writes the UI's small pictures under assets/ui/Pictures/ (PNG, made here so
no image tool is needed): SnowPattern, a tile of soft snowflake dots on the
sky colour that the start screen scrolls endlessly. Run from anywhere; the
output is committed."""
import math
import pathlib
import random
import struct
import zlib

SIZE = 256
SKY = (0x1F, 0x7F, 0xE0)
SNOW = (0xF7, 0xFA, 0xFD)


def png(path, width, height, pixels):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + bytes(pixels[y * width * 4:(y + 1) * width * 4]) for y in range(height))
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    path.write_bytes(data)


def snow_pattern():
    rng = random.Random(7)
    flakes = [(rng.uniform(0, SIZE), rng.uniform(0, SIZE), rng.uniform(2.0, 6.5), rng.uniform(0.25, 0.7))
              for _ in range(46)]
    pixels = []
    for y in range(SIZE):
        for x in range(SIZE):
            cover = 0.0
            for fx, fy, r, a in flakes:
                # Wrapped distance, so the tile repeats without seams.
                dx = min(abs(x + 0.5 - fx), SIZE - abs(x + 0.5 - fx))
                dy = min(abs(y + 0.5 - fy), SIZE - abs(y + 0.5 - fy))
                d = math.hypot(dx, dy) - r
                cover = max(cover, a * min(1.0, max(0.0, 0.5 - d / 1.5)))
            c = [round(SKY[i] + (SNOW[i] - SKY[i]) * cover) for i in range(3)]
            pixels += c + [255]
    return pixels


out = pathlib.Path(__file__).resolve().parents[2] / "assets" / "ui" / "Pictures"
out.mkdir(parents=True, exist_ok=True)
png(out / "SnowPattern.png", SIZE, SIZE, snow_pattern())
print(out / "SnowPattern.png")
