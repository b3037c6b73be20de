#!/usr/bin/env python3
"""Writes assets/ui/UiGallery.json, the widget gallery screen: every widget of
the UI toolkit and the game's wrappers (SimpleButton, SimpleToggle,
ProgressBar, UILocalizedLabel) in the game's look, laid out in three columns. Run from the
repository root after changing the gallery; the output is committed."""
import pathlib

from screenkit import Screen, fixed, key, label, rect

_screen = Screen()
node = _screen.node


def centred(size, pos=(0, 0)):
    return rect(anchorMin=[0.5, 0.5], anchorMax=[0.5, 0.5], sizeDelta=list(size), anchoredPosition=list(pos))


def button(id, parent, text, colour, shadow, text_colour="white", icon=None, interactable=True, height=88,
           locale=None):
    # Never squeezed below a thumb's width (48 dp is about 86 units on a phone).
    node(id, parent, text, rect(), fixed(h=height, min_h=height, flex=1),
         {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": colour,
          "shadowColour": shadow, "shadowOffset": [0, -6]},
         {"type": "Button", "interactable": interactable},
         {"type": "SimpleButton", "specialId": id, "label": {"ref": id + "Text"}})
    if icon:
        node(id + "Icon", id, "Icon", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                                         anchoredPosition=[24, 0], sizeDelta=[40, 40]),
             {"type": "Image", "sprite": icon, "colour": text_colour, "raycastTarget": False})
    # With an icon the caption is centred in the room right of it.
    # Captions shrink to fit a narrow button (another language's longer word) rather than run under the icon.
    node(id + "Text", id, "Caption", rect(stretch=True, insets=[66, 0, 18, 0] if icon else [0, 0, 0, 0]),
         label(text, "button", align="Center", colour=text_colour, autoSize=True, minSize=20),
         {"type": "UITextHelper"},
         *([key(locale)] if locale else []))


def section(id, parent, title, locale=None):
    node(id, parent, title, rect(), fixed(h=32), label(title, "caption", colour="inkSoft"),
         *([key(locale)] if locale else []))


def panel(id, parent, name, width):
    node(id, parent, name, rect(), fixed(w=width),
         {"type": "Image", "sprite": "PanelLarge", "imageType": "Sliced", "colour": "snow",
          "shadowColour": "shadow", "shadowOffset": [0, -8]},
         {"type": "VerticalLayoutGroup", "padding": [28, 20, 28, 20], "spacing": 10,
          "forceExpandWidth": True, "childAlignment": "UpperCenter"})


def switch(id, parent, text, on, locale):
    node(id, parent, text, rect(), fixed(h=64),
         {"type": "HorizontalLayoutGroup", "spacing": 12, "childAlignment": "MiddleLeft", "forceExpandHeight": True})
    node(id + "Text", id, "Caption", rect(), fixed(flex=1), label(text, "body"), key(locale))
    node(id + "Track", id, "Switch", rect(), fixed(w=104, h=60),
         {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": "frost"},
         {"type": "Toggle", "isOn": on, "onColour": "pine", "offColour": "frost",
          "checkmark": {"ref": id + "On"}, "offMark": {"ref": id + "Off"}})
    for side, x in (("On", -6), ("Off", 6)):
        anchor = 1 if side == "On" else 0
        node(id + side, id + "Track", "Knob " + side,
             rect(anchorMin=[anchor, 0.5], anchorMax=[anchor, 0.5], pivot=[anchor, 0.5],
                  anchoredPosition=[x, 0], sizeDelta=[48, 48]),
             {"type": "Image", "sprite": "Circle", "colour": "white", "raycastTarget": False,
              "shadowColour": "shadow", "shadowOffset": [0, -3]})


# --- The screen --------------------------------------------------------------------
node("root", None, "UiGallery", rect(stretch=True), {"type": "Canvas", "sortOrder": 0})

# Header: title, coins, pause.
node("header", "root", "Header", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[-48, 88],
                                      anchoredPosition=[0, -20]))
