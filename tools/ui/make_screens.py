#!/usr/bin/env python3
"""Writes the game's screens: the career scene (assets/scenes/Career.json), the level result scene
(assets/scenes/LevelResult.json) and the ride's head-up display with its pause popup, appended to the ride's touch
controls in assets/prefabs/RideHud.json (the controls themselves are kept as they are), and the tutorial's panels
(assets/prefabs/EducationHud.json). Every visible text is a locale key
(assets/locales/*); numbers and names from the data files are set by the screens' code. Run from anywhere after
changing a screen; the output is committed."""
import json
import pathlib

from screenkit import Screen, anchored, button, fixed, image, key, label, pill, rect

# Portrait screens are laid out on a canvas 720 units wide (the reference width matched), landscape ones on one
# 720 units high: text keeps the same size in both.
PORTRAIT_REFERENCE = [720, 1280]


def place(anchor_min, anchor_max, pivot, size, pos=(0, 0)):
    """A rectangle's five values, as the portrait placements of OrientationLayout take them."""
    return {"anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
            "sizeDelta": list(size), "anchoredPosition": list(pos)}


def at(ax, ay, size, pos=(0, 0), pivot=None):
    return place((ax, ay), (ax, ay), pivot or (ax, ay), size, pos)


def orientation(placements):
    """The OrientationLayout of a root canvas: each (object id, portrait placement)."""
    return {"type": "OrientationLayout", "portraitReference": PORTRAIT_REFERENCE, "portraitMatch": 0,
            "targets": [{"ref": id} for id, _ in placements], "portrait": [p for _, p in placements]}


# The header of the menu screens on a narrow screen: a shorter title, smaller badges.
MENU_HEADER_PORTRAIT = [
    ("title", place((0, 0), (0.42, 1), (0, 0.5), (0, 0))),
    ("headerMenu", place((0.42, 0), (1, 1), (0.5, 0.5), (0, 0))),
    ("coins", at(1, 0.5, (150, 64), (-214, 0))),
    ("xp", at(1, 0.5, (202, 64))),
]

ROOT = pathlib.Path(__file__).resolve().parents[2]


def backdrop(s, parent):
    """Sky, a snow hill and a few flakes behind a menu screen."""
    s.node("sky", parent, "Sky", rect(stretch=True), image("sky", raycast=False))
    s.node("hill", parent, "Hill", rect(anchorMin=[-0.2, 0], anchorMax=[1.2, 0], pivot=[0.5, 0.5],
                                        sizeDelta=[0, 420], anchoredPosition=[0, -40]),
           image("snow", "Pill", sliced=True, raycast=False))
    for i, (x, y, size) in enumerate([(0.08, 0.9, 64), (0.5, 0.95, 40), (0.93, 0.82, 80), (0.7, 0.12, 56)]):
        s.node("flake%d" % i, parent, "Flake", anchored(x, y, (size, size), pivot=(0.5, 0.5)),
               image([1, 1, 1, 0.25], "IconSnowflake", raycast=False))


def panel(s, id, parent, name, rect_component, padding=(28, 24, 28, 24), spacing=10):
    s.node(id, parent, name, rect_component,
           image("white", "PanelLarge", sliced=True, shadow="shadow", shadow_offset=(0, -8)),
           {"type": "VerticalLayoutGroup", "padding": list(padding), "spacing": spacing,
            "forceExpandWidth": True, "childAlignment": "UpperCenter"})
    return id


