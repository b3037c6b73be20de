"""Helpers for writing the game's UI object lists (screens, scenes, the ride HUD) as the scene loader reads
them: objects with an id, a parent and components. Used by make_screens.py and make_gallery.py."""
import json


class Screen:
    def __init__(self):
        self.objects = []
        self._ids = set()

    def node(self, id, parent, name, *components, active=True):
        assert id not in self._ids, id
        self._ids.add(id)
        o = {"id": id, "name": name}
        if parent:
            o["parent"] = parent
        if not active:
            o["active"] = False
        o["components"] = [c for c in components if c]
        self.objects.append(o)
        return id

    def write(self, path):
        lines = ",\n".join("    " + json.dumps(o, ensure_ascii=False) for o in self.objects)
        path.write_text('{\n  "objects": [\n' + lines + "\n  ]\n}\n", encoding="utf-8")
        print(path, len(self.objects), "objects")


def rect(**kw):
    c = {"type": "RectTransform"}
    c.update(kw)
    return c


def anchored(ax, ay, size, pos=(0, 0), pivot=None):
    """A fixed-size rectangle anchored at one point of its parent (0..1 each way)."""
    return rect(anchorMin=[ax, ay], anchorMax=[ax, ay], pivot=list(pivot or (ax, ay)), sizeDelta=list(size),
                anchoredPosition=list(pos))


def fixed(h=None, w=None, flex=None, min_h=None, flex_h=None):
    c = {"type": "LayoutElement"}
    if min_h is not None:
        c["minHeight"] = min_h
    if h is not None:
        c["preferredHeight"] = h
    if w is not None:
        c["preferredWidth"] = w
    if flex is not None:
        c["flexibleWidth"] = flex
    if flex_h is not None:
        c["flexibleHeight"] = flex_h
    return c


def label(text, style, align="Left", valign="Middle", **kw):
    c = {"type": "Label", "style": style, "text": text, "align": align, "verticalAlign": valign, "wrap": False}
    c.update(kw)
    return c


def key(locale_key):
    """The label beside it shows this locale key's text (assets/locales/*)."""
    return {"type": "UILocalizedLabel", "key": locale_key}


def image(colour, sprite=None, sliced=False, shadow=None, shadow_offset=(0, -6), raycast=True, **kw):
    c = {"type": "Image", "colour": colour}
    if sprite:
        c["sprite"] = sprite
    if sliced:
        c["imageType"] = "Sliced"
    if shadow:
        c["shadowColour"] = shadow
        c["shadowOffset"] = list(shadow_offset)
    if not raycast:
        c["raycastTarget"] = False
    c.update(kw)
    return c


def button(s, id, parent, text, colour, shadow, locale, rect_component, text_colour="white", icon=None,
           layout=None, style="button"):
    """A pill button with an optional icon left of its caption (a SimpleButton with a localised caption)."""
    s.node(id, parent, text, rect_component, layout,
           image(colour, "Pill", sliced=True, shadow=shadow),
           {"type": "Button"},
           {"type": "SimpleButton", "specialId": id, "label": {"ref": id + "Text"}})
    if icon:
        s.node(id + "Icon", id, "Icon", anchored(0, 0.5, (40, 40), (26, 0)),
               image(text_colour, icon, raycast=False))
    # Captions shrink to fit a narrow button (another language's longer word) rather than run under the icon.
    s.node(id + "Text", id, "Caption", rect(stretch=True, insets=[72, 0, 24, 0] if icon else [16, 0, 16, 0]),
           label(text, style, align="Center", colour=text_colour, autoSize=True, minSize=18),
           {"type": "UITextHelper"}, key(locale))
    return id


def pill(s, id, parent, rect_component, colour, shadow, icon, text, value_id, right_inset=20):
    """A rounded value badge: an icon and a number (coins, XP, score, time)."""
    s.node(id, parent, text, rect_component, image(colour, "Pill", sliced=True, shadow=shadow, shadow_offset=(0, -4),
                                                   raycast=False))
    s.node(id + "Icon", id, "Icon", anchored(0, 0.5, (44, 44), (12, 0)), image("white", icon, raycast=False))
    s.node(value_id, id, "Value", rect(stretch=True, insets=[62, 0, right_inset, 0]),
           label("0", "heading", align="Right", colour="white", autoSize=True, minSize=18))
    return id