# The title keeps clear of the toast in the middle: it shrinks for longer translations.
node("title", "header", "Title", rect(anchorMin=[0, 0], anchorMax=[0.38, 1], sizeDelta=[0, 0], pivot=[0, 0.5]),
     label("Widget gallery", "title", autoSize=True, minSize=28), key("ui_gallery_title"))
node("coins", "header", "Coins", rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5],
                                    anchoredPosition=[-112, 0], sizeDelta=[200, 72]),
     {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": "sun", "shadowColour": "sunDeep",
      "shadowOffset": [0, -5]})
node("coinIcon", "coins", "Icon", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                                     anchoredPosition=[14, 0], sizeDelta=[48, 48]),
     {"type": "Image", "sprite": "IconCoin", "colour": "white", "raycastTarget": False})
node("coinText", "coins", "Amount", rect(stretch=True, insets=[66, 0, 18, 0]), label("1 250", "heading", align="Right"))
node("pause", "header", "Pause", rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5],
                                    anchoredPosition=[0, 0], sizeDelta=[88, 88]),
     {"type": "Image", "sprite": "Circle", "colour": "sky", "shadowColour": "skyDeep", "shadowOffset": [0, -6],
      "alphaHitThreshold": 0.5},
     {"type": "Button"})
node("pauseIcon", "pause", "Icon", centred((44, 44)), {"type": "Image", "sprite": "IconPause", "colour": "white",
                                                      "raycastTarget": False})

# Body: three panels side by side, centred on wide screens.
node("body", "root", "Body", rect(stretch=True, insets=[24, 128, 24, 28]),
     {"type": "HorizontalLayoutGroup", "spacing": 24, "childAlignment": "UpperCenter", "forceExpandHeight": True})

# Column 1: buttons and toggles.
panel("left", "body", "Buttons and toggles", 392)
section("sButtons", "left", "Buttons")
node("pair", "left", "Pair", rect(), fixed(h=88, min_h=88),
     {"type": "HorizontalLayoutGroup", "spacing": 12, "forceExpandHeight": True})
