#pragma once
// Game::Tricks::Components::TrickMessageLabel — the ride's trick messages as
// plain text over the view, until the head-up display shows them properly.
//
// Listens to the ride's score manager through its events, as the head-up
// display will: the trick in progress with its points, the last success or
// failure message ("Well done! +20 pts!", "FAIL -250"), coins picked up and
// the ride's total. Draws three outlined lines at the top of the screen;
// headless runs keep the text (Text()) without drawing. Main thread.
#include "engine/core/Component.h"
#include "engine/render/UiDrawer.h"
#include "engine/render/text/TextLayout.h"
#include "game/tricks/scoring/CoinSettings.h"

#include <string>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Tricks::Scoring {
class ScoreManager;
}

namespace Game::Tricks::Components {

class TrickMessageLabel : public Engine::Core::Component, public Engine::Render::UiDrawer {
public:
    TrickMessageLabel() = default;
    /// A copy listens on its own once it updates.
    TrickMessageLabel(const TrickMessageLabel& other) : Engine::Core::Component(other) {}

    /// The lines shown now, joined with newlines.
    std::string Text() const;
    /// The last success or failure message.
    const std::string& Message() const { return _message; }

    void Update() override;
    void OnDisable() override;
    void DrawUi(Engine::Render::UiLayer& layer) override;

    static void Register(Engine::Core::TypeRegistry& types);

private:
    void Subscribe(Scoring::ScoreManager& score);
    void Unsubscribe();
    void OnChanged();
    void OnCoin(Scoring::CoinProps props);
    void OnSuccess();
    void OnFailed();

    Scoring::ScoreManager* _score = nullptr;
    std::string _trick;
    std::string _message;
    std::string _total;
    Engine::Render::TextLayout _layout;
    std::string _laidOut;
};

} // namespace Game::Tricks::Components
