"""Loudness and level helpers shared by master.py and sfx.py.

Integrated loudness follows ITU-R BS.1770-4 / EBU R128: K-weighting (a high
shelf and a high-pass, designed for the file's rate), mean square over 400 ms
blocks with 75 % overlap, an absolute gate at -70 LUFS and a relative gate
10 LU below the ungated mean. Peaks are sample peaks after 4x oversampling,
close enough to true peak to keep the encoder away from clipping.
"""
import math

import numpy as np
from scipy import signal


def k_weighting(rate):
    """The two biquads of BS.1770 as (b, a) pairs for any sample rate."""
    # Stage 1: high shelf, +4 dB above ~1.5 kHz.
    f0, gain_db, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain_db / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf_b = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    shelf_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    # Stage 2: high-pass at ~38 Hz.
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    hp_b = [1, -2, 1]
    hp_a = [1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return (shelf_b, shelf_a), (hp_b, hp_a)


def integrated_lufs(samples, rate):
    """Integrated loudness of float samples shaped (frames, channels)."""
    (b1, a1), (b2, a2) = k_weighting(rate)
    weighted = signal.lfilter(b2, a2, signal.lfilter(b1, a1, samples, axis=0), axis=0)
    block, hop = int(0.4 * rate), int(0.1 * rate)
    if len(weighted) < block:
        block = hop = len(weighted)
    squares = weighted ** 2
    cumulative = np.concatenate([np.zeros((1, squares.shape[1])), np.cumsum(squares, axis=0)])
    starts = np.arange(0, len(weighted) - block + 1, hop)
    means = (cumulative[starts + block] - cumulative[starts]) / block  # per channel
    power = means.sum(axis=1)
    with np.errstate(divide="ignore"):
        loudness = -0.691 + 10 * np.log10(power)
    gated = power[loudness > -70]
    if len(gated) == 0:
        return -math.inf
    relative = -0.691 + 10 * math.log10(gated.mean()) - 10
    final = power[(loudness > -70) & (loudness > relative)]
    return -0.691 + 10 * math.log10(final.mean())


def true_peak_db(samples):
    """Peak in dBFS after 4x oversampling."""
    up = signal.resample_poly(samples, 4, 1, axis=0)
    peak = float(np.max(np.abs(up)))
    return 20 * math.log10(peak) if peak > 0 else -math.inf


def limit(samples, rate, ceiling_db=-1.5, release_s=0.08):
    """A look-ahead peak limiter: gain falls before a peak and recovers slowly."""
    ceiling = 10 ** (ceiling_db / 20)
    level = np.max(np.abs(samples), axis=1)
    wanted = np.minimum(1.0, ceiling / np.maximum(level, 1e-9))
    look = max(1, int(0.005 * rate))
    # The smallest gain needed within the look-ahead window, applied early.
    padded = np.concatenate([wanted, np.ones(look)])
    window = np.lib.stride_tricks.sliding_window_view(padded, look + 1)
    needed = window.min(axis=1)[: len(wanted)]
    # Release: a one-pole rise towards 1, never above what is needed.
    coeff = math.exp(-1.0 / (release_s * rate))
    gain = np.empty_like(needed)
    g = 1.0
    for i, n in enumerate(needed):
        g = n if n < g else n + (g - n) * coeff
        gain[i] = g
    return samples * gain[:, None]


def normalise(samples, rate, target_lufs, ceiling_db=-1.5):
    """Gain to the target loudness, then the limiter for any peaks above the ceiling."""
    gain_db = target_lufs - integrated_lufs(samples, rate)
    out = samples * 10 ** (gain_db / 20)
    if true_peak_db(out) > ceiling_db:
        out = limit(out, rate, ceiling_db - 0.5)
    return out
