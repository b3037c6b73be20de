#!/usr/bin/env python3
"""Writes the trick course, assets/scenes/TestTricks.json: a 12 degree slope
(the ride's test slope pieces) with, top to bottom,

  coins of all three kinds on the ground,
  a small kicker with coins in the air over its landing,
  a big kicker,
  a trampoline,
  a straight and a curved rail side by side,
  a halfpipe section with lip triggers on both walls,
  the finish line,

and a spawner before each feature, named after it, so a test can start
where it needs to. The rider is the ride's template (prefabs/Rider).

Run from the repository root: python3 tools/courses/testtricks.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import testslope as ts  # noqa: E402

from testslope import GROUND, OBSTACLES, PICKUPS, SLOPE, box, mesh_object, on_slope, r, rail, spawner, strip, y

HALF = 14.0
LENGTH = ts.LENGTH
RUNOUT = ts.RUNOUT

# Where things are, in metres down the slope.
COINS_GROUND = 12.0
SMALL_KICKER = 40.0
BIG_KICKER = 100.0
TRAMPOLINE = 150.0
RAILS = 190.0
HALFPIPE = 250.0
HALFPIPE_LENGTH = 50.0
FINISH = 330.0

AIR_COINS = [(0.0, -6.25, 49.0), (0.0, -6.12, 51.0), (0.0, -6.22, 53.0)]

COIN_COLOURS = {"Apple": "#D93A2B", "Pumpkin": "#F08A1C", "Cheese": "#F5D33B"}


def coin(name, kind, position):
    return {"name": name, "tag": "Coin", "layer": PICKUPS, "parent": "course",
            "position": [r(v) for v in position], "rotation": [90, 0, 0],
            "components": [{"type": "MeshRenderer", "castShadows": True,
                            "mesh": {"shape": "Cylinder", "radius": 0.32, "height": 0.08, "segments": 16},
                            "material": {"colour": COIN_COLOURS[kind]}},
                           {"type": "SphereCollider", "radius": 0.55, "isTrigger": True},
                           {"type": "Coin", "CoinType": kind}]}


def halfpipe():
    flat, radius, deck = 8.0, 4.0, 1.5
    mesh = {"shape": "Halfpipe", "length": HALFPIPE_LENGTH, "flatWidth": flat, "radius": radius,
            "deckWidth": deck, "steps": 10}
    centre = HALFPIPE + HALFPIPE_LENGTH / 2
    pipe = mesh_object("Halfpipe", "Ground", GROUND, mesh, {"colour": [0.9, 0.95, 1.0, 1]},
                       position=on_slope(0, centre, 0.0), rotation=(SLOPE, 0, 0), shadows=True)
    lip_x = flat / 2 + radius
    lips = [box("Halfpipe Lip %s" % side, "HalfpipeWall", PICKUPS, on_slope(sign * (lip_x - 0.3), centre, radius + 0.3),
                (1.0, 1.2, HALFPIPE_LENGTH), rotation=(SLOPE, 0, 0), trigger=True, visible=False)
            for side, sign in (("L", -1), ("R", 1))]
    return [pipe] + lips


def scene():
    base = ts.scene()
    # Everything but the course itself: camera, light, sky, level, ride HUD.
    objects = [o for o in base["objects"] if o.get("parent") != "course" and o.get("id") != "course"]
    for o in objects:
        if o["name"] == "Level":
            o["components"][0]["location"] = {"ref": "course"}
    objects += [
        {"id": "course", "name": "TestTricks Course", "components": [{"type": "LocationController"}]},
        {"name": "Scoring", "components": [{"type": "ScoreManagerHost"}, {"type": "TrickMessageLabel"}]},
    ]
    course = [
        strip("Slope", 0.0, 2 * HALF),
        mesh_object("Small Kicker", "Ground", GROUND, {"shape": "Kicker", "size": [5, 0.9, 4], "steps": 8},
                    {"colour": [0.66, 0.8, 0.97, 1], "shading": "Flat"}, position=on_slope(0, SMALL_KICKER, -0.02),
                    rotation=(SLOPE, 0, 0), shadows=True),
        mesh_object("Big Kicker", "Ground", GROUND, {"shape": "Kicker", "size": [7, 3.0, 6], "steps": 10},
                    {"colour": [0.6, 0.76, 0.96, 1], "shading": "Flat"}, position=on_slope(0, BIG_KICKER, -0.02),
                    rotation=(SLOPE, 0, 0), shadows=True),
        box("Trampoline", "Trampoline", GROUND, on_slope(-8, TRAMPOLINE, 1.2), (5, 0.4, 5), colour="#40A0E0",
            bounciness=0.8),
        rail("RailStraight", -6.0, RAILS, [[0, 0.7, 0], [0, 0.7, 10], [0, 0.7, 20]]),
        rail("RailCurve", 6.0, RAILS, [[0, 0.7, 0], [1.0, 0.7, 8], [3.0, 0.7, 15], [6.0, 0.7, 20]]),
        box("Finish Line", "Finish", PICKUPS, on_slope(0, FINISH, 2.0), (2 * HALF + 20, 6, 1.0), trigger=True,
            colour="#E0303060"),
    ] + halfpipe()
    for side in (-1, 1):
        x = side * (HALF + 0.5)
        course.append(box("Edge Wall %s" % ("L" if side < 0 else "R"), "Wall", OBSTACLES,
                          on_slope(x, LENGTH / 2, 1.8), (1, 4, LENGTH * 1.03), rotation=(SLOPE, 0, 0),
                          colour="#8A8F99"))
    course.append(box("End Wall", "Wall", OBSTACLES, (0, y(LENGTH + RUNOUT) + 2.0, LENGTH + RUNOUT - 1),
                      (2 * HALF + 20, 5, 1), colour="#8A8F99"))
    for c in course:
        c.setdefault("parent", "course")
    coins = []
    for i, kind in enumerate(("Apple", "Pumpkin", "Cheese")):
        coins.append(coin("Ground %s" % kind, kind, on_slope(0, COINS_GROUND + 3 * i, 0.6)))
        # On the flight path of a rider leaving the small kicker at top speed.
        coins.append(coin("Air %s" % kind, kind, AIR_COINS[i]))
    spawners = [
        spawner("Start", 0.0, 4.0, starting=True),
        spawner("SmallKicker", 0.0, SMALL_KICKER - 14),
        spawner("BigKicker", 0.0, BIG_KICKER - 20),
        spawner("Trampoline", -8.0, TRAMPOLINE, lift=3.0),
        spawner("RailStraight", -3.7, RAILS - 12),
        spawner("RailCurve", 3.7, RAILS - 12),
        spawner("Halfpipe", 0.0, HALFPIPE - 6),
        spawner("Finish", 0.0, FINISH - 20),
    ]
    return {"objects": objects + course + coins + spawners}


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    ts.write(os.path.join(root, "assets/scenes/TestTricks.json"), scene())