def menu_header(s, parent, title_key, title_text):
    """The top bar of a menu screen: the title on the left, the player's coins and XP on the right."""
    s.node("header", parent, "HeaderUI", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1],
                                              sizeDelta=[-48, 84], anchoredPosition=[0, -18]),
           {"type": "HeaderUI", "closedAtAwake": False, "headerMenu": {"ref": "headerMenu"},
            "experienceLabel": {"ref": "xpValue"}, "coinsLabel": {"ref": "coinsValue"}})
    s.node("title", "header", "Title", rect(anchorMin=[0, 0], anchorMax=[0.5, 1], sizeDelta=[0, 0], pivot=[0, 0.5]),
           label(title_text, "title", colour="white", autoSize=True, minSize=28, outline=2,
                 outlineColour="skyDeep"), key(title_key))
    s.node("headerMenu", "header", "Menu part", rect(anchorMin=[0.5, 0], anchorMax=[1, 1], sizeDelta=[0, 0]))
    pill(s, "coins", "headerMenu", anchored(1, 0.5, (190, 68), (-254, 0)), "sun", "sunDeep", "IconCoin", "Coins",
         "coinsValue")
    pill(s, "xp", "headerMenu", anchored(1, 0.5, (236, 68), (0, 0)), "pine", "pineDeep", "IconStar", "XP",
         "xpValue", right_inset=70)
    s.node("xpUnit", "xp", "Unit", anchored(1, 0.5, (44, 40), (-16, -2)),
           label("XP", "body", colour="white", size=22, align="Left", autoSize=True, minSize=12), key("xp"))


