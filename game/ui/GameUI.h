#pragma once
// Game::UI::GameUI — the base of every screen and panel of the game: it opens
// and closes itself and knows whether it survives scene changes.
//
// A screen's class name is its stable key: ScreenName() gives the short name
// ("PreloadingUI") that the UI manager caches it under and that its template
// is named after (GameUISettings.UiResourceLoadPath + name). Each screen class
// declares it as c_screenName, spelled out rather than taken from the
// compiler, so renaming a namespace never renames a file.
//
// On creation the drawing surface (the Canvas) and the content rectangle come
// from the same object when the data file does not set them; with
// closedAtAwake (the default) the content starts hidden; with
// cachedAcrossScenes the object is kept across scene changes. Close hides a
// cached screen and destroys any other. A destroyed screen leaves the cache.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/IGameUI.h"

#include <string_view>

namespace Engine::Core {
class TypeRegistry;
}
namespace Game::UI {

class GameUI : public Engine::Core::Component, public IGameUI {
public:
    static constexpr std::string_view c_screenName = "GameUI";

    /// The key of this screen's class in the UI manager.
    virtual std::string_view ScreenName() const { return c_screenName; }

    bool IsCachedAcrossTheScenes() const override { return _cachedAcrossScenes; }
    void Open() override;
    void Close() override;

    /// The screen's drawing surface, readable by other code.
    Engine::UI::Canvas* GetCanvas() const { return _canvas.Get(); }
    /// The rectangle that holds everything visible.
    Engine::UI::RectTransform* Content() const { return _content.Get(); }
    /// Whether the content is shown.
    bool IsOpen() const;

    void Awake() override;
    void OnDestroy() override;

    /// Registers the base fields for a screen type being registered.
    template <class Builder>
    static void AddFields(Builder& builder);

protected:
    GameUI() = default;
    GameUI(const GameUI&) = default;

    Engine::Core::Handle<Engine::UI::Canvas> _canvas;
    bool _cachedAcrossScenes = false;
    Engine::Core::Handle<Engine::UI::RectTransform> _content;
    bool _closedAtAwake = true;
};

template <class Builder>
void GameUI::AddFields(Builder& builder)
{
    builder.Field("canvas", &GameUI::_canvas)
        .Field("cachedAcrossScenes", &GameUI::_cachedAcrossScenes)
        .Field("content", &GameUI::_content)
        .Field("closedAtAwake", &GameUI::_closedAtAwake);
}

} // namespace Game::UI
