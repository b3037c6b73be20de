/*
 * Shows the ride's total, the trick in progress and the latest message as three centred lines.
 * Update looks for a score manager until one exists and subscribes to its events; the handlers
 * then rebuild the strings, and DrawUi lays them out and draws them. The handlers read the manager
 * through _score, so they rely on Subscribe having set it.
 */
#include "game/tricks/components/TrickMessageLabel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/ui2d/UiLayer.h"
#include "game/core/Handler.h"
#include "game/tricks/components/ScoreManagerHost.h"
#include "game/tricks/scoring/ScoreManager.h"

namespace Game::Tricks::Components {

using Core::MakeHandler;

void TrickMessageLabel::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<TrickMessageLabel>("TrickMessageLabel");
}

void TrickMessageLabel::Update()
{
    // The score manager is made with the ride, possibly after this label.
    if (_score == nullptr) {
        if (Scoring::ScoreManager* score = ScoreManagerHost::Find()) {
            Subscribe(*score);
        }
    }
}

// The handlers carry a pointer to this label and must not stay behind in the manager. With _score
// null again, Update subscribes afresh once the label is back in use.
void TrickMessageLabel::OnDisable() { Unsubscribe(); }

void TrickMessageLabel::Subscribe(Scoring::ScoreManager& score)
{
    _score = &score;
    score.OnChanged.Add(MakeHandler<&TrickMessageLabel::OnChanged>(this));
    score.OnCoinCollected.Add(MakeHandler<&TrickMessageLabel::OnCoin>(this));
    score.OnSwitchSuccess.Add(MakeHandler<&TrickMessageLabel::OnSuccess>(this));
    score.OnTrickSuccess.Add(MakeHandler<&TrickMessageLabel::OnSuccess>(this));
    score.OnRailsSuccess.Add(MakeHandler<&TrickMessageLabel::OnSuccess>(this));
    score.OnTrickFailed.Add(MakeHandler<&TrickMessageLabel::OnFailed>(this));
    score.OnRailsFailed.Add(MakeHandler<&TrickMessageLabel::OnFailed>(this));
    // Fills the lines at once, since points may have been scored before the label found the
    // manager.
    OnChanged();
}

void TrickMessageLabel::Unsubscribe()
{
    // Makes a repeated call, or one before any manager was found, do nothing.
    if (_score == nullptr) {
        return;
    }
    // Mirrors Subscribe entry by entry: an event added there needs its removal here.
    _score->OnChanged.Remove(MakeHandler<&TrickMessageLabel::OnChanged>(this));
    _score->OnCoinCollected.Remove(MakeHandler<&TrickMessageLabel::OnCoin>(this));
    _score->OnSwitchSuccess.Remove(MakeHandler<&TrickMessageLabel::OnSuccess>(this));
    _score->OnTrickSuccess.Remove(MakeHandler<&TrickMessageLabel::OnSuccess>(this));
    _score->OnRailsSuccess.Remove(MakeHandler<&TrickMessageLabel::OnSuccess>(this));
    _score->OnTrickFailed.Remove(MakeHandler<&TrickMessageLabel::OnFailed>(this));
    _score->OnRailsFailed.Remove(MakeHandler<&TrickMessageLabel::OnFailed>(this));
    _score = nullptr;
}

void TrickMessageLabel::OnChanged()
{
    _trick.clear();
    // A current score of 0 means no trick is in progress, and the line stays empty.
    if (_score->CurrentScore() != 0) {
        _trick = _score->TrickGrabLabel();
        if (!_score->TrickLabel().empty()) {
            // The gap goes in only after a grab label, so a spin without a grab does not start
            // with blanks. Labels A and B with 300 points read "A  B  +300".
            _trick += (_trick.empty() ? "" : "  ") + _score->TrickLabel();
        }
        _trick += "  +" + std::to_string(_score->CurrentScore());
    }
    _total = "Score " + std::to_string(_score->TotalScore());
}

void TrickMessageLabel::OnCoin(Scoring::CoinProps props)
{
    // The message stays until the next coin, success or failure replaces it; OnChanged leaves it
    // alone.
    _message = "+" + std::to_string(props.Score()) + " PTS";
    OnChanged();
}

void TrickMessageLabel::OnSuccess()
{
    _message = _score->SuccessMessage();
    OnChanged();
}

void TrickMessageLabel::OnFailed()
{
    _message = _score->FailedMessage();
    OnChanged();
}

std::string TrickMessageLabel::Text() const { return _total + "\n" + _trick + "\n" + _message; }

void TrickMessageLabel::DrawUi(Engine::Render::UiLayer& layer)
{
    const std::string text = Text();
    // Layout is redone only when the text differs from the one last laid out; other frames draw
    // the kept layout.
    if (text != _laidOut) {
        Engine::Render::TextStyle style;
        style.Size = 30;
        style.Align = Engine::Render::TextAlign::Center;
        style.OutlineWidth = 2;
        style.OutlineColour = {0.05f, 0.1f, 0.2f, 1.0f};
        Engine::Render::LayOutText(layer.TextFont(), text, {0.0f, 16.0f, 1280.0f, 140.0f}, style, _layout);
        _laidOut = text;
    }
    layer.Batch().DrawText(_layout, layer.TextTexture());
}

} // namespace Game::Tricks::Components
