#!/usr/bin/env python3
"""Writes the ride's test course and the rider templates:

  assets/scenes/TestSlope.json     a 12 degree slope with banked edges, walls,
                                   a kicker, a straight and a curved rail, a
                                   killer volume, a trampoline, the finish
                                   line, spawners and a flat run-out
  assets/prefabs/Rider.json        the rider (body, colliders, body trigger,
                                   markers, the bird (Prefabs/Bird) as its
                                   visual child, board with anchors, trails
                                   and sparks)
  assets/prefabs/GroundTrail.json  the snow trail laid behind the board

Run from the repository root: python3 tools/courses/testslope.py
Positions are derived from the slope angle, so moving a feature is one number.
"""
import json
import math
import os

SLOPE = 12.0
TAN = math.tan(math.radians(SLOPE))
LENGTH = 360.0
RUNOUT = 120.0
HALF = 20.0  # half width of the riding strip
GROUND, OBSTACLES, RAILS, PLAYER, RAGDOLL, PICKUPS = 8, 9, 10, 11, 12, 13


def y(z):
    """Height of the slope surface at distance z (flat after the slope)."""
    if z <= LENGTH:
        return -z * TAN
    return -LENGTH * TAN - min(z - LENGTH, 20.0) * TAN * 0.25


def r(v):
    return round(v, 4)


SNOW = {"colour": [1, 1, 1, 1], "generated": {"pattern": "Noise", "width": 64, "height": 64,
                                              "first": [0.93, 0.96, 1.0, 1], "variation": 0.05, "cells": 8, "seed": 3}}


def mesh_object(name, tag, layer, mesh, material, position=(0, 0, 0), rotation=(0, 0, 0), friction=0.06,
                bounciness=0.0, static=True, shadows=False):
    return {"name": name, "tag": tag, "layer": layer, "position": [r(v) for v in position],
            "rotation": [r(v) for v in rotation],
            "components": [{"type": "MeshRenderer", "isStatic": static, "castShadows": shadows, "mesh": mesh,
                            "material": material},
                           {"type": "MeshCollider", "mesh": mesh, "friction": friction, "bounciness": bounciness}]}


def box(name, tag, layer, position, size, rotation=(0, 0, 0), colour="#8898B0", trigger=False, bounciness=0.0,
        visible=True, friction=0.3):
    components = []
    if visible:
        components.append({"type": "MeshRenderer", "isStatic": True, "castShadows": not trigger,
                           "mesh": {"shape": "Box", "size": [r(v) for v in size]},
                           "material": {"colour": colour, "blend": "Transparent"} if trigger else {"colour": colour}})
    components.append({"type": "BoxCollider", "size": [r(v) for v in size], "isTrigger": trigger,
                       "friction": friction, "bounciness": bounciness})
    return {"name": name, "tag": tag, "layer": layer, "position": [r(v) for v in position],
            "rotation": [r(v) for v in rotation], "components": components}


def on_slope(x, z, lift):
    return (x, y(z) + lift, z)


def spawner(name, x, z, starting=False, lift=0.05):
    return {"name": name, "parent": "course", "position": [r(v) for v in on_slope(x, z, lift)],
            "components": [{"type": "PlayerSpawner", "startingPoint": starting}]}


def strip_path(x, bank=0.0):
    zs = [-20.0, 0.0, LENGTH, LENGTH + 20.0, LENGTH + RUNOUT]
    return [{"position": [r(x), r(y(z) if z >= 0 else -z * TAN), r(z)], "width": 1.0, "bank": bank} for z in zs]


def strip(name, x, width, bank=0.0):
    path = strip_path(x, bank)
    for p in path:
        p["width"] = width
    mesh = {"shape": "TerrainStrip", "across": 8, "uvLength": 8, "path": path}
    return mesh_object(name, "Ground", GROUND, mesh, SNOW)


def rail(name, x, z, points):
    mesh = {"shape": "Tube", "radius": 0.09, "segments": 10, "path": [{"position": p} for p in points]}
    obj = mesh_object(name, "Rails", RAILS, mesh, {"colour": [0.85, 0.2, 0.15, 1]}, position=on_slope(x, z, 0.0),
                      rotation=(SLOPE, 0, 0), friction=0.02, shadows=True)
    obj["parent"] = "course"
    obj["components"].append({"type": "Rails", "path": points})
    return obj


