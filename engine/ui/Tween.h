#pragma once
// Engine::UI::Tweens — UI animations: a value moved from one end to another
// over a duration with an easing curve (tweeny's), applied to a rectangle's
// position, a graphic's colour or alpha, a fade group's alpha, or handed to a
// callback as a number.
//
//   auto& t = tweens.Move(rect, {0, -40}, 0.3f).SetEase(Ease::BackOut).SetDelay(0.1f);
//   tweens.Fade(group, 0.0f, 0.2f).OnComplete([&] { panel.SetActive(false); });
//   tweens.Number(0, 100, 1.0f, [&](float v) { label.SetText(...); }).SetLoops(-1, true); // endless yo-yo
//   first.Then(second); // second starts when first completes
//
// Rules: a tween with a target dies silently with its target (no complete
// call); several tweens may drive one property at once and are applied in
// the order they were made, so the newest wins; durations of 0 jump to the
// end in the next step; loops count whole runs (-1: endless), a yo-yo loop
// runs back on every second run. Tweens run on unscaled time, so menus
// animate while the game is paused, unless SetScaled(true).
//
// Owned by the UI system, stepped once per frame after the updates; main thread.
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine::UI {

class CanvasGroup;
class Graphic;
class RectTransform;

enum class Ease : std::uint8_t {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicOut,
    SineInOut,
    BackOut,
    ElasticOut,
    BounceOut
};

/// Eased progress 0..1 (through tweeny's easing functions).
float Evaluate(Ease ease, float t);

class Tween {
public:
    using Id = std::uint32_t;

    Tween& SetDelay(float seconds)
    {
        _delay = seconds;
        return *this;
    }
    Tween& SetEase(Ease ease)
    {
        _ease = ease;
        return *this;
    }
    /// Runs count times (-1: for ever); yoyo runs every second time backwards.
    Tween& SetLoops(int count, bool yoyo = false)
    {
        _loops = count;
        _yoyo = yoyo;
        return *this;
    }
    /// Follows the game's time scale (stops during a pause).
    Tween& SetScaled(bool scaled)
    {
        _scaled = scaled;
        return *this;
    }
    /// Called with the eased value every step.
    Tween& OnUpdate(std::function<void(float)> callback)
    {
        _onUpdate = std::move(callback);
        return *this;
    }
    Tween& OnComplete(std::function<void()> callback)
    {
        _onComplete = std::move(callback);
        return *this;
    }
    /// Makes next wait until this one completes, then start.
    Tween& Then(Tween& next);

    Id GetId() const { return _id; }
    bool IsPlaying() const { return !_waiting && !_done; }
    bool IsDone() const { return _done; }

private:
    friend class Tweens;
    using Apply = std::function<void(float eased)>;

    Id _id = 0;
    Core::Handle<Core::Object> _target;
    bool _hasTarget = false;
    Apply _apply;
    float _duration = 0.0f;
    float _delay = 0.0f;
    float _elapsed = 0.0f;
    Ease _ease = Ease::QuadOut;
    int _loops = 1;
    int _run = 0;
    bool _yoyo = false;
    bool _scaled = false;
    bool _waiting = false;
    bool _done = false;
    bool _killed = false;
    std::function<void(float)> _onUpdate;
    std::function<void()> _onComplete;
    std::vector<Id> _next;
};

class Tweens {
public:
    /// A number from `from` to `to`, handed to apply every step.
    Tween& Number(float from, float to, float duration, std::function<void(float)> apply,
                  const Core::Object* target = nullptr);
    /// The rectangle's anchored position from where it is to `to`.
    Tween& Move(RectTransform& rect, Math::Vec2 to, float duration);
    /// The graphic's colour from what it is to `to`.
    Tween& Colour(Graphic& graphic, Math::Vec4 to, float duration);
    /// The graphic's alpha.
    Tween& Alpha(Graphic& graphic, float to, float duration);
    /// The fade group's alpha.
    Tween& Fade(CanvasGroup& group, float to, float duration);

    /// Stops a tween (no complete call); stale ids are ignored.
    void Kill(Tween::Id id);
    /// Stops every tween of a target.
    void KillTarget(const Core::Object& target);
    void Clear() { _tweens.clear(); }
    /// A live tween by id, or null.
    Tween* Find(Tween::Id id);
    std::size_t Count() const { return _tweens.size(); }

    /// Advances every tween; unscaled for most, scaled for those that asked.
    void Step(float unscaledDelta, float scaledDelta);

private:
    Tween& Add(float duration, Tween::Apply apply, const Core::Object* target);

    std::vector<std::unique_ptr<Tween>> _tweens;
    Tween::Id _nextId = 0;
};

} // namespace Engine::UI
