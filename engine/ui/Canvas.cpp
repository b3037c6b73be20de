/*
 * Flattens a hierarchy of game objects into a list of nodes, gives each one a rectangle in canvas
 * units and in pixels, then draws and hit-tests from that list. LayOut runs the whole chain:
 * Build, Measure and Place for the horizontal axis, the same two for the vertical axis, then
 * Finish. The list is depth-first with parents before their descendants, so walking it backwards
 * works bottom-up and forwards top-down. HitTest and DrawInto read what the last layout left,
 * through raw pointers to objects and components, so a change to the hierarchy needs a new layout
 * before either is used.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphAtlasTexture.h"
#include "engine/render/ui2d/UiLayer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UISystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine::UI {

namespace {
constexpr float c_huge = 1.0e7f;
// How far beyond its rectangle a graphic may draw (drop shadows), in pixels.
constexpr float c_cullMargin = 32.0f;
// Stands for "no mask applies": Finish hands it down unchanged and DrawInto compares against it by
// value.
const Render::UiRect c_noClip{-c_huge, -c_huge, 2.0f * c_huge, 2.0f * c_huge};

// Left and top edges count as inside, right and bottom do not, so a point on the edge shared by
// two neighbours belongs to only one of them.
bool Contains(const Render::UiRect& rect, Math::Vec2 point)
{
    return point.x >= rect.X && point.y >= rect.Y && point.x < rect.Right() && point.y < rect.Bottom();
}

// Alignment as fractions: x from the left, y from the bottom (Y up).
Math::Vec2 AlignmentFactor(ChildAlignment alignment)
{
    // Relies on the enumerators running row by row from the top, three to a row. Index 5 gives x =
    // 2 * 0.5 = 1 and y = 1 - 1 * 0.5 = 0.5, the right end of the middle row.
    const int index = static_cast<int>(alignment);
    const float x = static_cast<float>(index % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;
    return {x, y};
}
} // namespace

// Copies the settings only. The node and graphic lists stay empty, since the other canvas's lists
// point into its own hierarchy; the copy has nothing to draw until it is laid out.
Canvas::Canvas(const Canvas& other)
    : UIBehaviour(other),
      Render::UiDrawer(other),
      SortOrder(other.SortOrder),
      ReferenceResolution(other.ReferenceResolution),
      MatchWidthOrHeight(other.MatchWidthOrHeight)
{
}

void Canvas::Register(Core::TypeRegistry& types)
{
    types.Component<Canvas>("Canvas")
        .Field("sortOrder", &Canvas::SortOrder)
        .Field("referenceResolution", &Canvas::ReferenceResolution)
        .Field("matchWidthOrHeight", &Canvas::MatchWidthOrHeight);
}

// Looks at ancestors only, and passes over inactive or disabled canvases, so a canvas below a
// disabled one counts as a root.
bool Canvas::IsRoot() const
{
    for (Core::Transform* parent = GetTransform().Parent(); parent; parent = parent->Parent())
        if (Canvas* above = parent->GetGameObject().GetComponent<Canvas>(); above && above->IsActiveAndEnabled())
            return false;
    return true;
}

float Canvas::ScaleFor(Math::Vec2 screen, float uiScale) const
{
    // Both sizes are held at 1 or more, which keeps the divisions and logarithms below away from
    // zero.
    const Math::Vec2 reference = glm::max(ReferenceResolution, Math::Vec2(1.0f));
    const float logWidth = std::log2(std::max(screen.x, 1.0f) / reference.x);
    const float logHeight = std::log2(std::max(screen.y, 1.0f) / reference.y);
    const float match = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms gives a geometric mean. A 2400×1080 screen against 1280×720 has ratios
    // 1.875 and 1.5: match 1 gives 1.5, and match 0.5 gives the root of their product, about 1.68.
    return std::exp2(logWidth + (logHeight - logWidth) * match) * uiScale;
}

void Canvas::LayOut()
{
    // Without a system the inputs of the last layout are used again; before any layout those are
    // the member defaults.
    if (UISystem* system = UISystem::Current())
        LayOut(system->ScreenSize(), system->UiScale());
    else
        LayOut(_screen, _uiScale);
}

void Canvas::LayOut(Math::Vec2 screenPixels, float uiScale)
{
    _screen = glm::max(screenPixels, Math::Vec2(1.0f));
    _uiScale = uiScale;
    _scale = ScaleFor(_screen, uiScale);
    // A larger scale leaves fewer units to lay out in: 2400×1080 pixels at scale 1.5 make a canvas
    // of 1600×720.
    _canvasSize = _screen / _scale;
    Build();
    // The horizontal axis is finished before the vertical one is measured, because a graphic's
    // preferred height is asked for the width that Place(0) gave its node.
    Measure(0);
    Place(0);
    Measure(1);
    Place(1);
    Finish();
}

// The lists are cleared before the activity check, so an inactive canvas ends up with no nodes and
// neither draws nor takes hits.
void Canvas::Build()
{
    _nodes.clear();
    _graphics.clear();
    if (!GetGameObject().ActiveInHierarchy())
        return;
    Collect(GetGameObject(), -1);
}

// Adds the object, then its active children recursively, so a subtree fills the indexes from its
// own up to End. Stepping from a child to that child's End therefore reaches the next sibling. A
// root with children A and B, where A has a child C, is stored as root, A, C, B with End 4, 3, 3,
// 4.
void Canvas::Collect(Core::GameObject& object, int parent)
{
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect)
        return; // not a UI object: neither it nor its children are laid out
    const int index = static_cast<int>(_nodes.size());
    _nodes.emplace_back();
    {
        Node& node = _nodes.back();
        node.Object = &object;
        node.Rect = rect;
        node.Parent = parent;
        node.FirstGraphic = static_cast<int>(_graphics.size());
        rect->_scale = _scale;
    }
    for (std::size_t i = 1; i < object.ComponentCount(); ++i) {
        auto* ui = dynamic_cast<UIBehaviour*>(&object.ComponentAt(i));
        if (!ui || !ui->IsActiveAndEnabled())
            continue;
        Node& node = _nodes[static_cast<std::size_t>(index)];
        switch (ui->Kind()) {
        case UiKind::Graphic:
            // All graphics of a node are added before its children are visited, so they form one
            // unbroken run starting at FirstGraphic.
            _graphics.push_back(static_cast<Graphic*>(ui));
            ++node.GraphicCount;
            break;
        case UiKind::LayoutGroup:
            node.Group = static_cast<LayoutGroup*>(ui);
            break;
        case UiKind::LayoutElement:
            node.Element = static_cast<LayoutElement*>(ui);
            break;
        case UiKind::SizeFitter:
            node.Fitter = static_cast<ContentSizeFitter*>(ui);
            break;
        case UiKind::Group:
            node.Fade = static_cast<CanvasGroup*>(ui);
            break;
        case UiKind::Mask:
            node.Mask = true;
            break;
        case UiKind::Canvas:
            // Node 0 holds the canvas being laid out, whose order Finish takes from SortOrder
            // directly; only canvases further down count as nested.
            if (index > 0)
                node.SubCanvas = static_cast<Canvas*>(ui);
            break;
        case UiKind::Rect:
        case UiKind::Other:
            // Only components of these two kinds are asked whether they handle pointers, and the
            // first that does is kept.
            if (!node.Handler) {
                if (auto* handler = dynamic_cast<IPointerHandler*>(ui)) {
                    node.Handler = handler;
                    node.HandlerComponent = ui;
                }
            }
            break;
        }
    }
    Core::Transform& transform = object.GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i) {
        Core::GameObject& child = transform.GetChild(i).GetGameObject();
        if (child.ActiveInHierarchy())
            Collect(child, index);
    }
    // Looked up again by index, because the recursion may have grown the vector and moved its
    // nodes.
    _nodes[static_cast<std::size_t>(index)].End = static_cast<int>(_nodes.size());
}

// Bottom-up: min, preferred and flexible sizes along one axis.
void Canvas::Measure(int axis)
{
    // Children have higher indexes than their parent, so their sizes on this axis are ready when
    // the parent adds them up.
    for (int i = static_cast<int>(_nodes.size()) - 1; i >= 0; --i) {
        Node& node = _nodes[static_cast<std::size_t>(i)];
        float min = 0.0f;
        float pref = 0.0f;
        float flex = 0.0f;
        for (int g = 0; g < node.GraphicCount; ++g) {
            Graphic* graphic = _graphics[static_cast<std::size_t>(node.FirstGraphic + g)];
            // A graphic without a preferred size answers with a negative number, which the maximum
            // with 0 discards. Graphics raise the preferred size only, never the minimum.
            const float p = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight(node.RectSize.x);
            pref = std::max(pref, p);
        }
        if (node.Group) {
            const LayoutGroup& group = *node.Group;
            // True when the group stacks its children on the axis being measured. Their sizes then
            // add up; on the other axis the largest child decides.
            const bool along = group.IsVertical() == (axis == 1);
            const float padding = axis == 0 ? group.Padding.x + group.Padding.z : group.Padding.y + group.Padding.w;
            float sumMin = 0.0f;
            float sumPref = 0.0f;
            int count = 0;
            for (int c = i + 1; c < node.End; c = _nodes[static_cast<std::size_t>(c)].End) {
                const Node& child = _nodes[static_cast<std::size_t>(c)];
                if (child.Element && child.Element->IgnoreLayout)
                    continue;
                const bool controlled = axis == 0 ? group.ControlChildWidth : group.ControlChildHeight;
                const float childPref = controlled ? child.Pref[axis] : child.Rect->SizeDelta[axis];
                // A child whose size the group does not control cannot be shrunk, so its own
                // SizeDelta serves as both minimum and preferred size.
                const float childMin = controlled ? child.Min[axis] : childPref;
                if (along) {
                    sumMin += childMin;
                    sumPref += childPref;
                } else {
                    sumMin = std::max(sumMin, childMin);
                    sumPref = std::max(sumPref, childPref);
                }
                flex = std::max(flex, child.Flex[axis]);
                ++count;
            }
            // Spacing lies between children only. Three children of 40 with spacing 10 and padding
            // 5 on both sides need 120 + 20 + 10 = 150.
            if (along && count > 1) {
                sumMin += group.Spacing * static_cast<float>(count - 1);
                sumPref += group.Spacing * static_cast<float>(count - 1);
            }
            min = std::max(min, sumMin + padding);
            pref = std::max(pref, sumPref + padding);
        }
        if (const LayoutElement* element = node.Element) {
            const float elementMin = axis == 0 ? element->MinWidth : element->MinHeight;
            const float elementPref = axis == 0 ? element->PreferredWidth : element->PreferredHeight;
            const float elementFlex = axis == 0 ? element->FlexibleWidth : element->FlexibleHeight;
            // Values of the layout element replace the measured ones, even with something smaller.
            // Negative means not set, while 0 is a real override.
            if (elementMin >= 0.0f)
                min = elementMin;
            if (elementPref >= 0.0f)
                pref = elementPref;
            if (elementFlex >= 0.0f)
                flex = elementFlex;
        }
        node.Min[axis] = min;
        node.Pref[axis] = std::max(pref, min);
        node.Flex[axis] = flex;
    }
}

// Top-down: the rectangles along one axis, from anchors or from the parent's group.
void Canvas::Place(int axis)
{
    // Reset before the loop, because PlaceChildren sets the flag while the loop runs. A group
    // comes before its children, so their rectangles are already there when the loop reaches them
    // and must not be computed again from anchors.
    for (Node& node : _nodes)
        node.Driven[axis] = false;
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        Node& node = _nodes[i];
        RectTransform& rect = *node.Rect;
        // The root fills the canvas, whatever its own anchors and offsets say.
        if (node.Parent < 0) {
            node.RectMin[axis] = 0.0f;
            node.RectSize[axis] = _canvasSize[axis];
        } else if (!node.Driven[axis]) {
            const Node& parent = _nodes[static_cast<std::size_t>(node.Parent)];
            // The part of the parent between the anchors, to which SizeDelta is added. In a parent
            // 400 wide at 0, anchors 0.25 and 0.75 give a span of 200, and SizeDelta -20 a size of
            // 180. With pivot 0.5 and AnchoredPosition 10 the pivot lies at 100 + 100 + 10 = 210
            // and the left edge at 120.
            const float span = parent.RectSize[axis] * (rect.AnchorMax[axis] - rect.AnchorMin[axis]);
            float size = span + rect.SizeDelta[axis];
            if (node.Fitter) {
                const FitMode fit = axis == 0 ? node.Fitter->HorizontalFit : node.Fitter->VerticalFit;
                if (fit != FitMode::Unconstrained) {
                    size = fit == FitMode::PreferredSize ? node.Pref[axis] : node.Min[axis];
                    // Stored so that span plus SizeDelta yields the fitted size.
                    rect.SizeDelta[axis] = size - span;
                }
            }
            const float pivot = parent.RectMin[axis] + parent.RectSize[axis] * rect.AnchorMin[axis] +
                                span * rect.Pivot[axis] + rect.AnchoredPosition[axis];
            node.RectSize[axis] = size;
            node.RectMin[axis] = pivot - size * rect.Pivot[axis];
        }
        // The node's own rectangle is settled on this axis by now, which PlaceChildren depends on.
        if (node.Group)
            PlaceChildren(static_cast<int>(i), axis);
    }
}

// Works in three passes: starting sizes, sharing out spare or missing space, then positions.
// Children that ignore the layout are skipped in each pass; their Driven flag stays false, so
// Place puts them by their anchors.
void Canvas::PlaceChildren(int index, int axis)
{
    Node& node = _nodes[static_cast<std::size_t>(index)];
    const LayoutGroup& group = *node.Group;
    const bool along = group.IsVertical() == (axis == 1);
    const bool control = axis == 0 ? group.ControlChildWidth : group.ControlChildHeight;
    const bool expand = axis == 0 ? group.ForceExpandWidth : group.ForceExpandHeight;
    const float padStart = axis == 0 ? group.Padding.x : group.Padding.w; // left, or bottom (Y up)
    const float padEnd = axis == 0 ? group.Padding.z : group.Padding.y;   // right, or top
    const float start = node.RectMin[axis] + padStart;
    const float length = std::max(0.0f, node.RectSize[axis] - padStart - padEnd);
    const Math::Vec2 factor = AlignmentFactor(group.Alignment);

    // First the sizes, kept in RectSize of each child.
    float total = 0.0f;
    float flexTotal = 0.0f;
    float shrinkable = 0.0f;
    int count = 0;
    for (int c = index + 1; c < node.End; c = _nodes[static_cast<std::size_t>(c)].End) {
        Node& child = _nodes[static_cast<std::size_t>(c)];
        if (child.Element && child.Element->IgnoreLayout)
            continue;
        float size = control ? child.Pref[axis] : child.Rect->SizeDelta[axis];
        // Across the stacking direction there is nothing to share, so a controlled child that may
        // grow simply takes the full length.
        if (!along && control && (expand || child.Flex[axis] > 0.0f))
            size = length;
        child.RectSize[axis] = size;
        total += size;
        // A child's own flexibility is its weight; forced expansion gives the others a weight of
        // 1.
        flexTotal += child.Flex[axis] > 0.0f ? child.Flex[axis] : (expand ? 1.0f : 0.0f);
        shrinkable += std::max(0.0f, size - child.Min[axis]);
        ++count;
    }
    if (count == 0)
        return;
    const float spacing = along ? group.Spacing * static_cast<float>(count - 1) : 0.0f;
    if (along && control) {
        const float extra = length - total - spacing;
        for (int c = index + 1; c < node.End; c = _nodes[static_cast<std::size_t>(c)].End) {
            Node& child = _nodes[static_cast<std::size_t>(c)];
            if (child.Element && child.Element->IgnoreLayout)
                continue;
            // The weight must match the one summed into flexTotal, or the shares would not add up
            // to the spare space. With length 300, no spacing and children of 50 and 100 weighing
            // 1 and 2, the spare 150 splits into 50 and 100, giving 100 and 200.
            if (extra > 0.0f && flexTotal > 0.0f) {
                const float weight = child.Flex[axis] > 0.0f ? child.Flex[axis] : (expand ? 1.0f : 0.0f);
                child.RectSize[axis] += extra * weight / flexTotal;
            } else if (extra < 0.0f && shrinkable > 0.0f) {
                // Each child gives up space in proportion to its excess over its minimum, and the
                // cap at 1 stops it there. In a length of 200, children of 150 and 100 with
                // minimums 50 and 100 are 50 too long with 100 to spare: the ratio is 0.5 and both
                // end at 100.
                const float ratio = std::min(1.0f, -extra / shrinkable);
                child.RectSize[axis] -= std::max(0.0f, child.RectSize[axis] - child.Min[axis]) * ratio;
            }
        }
    }
    // Added up afresh, since the sharing above may have changed the sizes.
    float used = spacing;
    if (along)
        for (int c = index + 1; c < node.End; c = _nodes[static_cast<std::size_t>(c)].End)
            if (!(_nodes[static_cast<std::size_t>(c)].Element &&
                  _nodes[static_cast<std::size_t>(c)].Element->IgnoreLayout))
                used += _nodes[static_cast<std::size_t>(c)].RectSize[axis];

    // Then the positions: rows from the top, columns from the left.
    const float leftover = std::max(0.0f, length - used);
    // The cursor is the next child's left edge, or its top edge on the vertical axis, where it
    // moves down. With start 0, length 100 and 60 used, middle alignment starts at 100 - 40 * 0.5
    // = 80 and ends at 20. Content that is too long has no leftover, so it starts at the left or
    // top whatever the alignment.
    float cursor = axis == 0 ? start + leftover * factor.x : start + length - leftover * (1.0f - factor.y);
    for (int c = index + 1; c < node.End; c = _nodes[static_cast<std::size_t>(c)].End) {
        Node& child = _nodes[static_cast<std::size_t>(c)];
        if (child.Element && child.Element->IgnoreLayout)
            continue;
        const float size = child.RectSize[axis];
        float min = 0.0f;
        if (along) {
            if (axis == 0) {
                min = cursor;
                cursor += size + group.Spacing;
            } else {
                min = cursor - size;
                cursor -= size + group.Spacing;
            }
        } else {
            // Each child is aligned by itself here. One larger than the length makes the
            // difference negative and, when centred, sticks out equally on both sides.
            min = start + (length - size) * factor[axis];
        }
        child.RectMin[axis] = min;
        child.Driven[axis] = true;
        // Written back, so that the rectangle's own values say where it is.
        RectTransform& rect = *child.Rect;
        // Solves the anchor formula in Place backwards. In a parent 400 wide at 0, a child at 20
        // of size 100 with both anchors 0 and pivot 0.5 gets SizeDelta 100 and AnchoredPosition 20
        // + 50 = 70.
        const float span = node.RectSize[axis] * (rect.AnchorMax[axis] - rect.AnchorMin[axis]);
        rect.SizeDelta[axis] = size - span;
        rect.AnchoredPosition[axis] =
            min + size * rect.Pivot[axis] -
            (node.RectMin[axis] + node.RectSize[axis] * rect.AnchorMin[axis] + span * rect.Pivot[axis]);
    }
}

// Converts rectangles to pixels and hands clip, opacity, sort order and blocking from parent to
// child; the forward walk guarantees that the parent's values are complete.
void Canvas::Finish()
{
    for (std::size_t i = 0; i < _nodes.size(); ++i) {
        Node& node = _nodes[i];
        // Edges are rounded rather than sizes, so neighbours that touch in canvas units also touch
        // in pixels. At scale 1.5, spans 1 to 4 and 4 to 5 become 2 to 6 and 6 to 8.
        const float left = std::round(node.RectMin.x * _scale);
        const float right = std::round((node.RectMin.x + node.RectSize.x) * _scale);
        // Flips the axis: canvas units count up from the bottom, pixels down from the top. On a
        // canvas 720 high at scale 1.5, a node from 620 to 720 covers pixels 0 to 150.
        const float top = std::round((_canvasSize.y - node.RectMin.y - node.RectSize.y) * _scale);
        const float bottom = std::round((_canvasSize.y - node.RectMin.y) * _scale);
        node.Screen = {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
        RectTransform& rect = *node.Rect;
        rect._min = node.RectMin;
        rect._size = node.RectSize;
        rect._screen = node.Screen;
        rect._laidOut = true;
        if (node.Parent < 0) {
            node.Clip = c_noClip;
            node.Alpha = 1.0f;
            node.Sort = SortOrder;
            node.Blocks = true;
        } else {
            const Node& parent = _nodes[static_cast<std::size_t>(node.Parent)];
            node.Clip = parent.Clip;
            node.Alpha = parent.Alpha;
            node.Sort = parent.Sort;
            node.Blocks = parent.Blocks;
        }
        // A mask also clips the node's own graphics, and masks inside masks can only narrow the
        // area.
        if (node.Mask)
            node.Clip = node.Clip.Intersect(node.Screen);
        if (node.Fade) {
            // Opacities multiply, so 0.5 inside 0.5 shows at 0.25. Blocking can only be switched
            // off on the way down, never back on.
            node.Alpha *= std::clamp(node.Fade->Alpha, 0.0f, 1.0f);
            node.Blocks = node.Blocks && node.Fade->BlocksRaycasts;
        }
        // Replaces the inherited order instead of adding to it, and holds for the subtree until
        // another nested canvas.
        if (node.SubCanvas)
            node.Sort = node.SubCanvas->SortOrder;
        for (int g = 0; g < node.GraphicCount; ++g)
            _graphics[static_cast<std::size_t>(node.FirstGraphic + g)]->Prepare(_scale);
    }
}

// Picks the frontmost graphic that accepts the point, then looks upward from its node for a
// handler. A graphic with no handler above it still blocks what lies behind.
Canvas::Hit Canvas::HitTest(Math::Vec2 point) const
{
    Hit best;
    for (int i = static_cast<int>(_nodes.size()) - 1; i >= 0; --i) {
        const Node& node = _nodes[static_cast<std::size_t>(i)];
        if (!node.Blocks || node.GraphicCount == 0 || !Contains(node.Screen, point) || !Contains(node.Clip, point))
            continue;
        // Equal orders are skipped too: the walk runs backwards, so the hit already found is drawn
        // later and lies on top.
        if (best.Blocked && (node.Sort < best.SortOrder || (node.Sort == best.SortOrder)))
            continue; // drawn below the hit already found
        bool hit = false;
        for (int g = 0; g < node.GraphicCount && !hit; ++g) {
            const Graphic* graphic = _graphics[static_cast<std::size_t>(node.FirstGraphic + g)];
            hit = graphic->RaycastTarget && graphic->HitTest(point, node.Screen);
        }
        if (!hit)
            continue;
        best.Blocked = true;
        best.SortOrder = node.Sort;
        best.Index = i;
        best.Handler = nullptr;
        best.HandlerComponent = nullptr;
        // Starts at the hit node itself, so its own handler comes before those of its ancestors.
        for (int n = i; n >= 0; n = _nodes[static_cast<std::size_t>(n)].Parent) {
            if (_nodes[static_cast<std::size_t>(n)].Handler) {
                best.Handler = _nodes[static_cast<std::size_t>(n)].Handler;
                best.HandlerComponent = _nodes[static_cast<std::size_t>(n)].HandlerComponent;
                break;
            }
        }
    }
    return best;
}

// True only for the component that HitTest reports as the handler; being visible at the point is
// not enough.
bool Canvas::Reaches(const Core::Component& component, Math::Vec2 point) const
{
    const Hit hit = HitTest(point);
    return hit.HandlerComponent == &component;
}

// Goes through the nodes in list order and tells the batch about sort order and clip only when
// they change. One open clip is enough at any time, because a node's clip already combines all the
// masks above it.
void Canvas::DrawInto(DrawContext& context)
{
    Render::UiBatcher& batch = context.Batch;
    int sort = std::numeric_limits<int>::min();
    bool clipped = false;
    Render::UiRect clip = c_noClip;
    for (const Node& node : _nodes) {
        if (node.Alpha <= 0.0f || node.GraphicCount == 0)
            continue;
        if (node.Clip.Empty())
            continue;
        // Rows scrolled out of a list: nothing of them (shadow included) can show.
        const Render::UiRect reach{node.Screen.X - c_cullMargin, node.Screen.Y - c_cullMargin,
                                   node.Screen.Width + 2.0f * c_cullMargin, node.Screen.Height + 2.0f * c_cullMargin};
        if (reach.Intersect(node.Clip).Empty())
            continue;
        if (node.Sort != sort) {
            sort = node.Sort;
            batch.SetCanvas(sort);
        }
        // The old clip is popped before the new one is pushed, and the unclipped state is never
        // pushed, so pushes and pops stay paired.
        if (!(node.Clip == clip)) {
            if (clipped)
                batch.PopClip();
            clipped = !(node.Clip == c_noClip);
            if (clipped)
                batch.PushClip(node.Clip);
            clip = node.Clip;
        }
        context.Alpha = node.Alpha;
        batch.SetGroupAlpha(node.Alpha);
        for (int g = 0; g < node.GraphicCount; ++g)
            _graphics[static_cast<std::size_t>(node.FirstGraphic + g)]->Draw(context, node.Screen);
    }
    // Leaves no clip open and full opacity, so whatever uses the batch next does not inherit this
    // canvas's state.
    if (clipped)
        batch.PopClip();
    batch.SetGroupAlpha(1.0f);
}

void Canvas::DrawUi(Render::UiLayer& layer)
{
    // A nested canvas returns here, since its objects are already nodes of the root canvas and
    // would be drawn twice.
    if (!IsRoot() || _nodes.empty())
        return;
    Render::Font& font = layer.TextFont();
    // Filled by position, so the order must follow the members of DrawContext. The final 1 is the
    // opacity, which DrawInto sets again for each node.
    DrawContext context{layer.Batch(),
                        layer.TextTexture(),
                        SpriteLibrary::Main().PictureTexture(),
                        Render::GlyphAtlasTexture::SolidUv(font.Atlas()),
                        _scale,
                        1.0f};
    DrawInto(context);
}

} // namespace Engine::UI