button("play", "pair", "Play", "sky", "skyDeep", icon="IconPlay", locale="play")
button("shop", "pair", "Shop", "white", "frost", text_colour="ink", icon="IconStar", locale="shop")
button("locked", "left", "Locked", "sky", "skyDeep", icon="IconLock", interactable=False)
section("sToggles", "left", "Toggles")
switch("music", "left", "Music", True, "music")
switch("sound", "left", "Sounds", False, "sounds")
node("segments", "left", "Difficulty", rect(), fixed(h=64),
     {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": "mist"},
     {"type": "ToggleGroup"},
     {"type": "HorizontalLayoutGroup", "padding": [6, 6, 6, 6], "spacing": 4, "forceExpandWidth": True,
      "forceExpandHeight": True})
for i, text in enumerate(["Easy", "Normal", "Hard"]):
    sid = "seg" + text
    node(sid, "segments", text, rect(),
         {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": "white"},
         {"type": "Toggle", "group": {"ref": "segments"}, "isOn": i == 1, "onColour": "white", "offColour": "clear"})
    node(sid + "Text", sid, "Caption", rect(stretch=True), label(text, "body", align="Center", size=24))

# Column 2: sliders, progress, timer, text input.
panel("middle", "body", "Values", 400)
section("sVolume", "middle", "Volume")
node("volumeRow", "middle", "Volume", rect(), fixed(h=56),
     {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": "MiddleLeft", "forceExpandHeight": True})
node("volume", "volumeRow", "Slider", rect(), fixed(flex=1),
     {"type": "Image", "colour": "clear"},
     {"type": "Slider", "value": 0.7, "fillRect": {"ref": "volumeFill"}, "handleRect": {"ref": "volumeHandle"}})
node("volumeTrack", "volume", "Track", rect(anchorMin=[0, 0.5], anchorMax=[1, 0.5], sizeDelta=[-48, 16]),
     {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": "mist", "raycastTarget": False})
node("volumeFill", "volumeTrack", "Fill", rect(anchorMin=[0, 0], anchorMax=[0.7, 1], sizeDelta=[0, 0]),
     {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": "sky", "raycastTarget": False})
node("volumeHandle", "volumeTrack", "Handle", rect(anchorMin=[0.7, 0.5], anchorMax=[0.7, 0.5], sizeDelta=[48, 48]),
     {"type": "Image", "sprite": "Circle", "colour": "white", "raycastTarget": False,
      "shadowColour": "shadow", "shadowOffset": [0, -3]})
node("volumeValue", "volumeRow", "Value", rect(), fixed(w=84), label("70 %", "body", align="Right"))

section("sProgress", "middle", "Progress", "progress")
node("progress", "middle", "Progress bar", rect(), fixed(h=28),
     {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": "mist"},
     {"type": "Slider", "interactable": False, "value": 0.65, "fillRect": {"ref": "progressFill"},
      "disabledTint": "#FFFFFF"},
     {"type": "ProgressBar", "closedAtAwake": False})
node("progressFill", "progress", "Fill", rect(anchorMin=[0, 0], anchorMax=[0.65, 1], sizeDelta=[0, 0]),
     {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": "pine", "raycastTarget": False})

node("timerRow", "middle", "Timer row", rect(), fixed(h=112),
     {"type": "HorizontalLayoutGroup", "spacing": 20, "childAlignment": "MiddleLeft"})
node("timer", "timerRow", "Timer", rect(sizeDelta=[104, 104]), fixed(w=104, h=104),
     {"type": "Image", "sprite": "Circle", "colour": "mist"})
node("timerFill", "timer", "Fill", rect(stretch=True),
     {"type": "Image", "sprite": "Circle", "imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": "Top",
      "fillAmount": 0.7, "colour": "sun", "raycastTarget": False})
node("timerHole", "timer", "Face", centred((72, 72)),
     {"type": "Image", "sprite": "Circle", "colour": "snow", "raycastTarget": False})
node("timerText", "timer", "Seconds", rect(stretch=True), label("42", "heading", align="Center"))
node("timerCaption", "timerRow", "Caption", rect(), fixed(w=220, h=104),
     label("Time left\nfor the bonus", "body", wrap=True, lineSpacing=1.1))

section("sName", "middle", "Name")
node("name", "middle", "Name field", rect(), fixed(h=80),
     {"type": "Image", "sprite": "Panel", "imageType": "Sliced", "colour": "white"},
     {"type": "InputField", "textLabel": {"ref": "nameText"}, "placeholder": {"ref": "namePlaceholder"},
      "caret": {"ref": "nameCaret"}, "characterLimit": 16})
node("nameOutline", "name", "Outline", rect(stretch=True),
     {"type": "Image", "sprite": "PanelOutline", "imageType": "Sliced", "colour": "frost", "raycastTarget": False})
node("nameText", "name", "Text", rect(stretch=True, insets=[24, 0, 24, 0]), label("", "body"))
node("namePlaceholder", "name", "Placeholder", rect(stretch=True, insets=[24, 0, 24, 0]),
     label("Your name", "body", colour="frost"))
node("nameCaret", "name", "Caret", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5], sizeDelta=[4, 44]),
     {"type": "Image", "colour": "sky", "raycastTarget": False})
node("scripts", "middle", "Scripts", rect(), fixed(h=36),
     label("Пауза · 设置 · 일시정지 · Pause", "caption", align="Center"))

# Column 3: a scroll list and a stepped scroller.
panel("right", "body", "Lists", 392)
section("sTasks", "right", "Tasks", "tasks")
node("tasks", "right", "Task list", rect(), fixed(h=264),
     {"type": "Image", "sprite": "Panel", "imageType": "Sliced", "colour": "mist"},
     {"type": "RectMask"},
     {"type": "ScrollRect", "content": {"ref": "tasksContent"}})
node("tasksContent", "tasks", "Content", rect(anchorMin=[0, 1], anchorMax=[1, 1], pivot=[0.5, 1], sizeDelta=[0, 0]),
     {"type": "VerticalLayoutGroup", "padding": [10, 10, 10, 10], "spacing": 8, "forceExpandWidth": True},
     {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"})
tasks = ["Land a 360 spin", "Grab the board", "Slide a whole rail", "Collect 50 coins", "Finish in 60 s",
         "Spell GLACEMUT", "Three tricks in a row", "Backflip off the kicker", "No crash run", "Beat 10 000 points"]
for i, text in enumerate(tasks):
    done = i in (0, 1, 3)
    rid = "task%d" % i
    node(rid, "tasksContent", text, rect(), fixed(h=64),
         {"type": "Image", "sprite": "Panel", "imageType": "Sliced", "colour": "white"},
         {"type": "Button"})
    node(rid + "Icon", rid, "Star", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                                        anchoredPosition=[14, 0], sizeDelta=[40, 40]),
         {"type": "Image", "sprite": "IconStar", "colour": "sun" if done else "frost", "raycastTarget": False})
    node(rid + "Text", rid, "Caption", rect(stretch=True, insets=[66, 0, 56, 0]), label(text, "body", minSize=16,
                                                                                         autoSize=True))
    if done:
        node(rid + "Done", rid, "Done", rect(anchorMin=[1, 0.5], anchorMax=[1, 0.5], pivot=[1, 0.5],
                                            anchoredPosition=[-14, 0], sizeDelta=[36, 36]),
             {"type": "Image", "sprite": "IconCheck", "colour": "pine", "raycastTarget": False})

section("sChapters", "right", "Chapters")
node("chapters", "right", "Chapters", rect(), fixed(h=124),
     {"type": "Image", "colour": "clear"}, {"type": "RectMask"},
     {"type": "StepScroller", "content": {"ref": "chaptersContent"}})
node("chaptersContent", "chapters", "Content", rect(anchorMin=[0, 0], anchorMax=[0, 1], pivot=[0, 0.5],
                                                   sizeDelta=[1008, 0]),
     {"type": "HorizontalLayoutGroup", "forceExpandHeight": True, "controlChildWidth": False})
for i, (title, colour, deep) in enumerate([("Chapter 1", "sky", "skyDeep"), ("Chapter 2", "pine", "pineDeep"),
                                           ("Chapter 3", "berry", "berryDeep")]):
    cid = "chapter%d" % i
    node(cid, "chaptersContent", title, rect(sizeDelta=[336, 0]))
    node(cid + "Card", cid, "Card", rect(stretch=True, insets=[0, 4, 0, 10]),
         {"type": "Image", "sprite": "PanelLarge", "imageType": "Sliced", "colour": colour,
          "shadowColour": deep, "shadowOffset": [0, -6]})
    node(cid + "Icon", cid + "Card", "Icon", rect(anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                                                  anchoredPosition=[22, 0], sizeDelta=[64, 64]),
         {"type": "Image", "sprite": "IconSnowflake", "colour": "white", "raycastTarget": False})
    node(cid + "Text", cid + "Card", "Caption", rect(stretch=True, insets=[100, 0, 16, 0]),
         label(title, "heading", colour="white"))
node("dots", "right", "Dots", rect(), fixed(h=20),
     {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter", "controlChildWidth": False,
      "controlChildHeight": False})
for i in range(3):
    node("dot%d" % i, "dots", "Dot", rect(sizeDelta=[16, 16]),
         {"type": "Image", "sprite": "Circle", "colour": "sky" if i == 0 else "frost"})

# A fading toast over everything (a fade group that lets touches through).
node("toast", "root", "Toast", rect(anchorMin=[0.5, 1], anchorMax=[0.5, 1], pivot=[0.5, 1], anchoredPosition=[0, -32],
                                    sizeDelta=[280, 64]),
     {"type": "CanvasGroup", "alpha": 0.9, "blocksRaycasts": False},
     {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": "ink"})
node("toastText", "toast", "Text", rect(stretch=True), label("Progress saved", "body", align="Center",
                                                               colour="white"))

out = pathlib.Path(__file__).resolve().parents[2] / "assets" / "ui" / "UiGallery.json"
_screen.write(out)
