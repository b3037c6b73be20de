#pragma once
// Engine::UI::Toggle and ToggleGroup — an on/off switch (a check box, a
// settings switch, a tab), and a group in which at most one toggle is on.
//
// A click (or Enter / A while focused) flips it. Setting IsOn from code
// raises OnValueChanged when the value changes, as a click does; the group
// then switches its other toggles off (each raising its own change). In a
// group that does not allow switching off, clicking the toggle that is on
// leaves it on. SetIsOnWithoutNotify changes the look only.
//
// Looks: the checkmark's object shows while on, the off mark's while off;
// the target graphic takes onColour / offColour when either is set (a
// switch's track, a segment of a segmented control).
//
// Main thread only.
#include "engine/ui/Selectable.h"

#include <vector>

namespace Engine::UI {

class ToggleGroup;

class Toggle final : public Selectable {
public:
    /// Shown while on (its whole object), and the mark shown while off (a switch's knob on the other side).
    Core::Handle<Graphic> Checkmark;
    Core::Handle<Graphic> OffMark;
    Core::Handle<ToggleGroup> Group;
    ThemeColour OnColour{Math::Vec4(0.0f)}; ///< transparent: unchanged
    ThemeColour OffColour{Math::Vec4(0.0f)};
    UiEvent<bool> OnValueChanged;

    static void Register(Core::TypeRegistry& types);

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick(const Platform::PointerEvent& event) override;
    void OnSubmit() override;
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    friend class ToggleGroup;
    void Flip();
    void Set(bool on, bool notify);
    void UpdateMark();

    bool _isOn = false;
};

class ToggleGroup final : public UIBehaviour {
public:
    bool AllowSwitchOff = false;

    static void Register(Core::TypeRegistry& types);

    /// The toggle that is on, or null.
    Toggle* ActiveToggle() const;
    const std::vector<Toggle*>& Toggles() const { return _toggles; }

private:
    friend class Toggle;
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    void TurnedOn(Toggle& toggle);

    std::vector<Toggle*> _toggles;
};

} // namespace Engine::UI
