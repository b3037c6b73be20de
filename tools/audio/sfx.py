#!/usr/bin/env python3
"""The game's sound effects, made from oscillators, noise, envelopes and
filters. Every sound is seeded, so a run writes the same files.

  sfx.py OUT_DIR    (writes OUT_DIR/<Name>.wav, 44.1 kHz stereo 16-bit)

One-shots are named after the SfxId members the game plays them by; all but
the applause and the wind are mono. Loops
are built twice as long as needed and folded into one period (see
fold_loop), so the last sample leads into the first without a
click. Levels: one-shots at -18 to -22 LUFS, a few dB under the music's -16
at equal volume, so that a big trick's three sounds at once (applause,
GoodTrick1, GoodTrick3) stay under full scale; loops at about -20 LUFS, and
the game turns them down further itself.
"""
import math
import sys
from pathlib import Path

import numpy as np
from scipy import signal
from scipy.io import wavfile

from loudness import integrated_lufs, limit, true_peak_db

RATE = 44100


def t_axis(seconds):
    return np.arange(int(seconds * RATE)) / RATE


def env_ad(n, attack, decay_rate):
    """Linear attack (seconds), then exponential decay (per second)."""
    t = np.arange(n) / RATE
    a = np.clip(t / max(attack, 1e-4), 0, 1)
    return a * np.exp(-decay_rate * np.maximum(t - attack, 0))


