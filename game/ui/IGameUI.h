#pragma once
// Game::UI::IGameUI — what every screen or panel offers the code that opens
// it, whoever holds it (the UI manager's cache, a state, another screen).
//
// Main thread only.
namespace Game::UI {

class IGameUI {
public:
    virtual ~IGameUI() = default;
    virtual void Open() = 0;
    virtual void Close() = 0;
    /// The screen survives scene changes and is hidden rather than destroyed when closed.
    virtual bool IsCachedAcrossTheScenes() const = 0;
};

} // namespace Game::UI