def task_template(s, parent, prefix):
    """One task row: a tick, the task's two name parts (the second in red) and its XP."""
    rid = prefix + "Task"
    s.node(rid, parent, "Task", rect(), fixed(h=40),
           {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleLeft",
            "controlChildWidth": True, "controlChildHeight": True, "forceExpandHeight": True},
           {"type": "CareerLevelTask", "what": {"ref": rid + "What"}, "how": {"ref": rid + "How"},
            "xp": {"ref": rid + "Xp"}, "tick": {"ref": rid + "Tick"}, "tickMark": {"ref": rid + "Mark"}},
           active=False)
    s.node(rid + "TickSlot", rid, "Tick", rect(), fixed(w=34))
    s.node(rid + "Tick", rid + "TickSlot", "Circle", anchored(0.5, 0.5, (32, 32), pivot=(0.5, 0.5)),
           image("frost", "Circle", raycast=False))
    s.node(rid + "Mark", rid + "Tick", "Check", rect(stretch=True, insets=[6, 6, 6, 6]),
           image("white", "IconCheck", raycast=False))
    s.node(rid + "What", rid, "What", rect(), fixed(), label("", "body", size=24, autoSize=True, minSize=16),
           {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"})
    s.node(rid + "How", rid, "How", rect(), fixed(flex=1),
           label("", "body", size=24, colour="berry", autoSize=True, minSize=16))
    s.node(rid + "Xp", rid, "XP", rect(), fixed(w=84), label("", "body", size=22, align="Right", colour="pine"))
    return rid


# --- Career ------------------------------------------------------------------------------------
def career():
    s = Screen()
    s.node("root", None, "Career", rect(stretch=True),
           {"type": "Canvas", "sortOrder": 0, "referenceResolution": [1280, 720], "matchWidthOrHeight": 1},
           {"type": "Career", "header": {"ref": "header"}, "levelList": {"ref": "levels"},
            "levelTemplate": {"ref": "levelRow"}, "levelTitle": {"ref": "infoTitle"},
            "levelDescription": {"ref": "infoDescription"}, "levelProgress": {"ref": "tasksProgress"},
            "taskList": {"ref": "tasks"}, "taskTemplate": {"ref": "careerTask"},
            "startButton": {"ref": "start"}, "startCaption": {"ref": "startText"}, "lockedNote": {"ref": "locked"}},
           # Portrait: the level's information on top, the list and the start button below, under the thumb.
           orientation(MENU_HEADER_PORTRAIT + [
               ("left", place((0, 0), (1, 0), (0.5, 0), (-48, 580), (0, 24))),
               ("right", place((0, 0), (1, 1), (0.5, 0.5), (-48, -748), (0, 254))),
           ]))
    s.node("locales", "root", "Localization", {"type": "LocalizationStarter"})
    backdrop(s, "root")
    menu_header(s, "root", "career", "Career")

    # Left: the levels and the start button.
    panel(s, "left", "root", "Levels", rect(anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5],
                                            sizeDelta=[480, -144], anchoredPosition=[24, -48]))
    s.node("levelsTitle", "left", "Heading", rect(), fixed(h=36), label("Levels", "caption", colour="inkSoft"),
           key("levels"))
    s.node("levels", "left", "List", rect(), fixed(flex_h=1),
           {"type": "VerticalLayoutGroup", "spacing": 10, "forceExpandWidth": True, "childAlignment": "UpperCenter"})
    s.node("levelRow", "levels", "Level", rect(), fixed(h=76),
           image("snow", "Panel", sliced=True, shadow="frost", shadow_offset=(0, -4)),
           {"type": "Button"}, {"type": "SimpleButton"},
           {"type": "CareerMapLevel", "button": {"ref": "levelRow"}, "back": {"ref": "levelRow"},
            "numberBack": {"ref": "levelNumberBack"}, "number": {"ref": "levelNumber"},
            "title": {"ref": "levelTitle"}, "status": {"ref": "levelStatus"}, "lock": {"ref": "levelLock"},
            "selection": {"ref": "levelSelection"}},
           active=False)
    s.node("levelSelection", "levelRow", "Selection", rect(stretch=True),
           image("sky", "PanelOutline", sliced=True, raycast=False))
    s.node("levelNumberBack", "levelRow", "Number", anchored(0, 0.5, (56, 56), (12, 0)),
           image("sky", "Circle", raycast=False))
    s.node("levelNumber", "levelNumberBack", "Digit", rect(stretch=True),
           label("1", "heading", align="Center", colour="white"))
    s.node("levelLock", "levelNumberBack", "Lock", rect(stretch=True, insets=[12, 12, 12, 12]),
           image("white", "IconLock", raycast=False))
    s.node("levelTitle", "levelRow", "Title", rect(stretch=True, insets=[84, 0, 96, 0]),
           label("", "body", autoSize=True, minSize=18))
    s.node("levelStatus", "levelRow", "Progress", anchored(1, 0.5, (84, 40), (-16, 0)),
           label("", "body", align="Right", colour="inkSoft", size=24))
    s.node("leftSpace", "left", "Space", rect(), fixed(flex_h=1))
    s.node("locked", "left", "Locked", rect(), fixed(h=60),
           label("", "caption", align="Center", wrap=True, colour="berryDeep", autoSize=True, minSize=16))
    button(s, "start", "left", "Play", "sky", "skyDeep", "play", rect(), icon="IconPlay",
           layout=fixed(h=88, min_h=88))

    # Right: the selected level.
    panel(s, "right", "root", "Level info", rect(anchorMin=[0, 0], anchorMax=[1, 1], pivot=[0, 0.5],
                                                 sizeDelta=[-552, -144], anchoredPosition=[528, -48]), spacing=8)
    s.node("infoTitle", "right", "Title", rect(), fixed(h=52), label("", "title", size=42, autoSize=True, minSize=24))
    s.node("infoDescription", "right", "Description", rect(), fixed(h=64),
           label("", "body", size=24, colour="inkSoft", wrap=True, verticalAlign="Top", autoSize=True, minSize=16))
    s.node("tasksHead", "right", "Tasks heading", rect(), fixed(h=34))
    s.node("tasksTitle", "tasksHead", "Heading", rect(stretch=True), label("Tasks", "caption", colour="inkSoft"),
           key("tasks"))
    s.node("tasksProgress", "tasksHead", "Progress", rect(stretch=True),
           label("0%", "caption", align="Right", colour="inkSoft"))
    s.node("tasksView", "right", "Task list", rect(), fixed(flex_h=1),
           image("clear"), {"type": "RectMask"}, {"type": "ScrollRect", "content": {"ref": "tasks"}})
    s.node("tasks", "tasksView", "Content", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 0]),
           {"type": "VerticalLayoutGroup", "spacing": 4, "forceExpandWidth": True},
           {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"})
    task_template(s, "tasks", "career")
    s.write(ROOT / "assets" / "scenes" / "Career.json")


# --- Level result --------------------------------------------------------------------------------
def stat(s, id, parent, caption_key, caption, colour, shadow, icon):
    s.node(id, parent, caption, rect(), fixed(flex=1, h=132),
           image(colour, "PanelLarge", sliced=True, shadow=shadow, shadow_offset=(0, -6), raycast=False))
    s.node(id + "Icon", id, "Icon", anchored(0.5, 1, (30, 30), (0, -10), pivot=(0.5, 1)),
           image([1, 1, 1, 0.85], icon, raycast=False))
    # Between the icon (10-40 from the top) and the caption (8-38 from the bottom).
    s.node(id + "Value", id, "Value", rect(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-16, -80],
                                           anchoredPosition=[0, -1]),
           label("0", "title", align="Center", colour="white", autoSize=True, minSize=20))
    s.node(id + "Caption", id, "Caption", rect(anchorMin=[0, 0], anchorMax=[1, 0], pivot=[0.5, 0], sizeDelta=[-16, 30],
                                               anchoredPosition=[0, 8]),
           label(caption, "caption", align="Center", colour="white", size=20, autoSize=True, minSize=14),
           key(caption_key))