def bandpass(x, lo, hi, order=2):
    sos = signal.butter(order, [lo, hi], btype="bandpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, x, axis=0)


def lowpass(x, hz, order=2):
    sos = signal.butter(order, hz, btype="lowpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, x, axis=0)


def highpass(x, hz, order=2):
    sos = signal.butter(order, hz, btype="highpass", fs=RATE, output="sos")
    return signal.sosfilt(sos, x, axis=0)


def bell(freq, seconds, decay=6.0, brightness=1.0):
    """A small FM bell: a glassy chime with an inharmonic shimmer that fades first."""
    t = t_axis(seconds)
    index = brightness * 2.2 * np.exp(-t * decay * 1.6)
    tone = np.sin(2 * np.pi * freq * t + index * np.sin(2 * np.pi * freq * 3.5 * t))
    tone += 0.25 * np.sin(2 * np.pi * freq * 2.0 * t) * np.exp(-t * decay * 1.3)
    return tone * env_ad(len(t), 0.002, decay)


def place(out, sound, at_s, gain=1.0):
    start = int(at_s * RATE)
    end = min(len(out), start + len(sound))
    out[start:end] += gain * sound[: end - start]


def stereo(mono, spread=0.0, rng=None):
    """Mono to stereo; a touch of decorrelated delay widens it without phasing."""
    if spread <= 0:
        return np.stack([mono, mono], axis=1)
    delay = int(spread * RATE)
    right = np.concatenate([np.zeros(delay), mono[: len(mono) - delay]])
    return np.stack([mono, 0.85 * mono + 0.15 * right], axis=1)


def note_hz(midi):
    return 440.0 * 2 ** ((midi - 69) / 12)


# --- One-shots ---------------------------------------------------------------

def click(rng):
    # A soft woody tick with a high glint: short enough to follow a finger.
    t = t_axis(0.06)
    body = np.sin(2 * np.pi * 1250 * t) * env_ad(len(t), 0.0005, 90)
    glint = np.sin(2 * np.pi * 3900 * t) * env_ad(len(t), 0.0003, 160)
    noise = highpass(rng.standard_normal(len(t)), 2500) * env_ad(len(t), 0.0002, 400) * 0.3
    return stereo(body + 0.35 * glint + noise)


def air_spin(rng):
    # A whoosh: noise through a band that sweeps up and back down.
    seconds = 0.42
    n = int(seconds * RATE)
    noise = rng.standard_normal(n)
    out = np.zeros(n)
    frames = 48
    hop = n // frames
    for i in range(frames):
        phase = i / frames
        centre = 500 + 2600 * math.sin(math.pi * phase) ** 1.5
        seg = bandpass(noise, centre / 1.6, min(centre * 1.6, 20000), order=1)
        window = np.zeros(n)
        lo, hi = max(0, i * hop - hop), min(n, i * hop + 2 * hop)
        window[lo:hi] = np.hanning(hi - lo)
        out += seg * window
    shape = np.sin(np.pi * np.linspace(0, 1, n)) ** 1.2
    return stereo(out * shape, spread=0.004)


def applause(rng):
    # A small crowd: a few hundred single claps, each a bright noise burst,
    # thickening quickly and thinning out, over a soft cheering wash.
    seconds = 2.6
    n = int(seconds * RATE)
    left, right = np.zeros(n), np.zeros(n)
    for _ in range(420):
        at = rng.uniform(0, 1) ** 1.6 * 2.1
        length = int(rng.uniform(0.008, 0.02) * RATE)
        burst = rng.standard_normal(length) * env_ad(length, 0.0005, rng.uniform(180, 320))
        centre = rng.uniform(1000, 2600)
        burst = bandpass(burst, centre * 0.6, min(centre * 2.2, 18000), order=1)
        pan = rng.uniform(0.15, 0.85)
        gain = rng.uniform(0.4, 1.0) * (1.0 - at / 2.6)
        place(left, burst * (1 - pan), at, gain)
        place(right, burst * pan, at, gain)
    wash = bandpass(rng.standard_normal(n), 600, 3000) * 0.06
    wash *= np.interp(np.arange(n) / RATE, [0, 0.2, 1.4, 2.6], [0, 1, 0.7, 0])
    out = np.stack([left + wash, right + wash], axis=1)
    fade = int(0.3 * RATE)
    out[-fade:] *= np.linspace(1, 0, fade)[:, None]
    return out


def arpeggio(notes, step, tail, decay, brightness, rng, sparkle=0):
    seconds = step * len(notes) + tail
    out = np.zeros(int(seconds * RATE))
    for i, midi in enumerate(notes):
        place(out, bell(note_hz(midi), seconds - i * step, decay, brightness), i * step, 0.8 ** (len(notes) - 1 - i))
    for _ in range(sparkle):
        at = rng.uniform(step, seconds - 0.3)
        place(out, bell(note_hz(rng.choice([91, 93, 96, 98])), 0.3, 14, 0.4), at, 0.12)
    return stereo(out, spread=0.006)


def good_trick_1(rng):
    return arpeggio([72, 76, 79], 0.07, 0.55, 5.5, 0.9, rng)


def good_trick_2(rng):
    return arpeggio([74, 77, 81, 86], 0.065, 0.65, 5.0, 1.0, rng, sparkle=3)


def good_trick_3(rng):
    # The big one: a run up two octaves and a bright chord that blooms. It
    # often sounds together with GoodTrick1 (C E G from C5), so it starts a
    # third higher and a beat of 35 ms later: a harmony, not a doubling that
    # would add up in phase.
    notes = [76, 79, 84, 88, 91]
    out = np.concatenate([np.zeros((int(0.035 * RATE), 2)), arpeggio(notes, 0.06, 1.1, 3.2, 1.1, rng, sparkle=6)])
    chord = np.zeros(len(out))
    for midi in (84, 88, 91, 96):
        place(chord, bell(note_hz(midi), len(out) / RATE - 0.3, 2.5, 0.7), 0.3, 0.35)
    return out + stereo(chord, spread=0.009)


def failed_trick(rng):
    # A soft "bwow": two falling notes of a mellow square with a pitch droop.
    t = t_axis(0.62)
    first = t < 0.22
    freq = np.where(first, note_hz(79), note_hz(74)) * (1 - 0.12 * np.clip((t - 0.3) / 0.3, 0, 1))
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    tone = np.tanh(2.5 * np.sin(phase)) * 0.6 + 0.4 * np.sin(phase)
    tone = lowpass(tone, 3200)
    amp = np.where(first, env_ad(len(t), 0.01, 6), 0) + np.where(~first, np.roll(env_ad(len(t), 0.01, 4.5), int(0.22 * RATE)), 0)
    return stereo(tone * amp)


def coin(notes, rng, shimmer=False):
    step = 0.075
    seconds = step * len(notes) + 0.35
    out = np.zeros(int(seconds * RATE))
    for i, midi in enumerate(notes):
        t = t_axis(seconds - i * step)
        f = note_hz(midi)
        # Square-ish ping, like a coin in an old arcade, rounded by a low-pass.
        tone = np.tanh(3 * np.sin(2 * np.pi * f * t)) * 0.5 + np.sin(2 * np.pi * 2 * f * t) * 0.2
        place(out, lowpass(tone, 6000) * env_ad(len(t), 0.001, 9), i * step)
    if shimmer:
        place(out, bell(note_hz(100), 0.3, 12, 0.5), step * len(notes), 0.25)
    return stereo(out, spread=0.003)


def coin_1(rng):
    return coin([83, 88], rng)


def coin_2(rng):
    return coin([86, 91], rng)


def coin_3(rng):
    return coin([84, 88, 91, 96], rng, shimmer=True)


# --- Loops ---------------------------------------------------------------------

def fold_loop(data, n, fade):
    """data holds 2n samples of a steady process; returns n seamless samples.

    The loop plays data[n:2n]. Its end is cross-faded (equal power, as the
    sources are noise) into the samples just before its start, so that its
    last sample *is* data[n-1], whose natural successor is data[n], the
    loop's first sample: the wrap is as continuous as the sound itself.
    """
    loop = data[n:2 * n].copy()
    before = data[n - fade:n]
    ramp = np.sqrt(np.linspace(0, 1, fade))[:, None]
    keep = np.sqrt(1 - np.linspace(0, 1, fade))[:, None]
    loop[-fade:] = loop[-fade:] * keep + before * ramp
    return loop


def wind(n, rng):
    # Brown-ish noise through a band that drifts slowly, with gusts; all
    # modulation periods divide the loop so that both halves match in shape.
    t = np.arange(n) / RATE
    noise = lowpass(rng.standard_normal((n, 2)), 900, order=1)
    gust = 0.6 + 0.25 * np.sin(2 * np.pi * t / 4.0) + 0.15 * np.sin(2 * np.pi * t / 2.0 + 1.0)
    howl = bandpass(rng.standard_normal((n, 2)), 350, 700, order=2) * (0.3 + 0.3 * np.sin(2 * np.pi * t / 4.0))[:, None]
    return (noise * 3 + howl * 2) * gust[:, None]


def snow_slide(n, rng):
    # Packed snow under a board: a steady low hiss with crunchy grains.
    hiss = bandpass(rng.standard_normal((n, 2)), 400, 3500, order=2)
    grains = (rng.random((n, 2)) < 0.004) * rng.standard_normal((n, 2))
    crunch = bandpass(grains, 900, 5000, order=2) * 8
    rumble = lowpass(rng.standard_normal((n, 2)), 180, order=2) * 1.5
    return hiss + crunch + rumble


def brake_spray(n, rng):
    # The board edging: a brighter, rougher hiss that sprays in bursts.
    t = np.arange(n) / RATE
    hiss = bandpass(rng.standard_normal((n, 2)), 1500, 9000, order=2)
    rough = 0.65 + 0.35 * np.abs(np.sin(2 * np.pi * 7.0 * t))
    grains = bandpass((rng.random((n, 2)) < 0.01) * rng.standard_normal((n, 2)), 2000, 8000) * 5
    return (hiss * rough[:, None]) + grains + bandpass(rng.standard_normal((n, 2)), 300, 1200) * 0.5


def rail_grind(n, rng):
    # Metal under the board: noise ringing in a few inharmonic resonances,
    # with a scraping rasp on top.
    excite = rng.standard_normal((n, 2))
    out = np.zeros((n, 2))
    for f, q, g in ((620, 40, 1.0), (1470, 50, 0.7), (2390, 60, 0.5), (3810, 70, 0.3), (5230, 80, 0.2)):
        b, a = signal.iirpeak(f, q, fs=RATE)
        out += g * signal.lfilter(b, a, excite, axis=0)
    rasp = bandpass(rng.standard_normal((n, 2)), 2500, 9000) * 0.3
    t = np.arange(n) / RATE
    wobble = 0.8 + 0.2 * np.sin(2 * np.pi * 11 * t)
    return (out * 1.5 + rasp) * wobble[:, None]


def wing_flaps(n, rng):
    # Little wings: a soft "fwup" of low-passed noise, about seven a second.
    out = np.zeros((n, 2))
    period = RATE // 7
    length = int(0.09 * RATE)
    for start in range(0, n - length, period):
        burst = lowpass(rng.standard_normal(length), rng.uniform(700, 1000), order=2)
        shape = np.sin(np.pi * np.linspace(0, 1, length)) ** 2
        gain = rng.uniform(0.8, 1.0)
        out[start:start + length, 0] += burst * shape * gain
        out[start:start + length, 1] += burst * shape * gain * 0.9
    return out


ONE_SHOTS = {
    "Click": (click, -20.0),
    "AirSpin": (air_spin, -20.0),
    "GoodTrickFansApplause": (applause, -22.0),
    "GoodTrick1": (good_trick_1, -19.0),
    "GoodTrick2": (good_trick_2, -19.0),
    "GoodTrick3": (good_trick_3, -18.0),
    "FailedTrick1": (failed_trick, -19.0),
    "Coin1": (coin_1, -19.0),
    "Coin2": (coin_2, -19.0),
    "Coin3": (coin_3, -18.0),
}
LOOPS = {
    "Wind": (wind, 4.0, -20.0),
    "SnowSlide": (snow_slide, 3.0, -20.0),
    "BrakeSpray": (brake_spray, 2.0, -20.0),
    "RailGrind": (rail_grind, 2.0, -21.0),
    "WingFlaps": (wing_flaps, 2.0, -21.0),
}


# One-shots keep 6 dB of headroom: several start together (a big trick plays
# three), and a lone clap of the applause would otherwise take the sum over.
ONE_SHOT_CEILING_DB = -6.0
LOOP_CEILING_DB = -1.5


def level(data, target, loop):
    """Gain to the target loudness; peaks held under the ceiling (limited if needed)."""
    data = data * 10 ** ((target - integrated_lufs(data, RATE)) / 20)
    if loop:
        if true_peak_db(data) > LOOP_CEILING_DB:
            data = data * 10 ** ((LOOP_CEILING_DB - true_peak_db(data)) / 20)  # a limiter would pump across the seam
    elif true_peak_db(data) > ONE_SHOT_CEILING_DB:
        data = limit(data, RATE, ONE_SHOT_CEILING_DB - 0.5)
    return data


# Only these keep two channels: a crowd and the wind sound wider than a
# point. The rest are mono, which halves their decoding at start-up (the
# mixer plays mono on both sides).
STEREO = {"GoodTrickFansApplause", "Wind"}


def as_played(name, data):
    """Mono sounds folded down, still as two equal channels: the mixer plays
    them so, and their level is set as heard."""
    if name in STEREO:
        return data
    mono = data.mean(axis=1)
    return np.stack([mono, mono], axis=1)


def write(path, data):
    if path.stem not in STEREO:
        data = data[:, 0]
    pcm = np.clip(np.round(data * 32767), -32768, 32767).astype(np.int16)
    wavfile.write(path, RATE, pcm)


def main():
    out_dir = Path(sys.argv[1])
    out_dir.mkdir(parents=True, exist_ok=True)
    for seed, (name, (make, target)) in enumerate(ONE_SHOTS.items()):
        rng = np.random.default_rng(1000 + seed)
        data = as_played(name, make(rng))
        fade = min(len(data) // 4, int(0.01 * RATE))
        data[-fade:] *= np.linspace(1, 0, fade)[:, None]
        data = level(data, target, False)
        write(out_dir / f"{name}.wav", data)
        print(f"{name}: {len(data) / RATE:.2f} s, {integrated_lufs(data, RATE):.1f} LUFS, peak {true_peak_db(data):.1f}")
    for seed, (name, (make, seconds, target)) in enumerate(LOOPS.items()):
        rng = np.random.default_rng(2000 + seed)
        n = int(seconds * RATE)
        data = fold_loop(as_played(name, make(2 * n, rng)), n, int(0.2 * RATE))
        data = level(data, target, True)
        write(out_dir / f"{name}.wav", data)
        print(f"{name}: {len(data) / RATE:.2f} s loop, {integrated_lufs(data, RATE):.1f} LUFS, peak {true_peak_db(data):.1f}")


if __name__ == "__main__":
    main()
