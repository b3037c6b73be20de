/*
 * Runs animations as a list of tweens that Step advances. The factory methods wrap a property
 * write in a callback and pass it to Add, which stores the tween and gives it an id; Step turns
 * elapsed time into an eased factor and feeds it to that callback. Kill, completion and the loss
 * of a target only set flags, and flagged tweens leave the list at the end of Step, so a callback
 * can kill tweens while the list is being walked.
 */
#include <cstdint> // tweeny's headers use the fixed-width types without including it

#include "engine/ui/Tween.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"

#include <easing.h>

#include <algorithm>
#include <cmath>

namespace Engine::UI {

float Evaluate(Ease ease, float t)
{
    using tweeny::easing;
    // Only the input is clamped: BackOut and ElasticOut pass 1 on the way, so callers get factors
    // slightly beyond the end value.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return easing::linear.run(t, 0.0f, 1.0f);
    case Ease::QuadIn:
        return easing::quadraticIn.run(t, 0.0f, 1.0f);
    case Ease::QuadOut:
        return easing::quadraticOut.run(t, 0.0f, 1.0f);
    case Ease::QuadInOut:
        return easing::quadraticInOut.run(t, 0.0f, 1.0f);
    case Ease::CubicOut:
        return easing::cubicOut.run(t, 0.0f, 1.0f);
    case Ease::SineInOut:
        return easing::sinusoidalInOut.run(t, 0.0f, 1.0f);
    case Ease::BackOut:
        return easing::backOut.run(t, 0.0f, 1.0f);
    case Ease::ElasticOut:
        return easing::elasticOut.run(t, 0.0f, 1.0f);
    case Ease::BounceOut:
        return easing::bounceOut.run(t, 0.0f, 1.0f);
    }
    return t;
}

Tween& Tween::Then(Tween& next)
{
    // The link is kept as an id, not a pointer, so a successor that has left the list by then
    // simply matches nothing in Step.
    next._waiting = true;
    _next.push_back(next._id);
    return *this;
}

Tween& Tweens::Add(float duration, Tween::Apply apply, const Core::Object* target)
{
    auto tween = std::make_unique<Tween>();
    // Ids start at 1, which leaves 0 as the value of a tween that was never added.
    tween->_id = ++_nextId;
    tween->_duration = std::max(0.0f, duration);
    tween->_apply = std::move(apply);
    if (target) {
        tween->_target = Core::Handle<Core::Object>(target);
        // Tells a tween made without a target from one whose target has died; the handle is empty
        // in both cases.
        tween->_hasTarget = true;
    }
    _tweens.push_back(std::move(tween));
    // The tween lives on the heap, so the reference survives growth of the vector, but not the
    // Step that erases the tween.
    return *_tweens.back();
}

Tween& Tweens::Number(float from, float to, float duration, std::function<void(float)> apply,
                      const Core::Object* target)
{
    return Add(
        duration, [from, to, apply = std::move(apply)](float e) { apply(from + (to - from) * e); }, target);
}

Tween& Tweens::Move(RectTransform& rect, Math::Vec2 to, float duration)
{
    // The start is read when the tween starts, so a chained move goes on from where the last one ended.
    auto from = std::make_shared<std::optional<Math::Vec2>>();
    RectTransform* target = &rect;
    return Add(
        duration,
        [target, from, to](float e) {
            // Read once and shared by all copies of the callback, so each loop runs from the same
            // start. From {10, 0} to {0, -40}, a factor of 0.5 gives {5, -20}.
            if (!*from)
                *from = target->AnchoredPosition;
            target->AnchoredPosition = **from + (to - **from) * e;
        },
        &rect);
}

Tween& Tweens::Colour(Graphic& graphic, Math::Vec4 to, float duration)
{
    auto from = std::make_shared<std::optional<Math::Vec4>>();
    Graphic* target = &graphic;
    return Add(
        duration,
        [target, from, to](float e) {
            if (!*from)
                *from = target->GetColour();
            target->SetColour(**from + (to - **from) * e);
        },
        &graphic);
}

