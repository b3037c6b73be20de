#pragma once
// Scene — a named set of root objects that is loaded and unloaded as a whole.
// Besides the loaded scene there is the persistent scene, home of the objects
// marked DontDestroyOnLoad (they survive every scene change), and, before the
// first load, an untitled boot scene that takes the objects made at start-up
// and is replaced by the first load like any other.
//
// Owned by the World; main thread only.
#include <cstddef>
#include <string>
#include <vector>

namespace Engine::Core {

class GameObject;

class Scene {
public:
    enum class Kind { Regular, Persistent, Staging };

    explicit Scene(std::string name, Kind kind = Kind::Regular) : _name(std::move(name)), _kind(kind) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The scene's name ("" for the boot scene, "DontDestroyOnLoad" for the persistent one).
    const std::string& Name() const { return _name; }
    /// True for the scene of the survivors.
    bool IsPersistent() const { return _kind == Kind::Persistent; }
    /// Regular (loaded), Persistent (the survivors) or Staging (being built by a load).
    Kind GetKind() const { return _kind; }
    /// Number of root objects.
    std::size_t RootCount() const { return _roots.size(); }
    /// The i-th root object, in order.
    GameObject& GetRoot(std::size_t index) const { return *_roots.at(index); }
    /// The root objects, in order.
    const std::vector<GameObject*>& Roots() const { return _roots; }

private:
    friend class World;
    friend class Transform;
    friend class SceneManager;

    std::string _name;
    Kind _kind;
    std::vector<GameObject*> _roots;
};

} // namespace Engine::Core