MARGIN = 43.2   # 6 % of the 720-unit canvas height
STICK = 288.0   # the joystick area: full deflection is one area size from the centre
BUTTON = 144.0
GRAB = 108.0


def ui(name, parent, anchor, position, size, components, oid=None):
    o = {"name": name, "parent": parent,
         "components": [{"type": "RectTransform", "anchorMin": anchor, "anchorMax": anchor, "pivot": [0.5, 0.5],
                         "anchoredPosition": [r(position[0]), r(position[1])], "sizeDelta": [size, size]}] + components}
    if oid:
        o["id"] = oid
    return o


def button(name, action, anchor, position, size, colour, text):
    b = ui(name, "hud", anchor, position, size,
           [{"type": "Image", "sprite": "Circle", "colour": colour}, {"type": "RideButton", "action": action}],
           oid=name.lower().replace(" ", ""))
    label = {"name": name + " Label", "parent": b["id"],
             "components": [{"type": "RectTransform", "stretch": True},
                            {"type": "Label", "text": text, "size": int(size * 0.22), "align": "Center",
                             "verticalAlign": "Middle", "colour": [1, 1, 1, 0.95], "raycastTarget": False}]}
    return [b, label]


def hud():
    """The ride's touch controls, placed for thumbs in landscape on a 1280x720 canvas."""
    objects = [
        {"id": "hud", "name": "Ride HUD",
         "components": [{"type": "RectTransform", "stretch": True},
                        {"type": "Canvas", "referenceResolution": [1280, 720], "matchWidthOrHeight": 1},
                        {"type": "CanvasGroup"},
                        {"type": "RideInput", "touchControls": {"ref": "hud"}}, {"type": "BalancerUI"}]},
        ui("Joystick", "hud", [0, 0], (MARGIN + STICK / 2, MARGIN + STICK / 2), STICK,
           [{"type": "Image", "sprite": "Circle", "colour": [0.12, 0.18, 0.3, 0.35]},
            {"type": "JoystickUI", "_sticker": {"ref": "knob"}}], oid="joystick"),
        ui("Knob", "joystick", [0.5, 0.5], (0, 0), 112,
           [{"type": "Image", "sprite": "Circle", "colour": [1, 1, 1, 0.9], "raycastTarget": False,
             "shadowOffset": [0, -3], "shadowColour": [0, 0, 0, 0.3]}], oid="knob"),
    ]
    objects += button("Jump", "Jump", [1, 0], (-(MARGIN + BUTTON / 2), MARGIN + BUTTON / 2), BUTTON,
                      [0.16, 0.55, 0.95, 0.8], "JUMP")
    objects += button("Rail", "Rail", [1, 0], (-(MARGIN + BUTTON * 1.6), MARGIN + BUTTON * 1.5), BUTTON,
                      [0.9, 0.35, 0.2, 0.8], "RAIL")
    objects += button("Grab Left", "GrabLeft", [0, 0], (MARGIN * 2 + STICK + GRAB / 2, MARGIN + GRAB * 1.7), GRAB,
                      [0.3, 0.75, 0.4, 0.8], "GRAB 1")
    objects += button("Grab Right", "GrabRight", [0, 0], (MARGIN * 2 + STICK + GRAB / 2, MARGIN + GRAB / 2), GRAB,
                      [0.3, 0.75, 0.4, 0.8], "GRAB 2")
    return objects