Tween& Tweens::Alpha(Graphic& graphic, float to, float duration)
{
    auto from = std::make_shared<std::optional<float>>();
    Graphic* target = &graphic;
    return Add(
        duration,
        [target, from, to](float e) {
            if (!*from)
                *from = target->GetColour().a;
            target->SetAlpha(**from + (to - **from) * e);
        },
        &graphic);
}

Tween& Tweens::Fade(CanvasGroup& group, float to, float duration)
{
    auto from = std::make_shared<std::optional<float>>();
    CanvasGroup* target = &group;
    return Add(
        duration,
        [target, from, to](float e) {
            if (!*from)
                *from = target->GetAlpha();
            target->SetAlpha(**from + (to - **from) * e);
        },
        &group);
}

Tween* Tweens::Find(Tween::Id id)
{
    // A killed tween counts as gone at once, though it stays in the list until the next clean-up;
    // waiting tweens are found.
    for (auto& tween : _tweens)
        if (tween->_id == id && !tween->_killed)
            return tween.get();
    return nullptr;
}

void Tweens::Kill(Tween::Id id)
{
    if (Tween* tween = Find(id))
        tween->_killed = true;
}

void Tweens::KillTarget(const Core::Object& target)
{
    const Core::Handle<Core::Object> handle(&target);
    for (auto& tween : _tweens)
        if (tween->_hasTarget && tween->_target == handle)
            tween->_killed = true;
}

void Tweens::Step(float unscaledDelta, float scaledDelta)
{
    // Index loop: callbacks may add tweens; those start stepping next frame,
    // and so do tweens whose predecessor ends now (they start from 0 then).
    std::vector<Tween::Id> released;
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Refers to the heap object, so it stays valid when a callback adds tweens and the vector
        // reallocates.
        Tween& tween = *_tweens[i];
        if (tween._killed || tween._done || tween._waiting)
            continue;
        if (tween._hasTarget && !tween._target) {
            tween._killed = true; // its target is gone: no more writes, no complete call
            continue;
        }
        float dt = tween._scaled ? scaledDelta : unscaledDelta;
        if (tween._delay > 0.0f) {
            // Time left over from the delay goes into the run: with 0.1 s of delay and a step of
            // 0.15 s, the tween starts 0.05 s in.
            const float used = std::min(tween._delay, dt);
            tween._delay -= used;
            dt -= used;
            if (tween._delay > 0.0f)
                continue;
        }
        tween._elapsed += dt;
        bool finished = false;
        // One step may cover several runs. An endless tween of 0.3 s with 0.7 s elapsed applies
        // its end value twice, then continues at 0.1 s into the third run.
        for (;;) {
            const float duration = tween._duration;
            const bool runEnded = tween._elapsed >= duration;
            float t = duration > 0.0f ? std::min(tween._elapsed / duration, 1.0f) : 1.0f;
            // Runs count from 0, so the odd ones go backwards; a yo-yo of two loops ends at its
            // start value.
            if (tween._yoyo && tween._run % 2 == 1)
                t = 1.0f - t;
            const float eased = Evaluate(tween._ease, t);
            tween._apply(eased);
            if (tween._onUpdate)
                tween._onUpdate(eased);
            // Callbacks may have killed the tween, in which case neither another run nor the
            // complete call follows.
            if (tween._killed || !runEnded)
                break;
            ++tween._run;
            if (tween._loops >= 0 && tween._run >= tween._loops) {
                finished = true;
                break;
            }
            tween._elapsed = duration > 0.0f ? tween._elapsed - duration : 0.0f;
            if (duration <= 0.0f || tween._elapsed <= 0.0f)
                break; // an endless zero-length loop must not spin
        }
        if (!finished || tween._killed)
            continue;
        tween._done = true;
        if (tween._onComplete)
            tween._onComplete();
        // Collected after the complete call, so a successor chained inside that callback is
        // released too.
        released.insert(released.end(), tween._next.begin(), tween._next.end());
    }
    for (Tween::Id next : released)
        for (auto& other : _tweens)
            if (other->_id == next)
                other->_waiting = false;
    std::erase_if(_tweens, [](const std::unique_ptr<Tween>& tween) { return tween->_killed || tween->_done; });
}

} // namespace Engine::UI
