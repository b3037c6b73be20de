#!/usr/bin/env python3
"""Writes an input script that rides a course from its start to its finish.

    tools/levels/autopilot.py LEVEL [--game BUILD/bin/glacemut] [--out FILE]

It rides the course headless with the game itself, holding W, and follows the
trace: wherever the rider drifts from the centre line or points away from it,
it adds a short steering press (A or D) a little earlier and rides again,
until the trace reaches "finishLevel". The script it writes is an ordinary
input script (--input-script), used by the tests and benchmarks that ride the
shipped levels. Deterministic: the game's headless runs are.
"""
import argparse, json, math, os, subprocess, sys, tempfile

FPS = 60


def centre_line(course):
    pts = [p["position"] for p in course["slope"]["points"]]
    return pts


def nearest(pts, pos):
    """Distance along, signed offset (right positive) and heading of the centre line at the point nearest pos."""
    best = None
    along = 0.0
    for i in range(len(pts) - 1):
        a, b = pts[i], pts[i + 1]
        ax, az, bx, bz = a[0], a[2], b[0], b[2]
        dx, dz = bx - ax, bz - az
        seg = math.hypot(dx, dz)
        t = max(0.0, min(1.0, ((pos[0] - ax) * dx + (pos[2] - az) * dz) / (seg * seg)))
        px, pz = ax + dx * t, az + dz * t
        dist = math.hypot(pos[0] - px, pos[2] - pz)
        # right of heading (dx, dz) in a left-handed frame (X right, Z forward): (dz, -dx)
        rx, rz = dz / seg, -dx / seg
        offset = (pos[0] - px) * rx + (pos[2] - pz) * rz
        if best is None or dist < best[0]:
            best = (dist, along + seg * t, offset, math.atan2(dx, dz))
        along += math.dist(a, b)
    return best[1], best[2], best[3]


# The tutorial course opens with its information panel, which holds the ride until Enter closes it.
TUTORIAL_CONTINUE_FRAME = 15


def script_json(presses, tutorial=False):
    events = [{"frame": 1, "type": "keyDown", "key": "W"}]
    if tutorial:
        events += [{"frame": TUTORIAL_CONTINUE_FRAME, "type": "keyDown", "key": "Return"},
                   {"frame": TUTORIAL_CONTINUE_FRAME + 2, "type": "keyUp", "key": "Return"}]
        presses = [(start + TUTORIAL_CONTINUE_FRAME, key, frames) for start, key, frames in presses]
    for start, key, frames in sorted(presses):
        events.append({"frame": start, "type": "keyDown", "key": key})
        events.append({"frame": start + frames, "type": "keyUp", "key": key})
    events.sort(key=lambda e: e["frame"])
    return {"screen": {"width": 1280, "height": 720}, "events": events}


def ride(game, level, presses, seconds, work, tutorial=False):
    script = os.path.join(work, "script.json")
    trace = os.path.join(work, "trace.jsonl")
    with open(script, "w") as f:
        json.dump(script_json(presses, tutorial), f)
    subprocess.run([game, "--headless", "--scene", level, "--seconds", str(seconds), "--input-script", script,
                    "--trace", trace, "--data-dir", os.path.join(work, "data"), "--log-level", "error"],
                   check=True, stdout=subprocess.DEVNULL)
    steps, events = [], []
    with open(trace) as f:
        for line in f:
            d = json.loads(line)
            (events if "event" in d else steps).append(d)
    return steps, events


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("level")
    parser.add_argument("--game", default="build/release/bin/glacemut")
    parser.add_argument("--out")
    parser.add_argument("--seconds", type=float, default=180)
    args = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    course = json.load(open(os.path.join(root, "assets", "levels", args.level + ".json")))
    pts = centre_line(course)
    tutorial = course.get("tutorial", False)
    presses = []
    with tempfile.TemporaryDirectory() as work:
        for attempt in range(400):
            steps, events = ride(args.game, args.level, presses, args.seconds, work, tutorial)
            if any(e["event"] == "finishLevel" for e in events):
                out = args.out or os.path.join(root, "tests", "levels", args.level + ".ride.json")
                os.makedirs(os.path.dirname(out), exist_ok=True)
                with open(out, "w") as f:
                    json.dump(script_json(presses, tutorial), f, indent=1)
                finish = next(e for e in events if e["event"] == "finishLevel")
                print(f"{args.level}: finish at {finish['t']:.1f} s after {attempt + 1} rides, {len(presses)} presses -> {out}")
                return 0
            crash = next((e["t"] for e in events if e["event"] in ("crash",)), None)
            # The first moment the rider needs a correction.
            fix = None
            for s in steps:
                if s["t"] < 1.0 or s.get("state") not in ("Moving", "Stopped", "TurnBack") and s["grounded"] is False:
                    continue
                along, offset, heading = nearest(pts, s["pos"])
                vx, vz = s["vel"][0], s["vel"][2]
                if math.hypot(vx, vz) < 1.0:
                    continue
                error = math.degrees(math.atan2(vx, vz) - heading)
                error = (error + 180) % 360 - 180
                # Aim back at the centre line: a heading error that grows with the offset.
                want = -max(-25.0, min(25.0, offset * 3.0))
                diff = error - want
                if abs(diff) > 8.0 or (crash is not None and s["t"] > crash - 1.5):
                    fix = (s["t"], "A" if diff > 0 else "D", diff)
                    break
            if fix is None:
                print(f"{args.level}: no correction found and no finish", file=sys.stderr)
                return 1
            t, key, diff = fix
            start = max(1, int((t - 0.25) * FPS))
            frames = max(3, min(30, int(abs(diff) / 90.0 * FPS)))
            # Never overlap a press already there.
            while any(p[0] <= start < p[0] + p[2] + 2 for p in presses):
                start += 1
            presses.append((start, key, frames))
    print(f"{args.level}: gave up after 400 rides", file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