def level_result():
    s = Screen()
    s.node("root", None, "LevelResult", rect(stretch=True),
           {"type": "Canvas", "sortOrder": 0, "referenceResolution": [1280, 720], "matchWidthOrHeight": 1},
           {"type": "LevelResult", "header": {"ref": "header"}, "levelTitle": {"ref": "resultLevel"},
            "scoreLabel": {"ref": "scoreValue"}, "timeLabel": {"ref": "timeValue"},
            "coinsLabel": {"ref": "coinsGotValue"}, "xpLabel": {"ref": "xpGotValue"},
            "unlockedLabel": {"ref": "unlocked"}, "taskList": {"ref": "tasks"}, "taskTemplate": {"ref": "resultTask"},
            "nextButton": {"ref": "next"}, "restartButton": {"ref": "restart"}, "careerButton": {"ref": "toCareer"}},
           orientation(MENU_HEADER_PORTRAIT + [
               ("card", place((0, 0), (1, 1), (0.5, 0.5), (-48, -144), (0, -48))),
           ]))
    s.node("locales", "root", "Localization", {"type": "LocalizationStarter"})
    backdrop(s, "root")
    menu_header(s, "root", "result_title", "Level complete")

    panel(s, "card", "root", "Result", rect(anchorMin=[0.5, 0], anchorMax=[0.5, 1], pivot=[0.5, 0.5],
                                             sizeDelta=[1040, -144], anchoredPosition=[0, -48]), spacing=12)
    s.node("resultLevel", "card", "Level", rect(), fixed(h=48), label("", "title", size=40, align="Center",
                                                                   autoSize=True, minSize=24))
    s.node("stats", "card", "Ride", rect(), fixed(h=132),
           {"type": "HorizontalLayoutGroup", "spacing": 16, "forceExpandHeight": True, "forceExpandWidth": True})
    stat(s, "score", "stats", "score", "Score", "sky", "skyDeep", "IconStar")
    stat(s, "time", "stats", "time", "Time", "inkSoft", "ink", "IconPlay")
    stat(s, "coinsGot", "stats", "coins", "Coins", "sun", "sunDeep", "IconCoin")
    stat(s, "xpGot", "stats", "xp_earned", "XP earned", "pine", "pineDeep", "IconPlus")
    s.node("tasksHead", "card", "Tasks heading", rect(), fixed(h=30), label("Tasks", "caption", colour="inkSoft"),
           key("tasks"))
    s.node("tasksView", "card", "Task list", rect(), fixed(flex_h=1),
           image("clear"), {"type": "RectMask"}, {"type": "ScrollRect", "content": {"ref": "tasks"}})
    s.node("tasks", "tasksView", "Content", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 0]),
           {"type": "VerticalLayoutGroup", "spacing": 4, "forceExpandWidth": True},
           {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"})
    task_template(s, "tasks", "result")
    s.node("unlocked", "card", "Unlocked", rect(), fixed(h=34),
           label("", "body", align="Center", colour="pineDeep", autoSize=True, minSize=16), active=False)
    s.node("buttons", "card", "Buttons", rect(), fixed(h=88, min_h=88),
           {"type": "HorizontalLayoutGroup", "spacing": 16, "forceExpandHeight": True, "forceExpandWidth": True})
    button(s, "toCareer", "buttons", "Career", "mist", "frost", "career", rect(), text_colour="ink",
           icon="IconHome", layout=fixed(flex=1))
    button(s, "restart", "buttons", "Restart", "sun", "sunDeep", "restart", rect(), icon="IconChevronLeft",
           layout=fixed(flex=1))
    button(s, "next", "buttons", "Next level", "sky", "skyDeep", "next_level", rect(), icon="IconPlay",
           layout=fixed(flex=1))
    s.write(ROOT / "assets" / "scenes" / "LevelResult.json")


# --- The ride's head-up display ---------------------------------------------------------------------
HUD_IDS = ("main", "popup")


def ride_hud():
    path = ROOT / "assets" / "prefabs" / "RideHud.json"
    doc = json.loads(path.read_text(encoding="utf-8"))
    controls = [o for o in doc["objects"] if not o.get("id", "").startswith(HUD_IDS)]
    # The touch controls sit in their own fade group, which the ride's input fades out while keys or a pad
    # are used; the display (score, time, pause) stays.
    root = controls[0]
    assert root["id"] == "hud", root["id"]
    root["components"] = [c for c in root["components"] if c["type"] != "CanvasGroup"]
    # Awake first, so that the captions below find their texts in a level opened on its own.
    if not any(c["type"] == "LocalizationStarter" for c in root["components"]):
        root["components"].insert(0, {"type": "LocalizationStarter"})
    for c in root["components"]:
        if c["type"] == "RideInput":
            c["touchControls"] = {"ref": "controls"}
        if c["type"] == "BalancerUI":
            c["back"] = {"ref": "mainBalance"}
            c["handle"] = {"ref": "mainBalanceHandle"}
    # Portrait (the game is made for landscape, but a phone may be held upright): the letters go under the
    # score, and the grab buttons above the joystick, clear of the rail button.
    root["components"] = [c for c in root["components"] if c["type"] != "OrientationLayout"]
    root["components"].append(orientation([
        ("mainScore", at(0, 0.5, (200, 60))),
        ("mainTime", at(0, 0.5, (156, 60), (214, 0))),
        ("mainLetters", at(0.5, 0.5, (8 * 44 + 7 * 6, 48), (0, -72), pivot=(0.5, 0.5))),
        ("mainTrickRow", place((0.5, 1), (0.5, 1), (0.5, 1), (680, 44), (0, -170))),
        ("grableft", at(0, 0, (108, 108), (100, 440), pivot=(0.5, 0.5))),
        ("grabright", at(0, 0, (108, 108), (230, 440), pivot=(0.5, 0.5))),
    ]))
    if not any(o.get("id") == "controls" for o in controls):
        for o in controls[1:]:
            if o.get("parent") == "hud":
                o["parent"] = "controls"
        controls.insert(1, {"id": "controls", "name": "Touch controls", "parent": "hud",
                            "components": [{"type": "RectTransform", "stretch": True}, {"type": "CanvasGroup"}]})
    # The buttons' captions in the player's language.
    captions = {"JUMP": "jump", "RAIL": "rail", "GRAB 1": "grab_1", "GRAB 2": "grab_2"}
    for o in controls:
        types = [c["type"] for c in o["components"]]
        for c in o["components"]:
            if c["type"] == "Label" and c.get("text") in captions and "UILocalizedLabel" not in types:
                o["components"].append(key(captions[c["text"]]))
    s = Screen()
    s.node("main", "hud", "GameMainUI", rect(stretch=True),
           {"type": "GameMainUI", "content": {"ref": "mainContent"}, "header": {"ref": "mainHeader"},
            "tricksNotice": {"ref": "mainNotice"}, "tricksNoticeBack": {"ref": "mainNotice"},
            "tricksNoticeLabel": {"ref": "mainNoticeText"}, "coinNotice": {"ref": "mainCoin"},
            "coinNoticeBack": {"ref": "mainCoin"}, "coinNoticeLabel": {"ref": "mainCoinText"}})
    s.node("mainContent", "main", "Content", rect(stretch=True))
    s.node("mainHeader", "mainContent", "HeaderUI", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1],
                                                         sizeDelta=[-40, 76], anchoredPosition=[0, -16]),
           {"type": "HeaderUI", "closedAtAwake": False, "headerGameMain": {"ref": "mainRide"},
            "scoreLabel": {"ref": "mainScoreValue"}, "timeLabel": {"ref": "mainTimeValue"},
            "currentLabel": {"ref": "mainCurrent"}, "trickCurrLabel": {"ref": "mainTrick"},
            "trickCurrGrabLabel": {"ref": "mainGrab"}, "trickLastLabel": {"ref": "mainLast"},
            "pauseButton": {"ref": "mainPause"}, "letters": {"ref": "mainLetters"}, "gamePopup": {"ref": "popup"}})
    s.node("mainRide", "mainHeader", "Ride part", rect(stretch=True))
    pill(s, "mainScore", "mainRide", anchored(0, 0.5, (230, 64)), "sky", "skyDeep", "IconStar", "Score",
         "mainScoreValue")
    pill(s, "mainTime", "mainRide", anchored(0, 0.5, (170, 64), (246, 0)), "inkSoft", "ink", "IconPlay", "Time",
         "mainTimeValue")
    s.node("mainLetters", "mainRide", "Letters", anchored(0.5, 0.5, (8 * 44 + 7 * 6, 48), pivot=(0.5, 0.5)),
           {"type": "HorizontalLayoutGroup", "spacing": 6, "forceExpandHeight": True, "forceExpandWidth": True})
    for i, letter in enumerate("GLACEMUT"):
        s.node("mainLetter%d" % i, "mainLetters", letter, rect(),
               image([1, 1, 1, 0.35], "Panel", sliced=True, raycast=False))
        s.node("mainLetter%dText" % i, "mainLetter%d" % i, "Letter", rect(stretch=True),
               label(letter, "heading", align="Center", size=30, colour=[0.075, 0.137, 0.227, 0.45]))
    s.node("mainPause", "mainRide", "Pause", anchored(1, 0.5, (76, 76)),
           image("sky", "Circle", shadow="skyDeep", shadow_offset=(0, -5), alphaHitThreshold=0.5),
           {"type": "Button"}, {"type": "SimpleButton"})
    s.node("mainPauseIcon", "mainPause", "Icon", anchored(0.5, 0.5, (40, 40), pivot=(0.5, 0.5)),
           image("white", "IconPause", raycast=False))
    # The trick in progress under the header, outlined so it reads over snow and sky.
    s.node("mainTrickRow", "mainContent", "Trick", rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1],
                                                        sizeDelta=[900, 44], anchoredPosition=[0, -100]),
           {"type": "HorizontalLayoutGroup", "spacing": 14, "childAlignment": "MiddleCenter",
            "controlChildWidth": True, "forceExpandHeight": True})
    for id, colour in (("mainGrab", "white"), ("mainTrick", "white"), ("mainLast", "white"), ("mainCurrent", "sun")):
        s.node(id, "mainTrickRow", id[4:], rect(), label("", "heading", size=30, colour=colour, outline=2,
                                                         outlineColour="ink"),
               {"type": "ContentSizeFitter", "horizontalFit": "PreferredSize"})
    # Notices: a finished trick in the middle, coins a little lower; both fade in and out.
    s.node("mainNotice", "mainContent", "Trick notice", anchored(0.5, 0.68, (560, 72), pivot=(0.5, 0.5)),
           {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
           image("pine", "Pill", sliced=True, raycast=False))
    s.node("mainNoticeText", "mainNotice", "Text", rect(stretch=True, insets=[24, 0, 24, 0]),
           label("", "heading", align="Center", colour="white", autoSize=True, minSize=18))
    s.node("mainCoin", "mainContent", "Coin notice", anchored(0.5, 0.56, (180, 52), pivot=(0.5, 0.5)),
           {"type": "CanvasGroup", "alpha": 0, "blocksRaycasts": False},
           image("sun", "Pill", sliced=True, raycast=False))
    s.node("mainCoinText", "mainCoin", "Text", rect(stretch=True), label("", "heading", align="Center",
                                                                         colour="white", size=28))

    # The rail's balance bar over the rider, shown only while balancing (BalancerUI on the HUD moves the handle).
    s.node("mainBalance", "hud", "Balance", anchored(0.5, 0.3, (400, 28), pivot=(0.5, 0.5)),
           image([0.075, 0.137, 0.227, 0.45], "Pill", sliced=True, raycast=False))
    s.node("mainBalanceCentre", "mainBalance", "Centre", anchored(0.5, 0.5, (6, 20), pivot=(0.5, 0.5)),
           image([1, 1, 1, 0.6], raycast=False))
    s.node("mainBalanceHandle", "mainBalance", "Handle", anchored(0.5, 0.5, (40, 40), pivot=(0.5, 0.5)),
           image("sun", "Circle", shadow="sunDeep", shadow_offset=(0, -3), raycast=False))

    # The pause popup: a veil that swallows touches and a card with the three choices.
    s.node("popup", "hud", "GamePopup", rect(stretch=True),
           {"type": "GamePopup", "content": {"ref": "popupContent"}, "blackVeil": {"ref": "popupContent"},
            "blackveilAlpha": 0.72, "closeButton": {"ref": "popupResume"}, "exitButton": {"ref": "popupCareer"},
            "restartButton": {"ref": "popupRestart"}, "title": {"ref": "popupTitle"}})
    s.node("popupContent", "popup", "Veil", rect(stretch=True), image("veil"))
    s.node("popupCard", "popupContent", "Card", anchored(0.5, 0.5, (460, 430), pivot=(0.5, 0.5)),
           image("white", "PanelLarge", sliced=True, shadow="shadow", shadow_offset=(0, -8)),
           {"type": "VerticalLayoutGroup", "padding": [36, 28, 36, 32], "spacing": 16, "forceExpandWidth": True})
    s.node("popupTitle", "popupCard", "Title", rect(), fixed(h=60), label("Pause", "title", align="Center"),
           {"type": "UILocalizedLabel", "key": "pause"})
    button(s, "popupResume", "popupCard", "Resume", "sky", "skyDeep", "resume", rect(), icon="IconPlay",
           layout=fixed(h=88, min_h=88))
    button(s, "popupRestart", "popupCard", "Restart", "sun", "sunDeep", "restart", rect(), icon="IconChevronLeft",
           layout=fixed(h=88, min_h=88))
    button(s, "popupCareer", "popupCard", "Career", "mist", "frost", "career", rect(), text_colour="ink",
           icon="IconHome", layout=fixed(h=88, min_h=88))
    # The popup starts hidden (GameUI closes its content at wake).
    doc["objects"] = controls + s.objects
    path.write_text(json.dumps(doc, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
    print(path, len(doc["objects"]), "objects")


# --- The tutorial's panels ---------------------------------------------------------------------
# Where the ride HUD's controls sit (assets/prefabs/RideHud.json): anchor and centre on the 1280x720 canvas.
JOYSTICK = ((0, 0), (187.2, 187.2))
CONTROLS = {"jump": ((1, 0), (-115.2, 115.2)), "rail": ((1, 0), (-273.6, 259.2)),
            "grableft": ((0, 0), (428.4, 226.8)), "grabright": ((0, 0), (428.4, 97.2))}
# The steps: key prefix, presentation field, and the controls pointed at (a joystick direction or a button).
EDUCATION_STEPS = [
    ("getfinish", "taskGetFinish", ["Up"]),
    ("airtrick", "taskAirTrick", ["jump"]),
    ("trampoline", "taskTrampoline", ["Right"]),
    ("spin", "taskSpin", ["jump", "Left"]),
    ("flip", "taskFlip", ["jump", "Up"]),
    ("grabs", "taskGrabs", ["grableft", "grabright"]),
    ("frontflipgrab", "taskFrontFlipGrab", ["Up", "grableft"]),
    ("sliding", "taskSliding", ["rail"]),
]


def education_hud():
    """The tutorial's layer over the ride HUD of the tutorial course: the information panel, the reminder and, per
    step, the highlights that point at the controls (a ghost knob showing which way to push the joystick, a bobbing
    marker over a button)."""
    s = Screen()
    fields = {}
    step_groups = []
    # Built first so that the component's references below can name them; the root is written first.
    t = Screen()
    for prefix, field, controls in EDUCATION_STEPS:
        group = "step_" + prefix
        step_groups.append(group)
        t.node(group, "eduHighlights", "Step " + prefix, rect(stretch=True), active=False)
        highlights = []
        for i, control in enumerate(controls):
            icon = "%s_%d" % (group, i)
            if control in CONTROLS:
                anchor, (x, y) = CONTROLS[control]
                t.node(icon, group, "Marker " + control, anchored(anchor[0], anchor[1], (56, 56), (x, y + 112),
                                                                  pivot=(0.5, 0.5)),
                       image("white", "Circle", shadow="sunDeep", shadow_offset=(0, -4), raycast=False), active=False)
                highlights.append({"icon": {"ref": icon}, "animation": "Down"})
            else:
                anchor, (x, y) = JOYSTICK
                t.node(icon, group, "Knob " + control, anchored(anchor[0], anchor[1], (112, 112), (x, y),
                                                                pivot=(0.5, 0.5)),
                       image([1, 1, 1, 0.85], "Circle", raycast=False), active=False)
                highlights.append({"icon": {"ref": icon}, "animation": control})
        fields[field] = {"infoTitle": "edu_%s_title" % prefix, "infoDescription": "edu_%s_text" % prefix,
                         "gameTooltip": "edu_%s_tip" % prefix, "gameObjectsToShow": [{"ref": group}],
                         "highlights": highlights}
    education = {"type": "Education", "info": {"ref": "eduInfo"}, "infoTitle": {"ref": "eduTitle"},
                 "infoDescription": {"ref": "eduText"}, "infoButton": {"ref": "eduButton"},
                 "infoButtonCaption": {"ref": "eduButtonText"}, "gameTooltip": {"ref": "eduTipText"},
                 "hints": {"ref": "eduHints"}, "highlightGroup": {"ref": "eduHighlights"}, "highlightColor": [1.0, 0.76, 0.18, 1.0],
                 "gameObjects": [{"ref": g} for g in step_groups]}
    education.update(fields)
    # Above the ride HUD (its pause popup included): the panel holds the ride.
    s.node("education", None, "Education", rect(stretch=True),
           {"type": "Canvas", "sortOrder": 5, "referenceResolution": [1280, 720], "matchWidthOrHeight": 1},
           education)
    s.node("eduHints", "education", "Hints", rect(stretch=True))
    # The reminder under the header, outlined so it reads over snow and sky.
    s.node("eduTip", "education", "Reminder", anchored(0.5, 1, (640, 52), (0, -150), pivot=(0.5, 1)),
           image([0.075, 0.137, 0.227, 0.55], "Pill", sliced=True, raycast=False), active=False)
    s.node("eduTipText", "eduTip", "Text", rect(stretch=True, insets=[24, 0, 24, 0]),
           label("", "heading", align="Center", colour="white", size=28, autoSize=True, minSize=16))
    # The panel: a veil that holds touches off the controls, and a card high enough to leave them in sight.
    s.node("eduInfo", "education", "Information", rect(stretch=True), image([0.075, 0.137, 0.227, 0.35]),
           active=False)
    s.node("eduCard", "eduInfo", "Card", anchored(0.5, 0.655, (640, 300), pivot=(0.5, 0.5)),
           image("white", "PanelLarge", sliced=True, shadow="shadow", shadow_offset=(0, -8)),
           {"type": "VerticalLayoutGroup", "padding": [36, 24, 36, 28], "spacing": 12, "forceExpandWidth": True})
    s.node("eduTitle", "eduCard", "Title", rect(), fixed(h=56),
           label("", "title", align="Center", autoSize=True, minSize=24))
    s.node("eduText", "eduCard", "Text", rect(), fixed(h=100, flex_h=1),
           label("", "body", align="Center", valign="Middle", size=26, wrap=True, autoSize=True, minSize=16))
    button(s, "eduButton", "eduCard", "Continue", "sky", "skyDeep", "continue", rect(), icon="IconPlay",
           layout=fixed(h=84, min_h=84))
    # The pointers at the controls go with the controls: hidden while keys or a pad ride (the controls fade out).
    s.node("eduHighlights", "education", "Highlights", rect(stretch=True),
           {"type": "CanvasGroup", "blocksRaycasts": False})
    s.objects += t.objects
    s.write(ROOT / "assets" / "prefabs" / "EducationHud.json")


career()
level_result()
ride_hud()
education_hud()