def scene():
    objects = [
        {"id": "camera", "name": "Main Camera", "tag": "MainCamera", "position": [0, 4, -8], "rotation": [15, 0, 0],
         "components": [{"type": "Camera", "fieldOfView": 62, "nearClip": 0.3, "farClip": 600},
                        {"type": "CameraRig", "offsetIn": "TargetYaw", "offset": [0, 3.0, -7.0],
                         "positionSharpness": 5, "rotationSharpness": 9}]},
        {"name": "Sun", "rotation": [50, -30, 0],
         "components": [{"type": "DirectionalLight", "colour": [1, 0.95, 0.86], "intensity": 0.95,
                         "castShadows": True, "shadowStrength": 0.7, "shadowDistance": 40}]},
        {"name": "Atmosphere",
         "components": [{"type": "Atmosphere", "skyZenith": [0.24, 0.47, 0.82], "skyHorizon": [0.82, 0.89, 0.97],
                         "groundColour": [0.78, 0.82, 0.88], "ambientSky": [0.42, 0.5, 0.62],
                         "ambientGround": [0.32, 0.32, 0.36], "fog": True, "fogStart": 60, "fogEnd": 420}]},
        {"name": "Level", "components": [{"type": "Level", "playerPrefab": {"template": "prefabs/Rider"},
                                          "cameraRig": {"ref": "camera"}, "location": {"ref": "course"}}]},
    ] + hud() + [
        {"id": "course", "name": "TestSlope Course", "components": [{"type": "LocationController"}]},
    ]
    course = [
        strip("Slope", 0.0, 2 * HALF),
        strip("Left Bank", -HALF - 4.6, 10.0, 25.0),
        strip("Right Bank", HALF + 4.6, 10.0, -25.0),
        mesh_object("Kicker", "Ground", GROUND, {"shape": "Kicker", "size": [6, 1.4, 5], "steps": 8},
                    {"colour": [0.66, 0.8, 0.97, 1], "shading": "Flat"}, position=on_slope(0, 50, -0.02),
                    rotation=(SLOPE, 0, 0), shadows=True),
        rail("RailStraight", -9.0, 80.0, [[0, 0.7, 0], [0, 0.7, 10], [0, 0.7, 20]]),
        rail("RailCurve", 9.0, 80.0, [[0, 0.7, 0], [1.0, 0.7, 8], [3.0, 0.7, 15], [6.0, 0.7, 20]]),
        box("Wall Block", "Wall", OBSTACLES, on_slope(-14, 150, 1.0), (8, 3.5, 0.8), colour="#7A6E66"),
        box("Crevasse", "Killer", PICKUPS, on_slope(12, 160, 0.6), (5, 2.4, 3), trigger=True, colour="#30303880"),
        box("Trampoline", "Trampoline", GROUND, on_slope(-14, 220, 1.2), (5, 0.4, 5), colour="#40A0E0",
            bounciness=0.8),
        box("Finish Line", "Finish", PICKUPS, on_slope(0, 330, 2.0), (2 * HALF + 20, 6, 1.0), trigger=True,
            colour="#E0303060"),
        box("Finish Crevasse", "Killer", PICKUPS, on_slope(10, 328.3, 0.6), (4, 2.4, 1.6), trigger=True,
            colour="#30303880"),
    ]
    # Walls along the outer edges of the banks, on the slope and along the run-out.
    for side in (-1, 1):
        x = side * (HALF + 9.6)
        mid = LENGTH / 2
        course.append(box("Edge Wall %s" % ("L" if side < 0 else "R"), "Wall", OBSTACLES, on_slope(x, mid, 3.8),
                          (1, 4, LENGTH / math.cos(math.radians(SLOPE)) + 2), rotation=(SLOPE, 0, 0), colour="#8A8F99"))
        course.append(box("Runout Wall %s" % ("L" if side < 0 else "R"), "Wall", OBSTACLES,
                          (x, y(LENGTH + RUNOUT) + 3.0, LENGTH + RUNOUT / 2), (1, 6, RUNOUT), colour="#8A8F99"))
    course.append(box("End Wall", "Wall", OBSTACLES, (0, y(LENGTH + RUNOUT) + 2.0, LENGTH + RUNOUT - 1),
                      (2 * HALF + 20, 5, 1), colour="#8A8F99"))
    for c in course:
        c.setdefault("parent", "course")
    spawners = [
        spawner("Start", 0.0, 4.0, starting=True),
        spawner("Kicker", 0.0, 28.0),
        spawner("Rails", -6.7, 68.0),
        spawner("Open", 4.0, 70.0),
        spawner("Walls", -14.0, 134.0),
        spawner("Killer", 12.0, 142.0),
        spawner("Trampoline", -14.0, 220.0, lift=3.0),
        spawner("Finish", 0.0, 300.0),
        spawner("LastKiller", 10.0, 312.0),
    ]
    return {"objects": objects + course + spawners}


