/*
 * Gathers the world's enabled render components into lists and draws them once a frame. The
 * World's enable, disable and destroy notifications fill and empty the lists, which hold bare
 * pointers and own nothing. After the updates the billboards turn to the main camera; in the
 * render phase the mesh renderers are sorted into merged and dynamic, the renderer draws the
 * scene, and the UI drawers then fill the UI layer. Without a renderer the lists are still kept,
 * but drawing returns at once.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/World.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/UiDrawer.h"
#include "engine/render/ui2d/UiLayer.h"

#include <algorithm>

namespace Engine::Render {

namespace {
// The remaining items keep their order, which CollectScene relies on when it takes the front light
// and atmosphere. An item that is not listed is ignored.
template <class T>
void Erase(std::vector<T*>& list, const T* item)
{
    const auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end())
        list.erase(found);
}

// An item already listed keeps its place, so a component met twice is not drawn twice.
template <class T>
void AddOnce(std::vector<T*>& list, T* item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}
} // namespace

RenderSystem::RenderSystem(Core::World& world, bool withGraphics) : _world(world)
{
    if (withGraphics)
        _renderer = std::make_unique<Renderer>();
    _scene.Static = &_static;
    _scene.World = &_world;
    _scene.Lines = &_lines;
    _world.AddSystem(*this);
    // Components enabled before AddSystem sent this system no notification, so they are fed
    // through the same handler here.
    _world.VisitObjects([&](Core::GameObject& object) {
        for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
            Core::Component& c = object.ComponentAt(i);
            if (c.IsActiveAndEnabled())
                OnComponentEnabled(c);
        }
        return true;
    });
}

// The world is held by reference and used here, so it must outlive this system.
RenderSystem::~RenderSystem() { _world.RemoveSystem(*this); }

FrameStats RenderSystem::LastFrame() const
{
    if (!_renderer)
        return {};
    // A copy: adding the UI's calls does not change the renderer's own count, however often this
    // is asked.
    FrameStats stats = _renderer->LastFrame();
    stats.DrawCalls += _uiDrawCalls;
    return stats;
}

UiLayer* RenderSystem::Ui()
{
    if (_renderer && !_ui)
        _ui = std::make_unique<UiLayer>();
    return _ui.get();
}

void RenderSystem::SetWindowSize(int width, int height)
{
    // A zero size, as a minimised window may report, becomes 1: 0x720 is kept as 1x720, so a ratio
    // of the sides never divides by zero.
    _windowWidth = std::max(width, 1);
    _windowHeight = std::max(height, 1);
}

void RenderSystem::SetQuality(const RenderQuality& quality)
{
    if (_renderer)
        _renderer->SetQuality(quality);
}

void RenderSystem::SetRenderScale(float scale)
{
    if (_renderer)
        _renderer->SetRenderScale(scale);
    if (_dynamic)
        _dynamic.emplace(_dynamic->GetSettings(), RenderScale());
}

void RenderSystem::SetDynamicScale(bool on, double budgetMs)
{
    if (!on) {
        _dynamic.reset();
        return;
    }
    DynamicResolution::Settings settings;
    // A budget of zero or less keeps the default from Settings.
    settings.BudgetMs = budgetMs > 0.0 ? budgetMs : settings.BudgetMs;
    _dynamic.emplace(settings, RenderScale());
}

float RenderSystem::RenderScale() const { return _renderer ? _renderer->RenderScale() : 1.0f; }

void RenderSystem::FrameTimed(double frameMs)
{
    // Goes straight to the renderer: this class's SetRenderScale would restart the controller on
    // every frame and lose what it has measured.
    if (_dynamic && _renderer)
        _renderer->SetRenderScale(_dynamic->FrameTimed(frameMs));
}

void RenderSystem::OnComponentEnabled(Core::Component& component)
{
    // A UI drawer is also some other kind of component: not part of the chain below.
    if (auto* drawer = dynamic_cast<UiDrawer*>(&component))
        AddOnce(_uiDrawers, drawer);
    if (auto* r = dynamic_cast<MeshRenderer*>(&component))
        AddOnce(_meshRenderers, r);
    else if (auto* t = dynamic_cast<TrailRenderer*>(&component))
        AddOnce(_scene.Trails, t);
    else if (auto* p = dynamic_cast<ParticleSystem*>(&component))
        AddOnce(_scene.Particles, p);
    else if (auto* b = dynamic_cast<Billboard*>(&component))
        AddOnce(_billboards, b);
    else if (auto* l = dynamic_cast<DirectionalLight*>(&component))
        AddOnce(_lights, l);
    else if (auto* a = dynamic_cast<Atmosphere*>(&component))
        AddOnce(_atmospheres, a);
}

void RenderSystem::OnComponentDisabled(Core::Component& component) { Forget(component); }

void RenderSystem::OnComponentDestroyed(Core::Component& component) { Forget(component); }

// Mirrors OnComponentEnabled: a type added there needs its branch here, or its pointer stays
// listed after the component is gone.
void RenderSystem::Forget(Core::Component& component)
{
    if (auto* drawer = dynamic_cast<UiDrawer*>(&component))
        Erase(_uiDrawers, static_cast<const UiDrawer*>(drawer));
    if (auto* r = dynamic_cast<MeshRenderer*>(&component)) {
        Erase(_meshRenderers, r);
        _static.Remove(*r);
    } else if (auto* t = dynamic_cast<TrailRenderer*>(&component)) {
        Erase(_scene.Trails, t);
    } else if (auto* p = dynamic_cast<ParticleSystem*>(&component)) {
        Erase(_scene.Particles, p);
    } else if (auto* b = dynamic_cast<Billboard*>(&component)) {
        Erase(_billboards, b);
    } else if (auto* l = dynamic_cast<DirectionalLight*>(&component)) {
        Erase(_lights, l);
    } else if (auto* a = dynamic_cast<Atmosphere*>(&component)) {
        Erase(_atmospheres, a);
    }
}

void RenderSystem::OnAfterUpdates()
{
    const Camera* camera = Camera::Main();
    if (camera == nullptr)
        return;
    for (Billboard* b : _billboards)
        b->Face(*camera);
}

void RenderSystem::CollectScene()
{
    // Sorted into merged and dynamic each frame: a renderer may get its mesh
    // or turn static after it was enabled (scene files set fields in any order).
    _scene.Dynamic.clear();
    _scene.MeshCount = 0;
    _scene.TriangleCount = 0;
    for (MeshRenderer* r : _meshRenderers) {
        if (!r->GetMesh())
            continue;
        ++_scene.MeshCount;
        _scene.TriangleCount += r->GetMesh()->Data().TriangleCount();
        // Both branches run again each frame for the same renderer, so Add and Remove must accept
        // repeats. Remove takes out one that can no longer merge, which would otherwise be drawn
        // twice.
        if (StaticBatcher::CanMerge(*r)) {
            _static.Add(*r);
        } else {
            _static.Remove(*r);
            _scene.Dynamic.push_back(r);
        }
    }
    // The light enabled first is the sun; once it is disabled the next takes over, and enabling it
    // again puts it last.
    _scene.Sun = _lights.empty() ? nullptr : _lights.front();
    _scene.Air = _atmospheres.empty() ? nullptr : _atmospheres.front();
}

void RenderSystem::OnRender() { RenderNow(); }

void RenderSystem::RenderNow()
{
    if (!_renderer)
        return;
    CollectScene();
    _renderer->Render(_scene, _windowWidth, _windowHeight);
    // Reset before the early return, so a frame without UI does not report the previous frame's UI
    // calls.
    _uiDrawCalls = 0;
    if (_uiDrawers.empty() || (_renderer->PassesDrawn() & Passes::Ui) == 0)
        return;
    UiLayer& ui = *Ui();
    ui.BeginFrame();
    for (UiDrawer* drawer : _uiDrawers)
        drawer->DrawUi(ui);
    _uiDrawCalls = ui.EndFrame(_windowWidth, _windowHeight);
}

} // namespace Engine::Render