def rider():
    objects = [
        {"id": "root", "name": "Rider", "tag": "Player", "layer": PLAYER,
         "components": [
             {"type": "Rigidbody", "mass": 2, "drag": 0.0001, "angularDrag": 0.5, "constraints": 56},
             {"type": "SphereCollider", "radius": 0.3, "center": [0, 0.3, 0], "friction": 0.02, "bounciness": 0},
             {"type": "CapsuleCollider", "radius": 0.22, "height": 0.7, "direction": 1, "center": [0, 1.05, 0],
              "isTrigger": True},
             {"type": "PlayerController", "RigBody": {"ref": "root"}, "CenterOfMass": {"ref": "com"},
              "Child": {"ref": "visual"}, "ForwardChild": {"ref": "front"}, "BackwardChild": {"ref": "back"},
              "CharacterForward": {"ref": "facing"}, "CameraLook": {"ref": "look"}, "ForwardBase": {"ref": "base"}},
             {"type": "GroundDetector", "snowboard": {"ref": "board"}},
             # The trick components: air tricks, rail slides, the halfpipe top.
             {"type": "TrickAir"},
             {"type": "TrickRail"},
             {"type": "TrickHalfpipeJump"},
         ]},
        {"id": "base", "name": "ForwardBase", "parent": "root"},
        {"id": "com", "name": "CenterOfMass", "parent": "root", "position": [0, 0.3, 0]},
        {"id": "look", "name": "CameraLook", "parent": "root", "position": [0, 1.1, 1.5]},
        {"id": "visual", "name": "Visual", "parent": "root", "template": "Prefabs/Bird"},
        {"id": "facing", "name": "CharacterForward", "parent": "visual"},
        {"id": "front", "name": "ForwardChild", "parent": "visual", "position": [0, 0.3, 0.65]},
        {"id": "back", "name": "BackwardChild", "parent": "visual", "position": [0, 0.3, -0.65]},
        {"id": "board", "name": "Board", "parent": "root", "position": [0, 0.06, 0],
         "components": [{"type": "MeshRenderer", "mesh": {"shape": "Box", "size": [0.32, 0.04, 1.35]},
                         "material": {"colour": "#E05A20"}},
                        {"type": "Snowboard", "player": {"ref": "root"}, "AirFrontTrail": {"ref": "airFront"},
                         "AirBackTrail": {"ref": "airBack"}, "RailShiftPosRight": {"ref": "railRight"},
                         "RailShiftPosLeft": {"ref": "railLeft"}, "RailCenter": {"ref": "railCenter"},
                         "RailSparks": {"ref": "sparks"}}]},
        {"id": "railRight", "name": "RailShiftPosRight", "parent": "board", "position": [0.3, 0, 0]},
        {"id": "railLeft", "name": "RailShiftPosLeft", "parent": "board", "position": [-0.3, 0, 0]},
        {"id": "railCenter", "name": "RailCenter", "parent": "board"},
        {"id": "airFront", "name": "AirFrontTrail", "parent": "board", "position": [0, 0.05, 0.62],
         "components": [{"type": "TrailRenderer", "emitting": False, "lifetime": 0.45, "width": 0.12,
                         "endWidthFraction": 0.1, "startColour": [0.75, 0.9, 1, 0.9], "endColour": [0.75, 0.9, 1, 0]}]},
        {"id": "airBack", "name": "AirBackTrail", "parent": "board", "position": [0, 0.05, -0.62],
         "components": [{"type": "TrailRenderer", "emitting": False, "lifetime": 0.45, "width": 0.12,
                         "endWidthFraction": 0.1, "startColour": [0.75, 0.9, 1, 0.9], "endColour": [0.75, 0.9, 1, 0]}]},
        {"id": "sparks", "name": "RailSparks", "parent": "board", "position": [0, -0.02, 0],
         "components": [{"type": "ParticleSystem", "playOnAwake": False, "emissionRate": 60, "lifetime": 0.35,
                         "startSpeed": 2.5, "coneAngle": 50, "startSize": 0.06, "endSize": 0.01,
                         "startColour": [1, 0.85, 0.3, 1], "endColour": [1, 0.4, 0.1, 0], "gravity": [0, -6, 0],
                         "seed": 7}]},
    ]
    return {"objects": objects}


def snow_trail():
    return {"objects": [{"name": "SnowTrail", "components": [
        {"type": "TrailRenderer", "emitting": True, "lifetime": 3.0, "width": 1.0, "endWidthFraction": 0.8,
         "alignment": "Flat", "minVertexDistance": 0.25, "startColour": [0.86, 0.9, 0.97, 0.85],
         "endColour": [0.9, 0.93, 0.98, 0]}]}]}


def write(path, document):
    with open(path, "w", encoding="utf-8") as out:
        json.dump(document, out, indent=1)
        out.write("\n")


if __name__ == "__main__":
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    write(os.path.join(root, "assets/scenes/TestSlope.json"), scene())
    write(os.path.join(root, "assets/prefabs/Rider.json"), rider())
    write(os.path.join(root, "assets/prefabs/SnowTrail.json"), snow_trail())
