/*
 * Turns a parsed scene or template document into live objects in a World, in two passes. The first
 * pass walks the "objects" array in file order: it makes each object, applies its own members,
 * attaches components or picks those to override, and queues each component entry with its JSON.
 * The second pass works through that queue and fills in the properties, so a reference can name an
 * object listed later. Both passes share one id table and one read context, whose nested path
 * scopes say where in the document an error lies. Scenes and templates take the same path; a flag
 * adds the single-root rules and records the root for clean-up.
 */
#include "engine/core/SceneFile.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/data/PropertyTraits.h"

#include <cmath>
#include <algorithm>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Engine::Core {
namespace {

// The complete set of keys an object entry may have; CreateObject fails on any other, so a
// misspelt member is reported and not silently ignored. A new member has to be listed here as well
// as read.
constexpr std::string_view c_objectMembers[] = {"id",    "name",       "parent",   "tag",
                                                "layer", "active",     "position", "rotation",
                                                "scale", "components", "template", "overrides"};

const Json* Member(const Json& object, std::string_view name) { return object.find(name); }

// Returns false and leaves `value` untouched when the member is absent, so callers preset the
// default and use the result to tell "not given" from "given with the default value".
template <class T>
bool ReadMember(const Json& object, std::string_view name, T& value, ReadContext& context)
{
    const Json* json = Member(object, name);
    if (json == nullptr) {
        return false;
    }
    PathScope scope(context, name);
    PropertyTraits<T>::Read(*json, value, context);
    return true;
}

// Knows the document's objects by id; everything else comes from Resources.
class DocumentResolver final : public ResourceResolver {
public:
    // Finds only what Add has stored so far. During the first pass that means earlier objects,
    // hence the rule that parents come first; by the second pass the table is full and references
    // may point either way.
    GameObject* FindObject(const std::string& id) override
    {
        const auto it = _ids.find(std::string_view(id));
        return it != _ids.end() ? it->second : nullptr;
    }
    /// `id` points into the document, which outlives the load.
    bool Add(std::string_view id, GameObject& object) { return _ids.emplace(id, &object).second; }
    void Reserve(std::size_t count) { _ids.reserve(count); }

private:
    // The keys are views, not copies, so they must point at text that lives as long as the table.
    std::unordered_map<std::string_view, GameObject*> _ids;
};

// A component whose properties wait for the second pass. Data points into the document, which must
// therefore outlive the builder's run; the indices and the section name let that pass rebuild the
// path for its error messages.
struct PendingComponent {
    Component* Instance;
    const TypeInfo* Type;
    const Json* Data;
    std::size_t ObjectIndex;
    std::string_view Section; // "components" or "overrides"
    std::size_t ComponentIndex;
};

// Holds the state of one build: the id table, the error path, the queue and the template root. It
// is made for one document and used once.
class Builder {
public:
    Builder(const std::string& file, World& world, bool isTemplate)
        : _context(file, &_resolver), _world(world), _isTemplate(isTemplate)
    {
    }

    GameObject* Build(const Json& document)
    {
        if (!document.is_object()) {
            _context.Expected("an object with an \"objects\" array", document);
        }
        for (const auto& [key, value] : document.items()) {
            if (key != "objects") {
                PathScope scope(_context, key);
                _context.Fail("unknown member; a scene file holds only \"objects\"");
            }
        }
        const Json* objects = Member(document, "objects");
        if (objects == nullptr || !objects->is_array()) {
            PathScope scope(_context, "objects");
            // A missing member is reported as a null value, since there is no JSON to show for it.
            _context.Expected("an array of objects", objects != nullptr ? *objects : Json());
        }
        // Without this check an empty template would leave _root null, and BuildTemplate
        // dereferences the result of Build.
        if (_isTemplate && objects->empty()) {
            PathScope scope(_context, "objects");
            _context.Fail("a template needs its root object");
        }
        _resolver.Reserve(objects->size());
        {
            PathScope scope(_context, "objects");
            for (std::size_t i = 0; i < objects->size(); ++i) {
                PathScope item(_context, i);
                CreateObject((*objects)[i], i);
            }
        }
        // Runs after the "objects" scope above has closed, because ReadProperties opens the full
        // path itself for each queued component.
        ReadProperties();
        return _root;
    }

    GameObject* Root() const { return _root; }

private:
    // The order matters: the parent is looked up before this object's id is added, so an object
    // cannot name itself as parent, and the object exists before its members, components and
    // overrides are applied to it.
    void CreateObject(const Json& entry, std::size_t index)
    {
        if (!entry.is_object()) {
            _context.Expected("an object", entry);
        }
        for (const auto& [key, value] : entry.items()) {
            if (std::find(std::begin(c_objectMembers), std::end(c_objectMembers), key) == std::end(c_objectMembers)) {
                PathScope scope(_context, key);
                _context.Fail("unknown member of an object");
            }
        }
        std::string id;
        const bool hasId = ReadMember(entry, "id", id, _context);
        // The fallback is the id, then "GameObject": {"id": "cam"} is named "cam", and an entry
        // with neither gets "GameObject". ReadMember replaces it when a name is given, and hasName
        // remembers which case it was.
        std::string name = hasId ? id : "GameObject";
        const bool hasName = ReadMember(entry, "name", name, _context);
        Transform* parent = ReadParent(entry, index);

        GameObject& object = MakeObject(entry, name, hasName, parent);
        // The key is taken from the document's own text and not from the local `id`, which dies at
        // the end of this call while the table keeps a view.
        if (hasId && !_resolver.Add(Member(entry, "id")->Text(), object)) {
            PathScope scope(_context, "id");
            _context.Fail("id \"" + id + "\" is used twice");
        }
        ApplyObjectMembers(entry, object);
        AddComponents(entry, object, index);
        AddOverrides(entry, object, index);
    }

    // Returns null for a root. In a template only the object at index 0 may be one, and it must
    // be; later steps rely on this when they take a null parent to mean the template's root.
    Transform* ReadParent(const Json& entry, std::size_t index)
    {
        std::string parentId;
        if (!ReadMember(entry, "parent", parentId, _context)) {
            if (_isTemplate && index > 0) {
                _context.Fail("a template has one root (its first object); give this object a \"parent\"");
            }
            return nullptr;
        }
        PathScope scope(_context, "parent");
        if (_isTemplate && index == 0) {
            _context.Fail("the root of a template has no parent");
        }
        GameObject* parent = _resolver.FindObject(parentId);
        if (parent == nullptr) {
            _context.Fail("no earlier object with id \"" + parentId + "\" (parents come before their children)");
        }
        return &parent->GetTransform();
    }

    GameObject& MakeObject(const Json& entry, const std::string& name, bool hasName, Transform* parent)
    {
        // Three ways to make the object: a copy of another template, the root of the template
        // being built, or a plain object under `parent`. A copy takes part in the rest of
        // CreateObject like any other object.
        std::string templatePath;
        if (ReadMember(entry, "template", templatePath, _context)) {
            PathScope scope(_context, "template");
            if (_isTemplate && parent == nullptr) {
                _context.Fail("the root of a template cannot itself be a template copy");
            }
            GameObject& source = _resolver.LoadTemplate(templatePath, _context);
            GameObject& copy = _world.Instantiate(source, parent);
            // A placed copy keeps the template's name, as an editor would show it.
            copy.SetName(hasName ? name : source.Name());
            return copy;
        }
        if (_isTemplate && parent == nullptr) {
            // Recorded as soon as the root exists, so that a failure in any later step still lets
            // BuildTemplate find and destroy it.
            _root = &_world.CreateTemplate(name);
            return *_root;
        }
        return _world.CreateGameObject(name, parent);
    }

    // Sets only the members the entry gives. On a template copy, an absent member thus keeps the
    // value the copy came with, and is not reset to a default.
    void ApplyObjectMembers(const Json& entry, GameObject& object)
    {
        std::string tag;
        if (ReadMember(entry, "tag", tag, _context)) {
            object.SetTag(tag);
        }
        int layer = 0;
        if (ReadMember(entry, "layer", layer, _context)) {
            if (layer < 0 || layer > 31) {
                PathScope scope(_context, "layer");
                _context.Fail("expected a layer 0..31, got " + std::to_string(layer));
            }
            object.SetLayer(layer);
        }
        Transform& transform = object.GetTransform();
        Math::Vec3 position;
        // A placement that is not finite (1e39 reads as infinity in a float)
        // or a zero scale gives bodies and colliders that freeze or turn NaN.
        if (ReadMember(entry, "position", position, _context)) {
            Require(Checks::FiniteVector()(position), "position");
            transform.SetLocalPosition(position);
        }
        Math::Quat rotation;
        if (ReadMember(entry, "rotation", rotation, _context)) {
            if (!std::isfinite(rotation.x) || !std::isfinite(rotation.y) || !std::isfinite(rotation.z) ||
                !std::isfinite(rotation.w)) {
                // Wrapped in std::string because Require takes an optional<std::string>; an empty
                // optional there means no problem was found.
                Require(std::string("expected finite angles"), "rotation");
            }
            transform.SetLocalRotation(rotation);
        }
        Math::Vec3 scale;
        if (ReadMember(entry, "scale", scale, _context)) {
            Require(Checks::FiniteVector()(scale), "scale");
            if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) {
                Require("expected no axis of 0, got " + Checks::Describe(scale), "scale");
            }
            transform.SetLocalScale(scale);
        }
        bool active = true;
        if (ReadMember(entry, "active", active, _context)) {
            object.SetActive(active);
        }
    }

    // Fails at `member` when a check found a problem.
    void Require(const std::optional<std::string>& problem, const char* member)
    {
        if (problem) {
            PathScope scope(_context, member);
            _context.Fail(*problem);
        }
    }

    // Attaches the listed components in file order but reads only "type" and "enabled" now. The
    // remaining members are left to ReadProperties, as they may refer to objects not made yet.
    void AddComponents(const Json& entry, GameObject& object, std::size_t objectIndex)
    {
        const Json* components = Member(entry, "components");
        if (components == nullptr) {
            return;
        }
        PathScope scope(_context, "components");
        if (!components->is_array()) {
            _context.Expected("an array of components", *components);
        }
        for (std::size_t i = 0; i < components->size(); ++i) {
            PathScope item(_context, i);
            const Json& data = (*components)[i];
            const TypeInfo* type = &ComponentTypeOf(data);
            bool enabled = true;
            const bool hasEnabled = ReadMember(data, "enabled", enabled, _context);
            Component& component = type->AddTo(object);
            // SetEnabled is called only when the data has the member, so otherwise the component
            // keeps the state it was created with.
            if (hasEnabled) {
                component.SetEnabled(enabled);
            }
            _pending.push_back({&component, type, &data, objectIndex, "components", i});
        }
    }

    // Component types named in data: a registered component type, or a failure at "type".
    const TypeInfo& ComponentTypeOf(const Json& data)
    {
        if (!data.is_object()) {
            _context.Expected("an object with a \"type\"", data);
        }
        std::string typeName;
        if (!ReadMember(data, "type", typeName, _context)) {
            _context.Fail("missing \"type\"");
        }
        // Being registered is not enough, since a type of another kind can be found under the
        // name; the two cases get their own messages.
        const TypeInfo* type = TypeRegistry::Main().Find(typeName);
        if (type == nullptr || type->Kind() != TypeKind::Component) {
            PathScope at(_context, "type");
            _context.Fail(type == nullptr ? "unknown component type \"" + typeName + "\""
                                          : "\"" + typeName + "\" is not a component type");
        }
        return *type;
    }

    // Overrides set properties of components a template copy already has, so
    // one template serves many placements (eight letters, each its own).
    void AddOverrides(const Json& entry, GameObject& copy, std::size_t objectIndex)
    {
        const Json* overrides = Member(entry, "overrides");
        if (overrides == nullptr) {
            return;
        }
        PathScope scope(_context, "overrides");
        if (!entry.contains("template")) {
            _context.Fail("only a template copy has overrides; add components with \"components\"");
        }
        if (!overrides->is_array()) {
            _context.Expected("an array of component overrides", *overrides);
        }
        for (std::size_t i = 0; i < overrides->size(); ++i) {
            PathScope item(_context, i);
            const Json& data = (*overrides)[i];
            const TypeInfo& type = ComponentTypeOf(data);
            GameObject& target = FindChild(copy, data);
            Component* component = nullptr;
            // The search begins at index 1, so the component at index 0 cannot be overridden. The
            // match is on the exact dynamic type, not a base class, and the first one wins: with
            // two components of one type on the target, only the earlier is reachable.
            for (std::size_t c = 1; c < target.ComponentCount() && component == nullptr; ++c) {
                if (std::type_index(typeid(target.ComponentAt(c))) == type.Type()) {
                    component = &target.ComponentAt(c);
                }
            }
            if (component == nullptr) {
                PathScope at(_context, "type");
                _context.Fail("\"" + target.Name() + "\" of the copy has no " + type.Name());
            }
            bool enabled = true;
            if (ReadMember(data, "enabled", enabled, _context)) {
                component->SetEnabled(enabled);
            }
            // Queued after the object's own added components, so its properties are written after
            // theirs. Two overrides of the same component are applied in file order, the later one
            // last.
            _pending.push_back({component, &type, &data, objectIndex, "overrides", i});
        }
    }

    // "child": "Body/Board" names a descendant of the copy by object names.
    GameObject& FindChild(GameObject& copy, const Json& data)
    {
        // Without "child" the target is the copy itself. The path is followed one direct child at
        // a time, and among siblings of the same name the first is taken.
        std::string path;
        if (!ReadMember(data, "child", path, _context)) {
            return copy;
        }
        PathScope at(_context, "child");
        GameObject* current = &copy;
        std::size_t start = 0;
        // For "Body/Board" (10 characters) the first turn has end 4 and looks for "Body"; the
        // second starts at 5, finds no further slash, ends at 10 and looks for "Board"; start is
        // then 11 and the loop stops. Because of the <=, an empty path or a trailing slash looks
        // for a child with an empty name.
        while (start <= path.size()) {
            const std::size_t end = std::min(path.find('/', start), path.size());
            const std::string_view name(path.data() + start, end - start);
            GameObject* next = nullptr;
            const Transform& transform = current->GetTransform();
            for (std::size_t c = 0; c < transform.ChildCount() && next == nullptr; ++c) {
                if (transform.GetChild(c).GetGameObject().Name() == name) {
                    next = &transform.GetChild(c).GetGameObject();
                }
            }
            if (next == nullptr) {
                _context.Fail("the copy has no child \"" + std::string(name) + "\" under \"" + current->Name() + "\"");
            }
            current = next;
            start = end + 1;
        }
        return *current;
    }

    // The second pass, run once all objects and components exist. It follows the queue, which is
    // in document order, and so reports the first bad property in that order.
    void ReadProperties()
    {
        for (const PendingComponent& pending : _pending) {
            // These scopes nest to the same path the first pass had, for instance objects, 2,
            // components, 0, so an error in either pass points at the same place.
            PathScope objects(_context, "objects");
            PathScope object(_context, pending.ObjectIndex);
            PathScope section(_context, pending.Section);
            PathScope component(_context, pending.ComponentIndex);
            void* instance = pending.Type->InstanceOf(*pending.Instance);
            if (pending.Section == "overrides") {
                // The listed names are those the first pass has already dealt with. "child" is
                // among them only here, since it has a meaning in overrides alone.
                pending.Type->ReadObject(*pending.Data, instance, _context, {"type", "enabled", "child"});
            } else {
                pending.Type->ReadObject(*pending.Data, instance, _context, {"type", "enabled"});
            }
        }
    }

    // Declared before _context, which keeps its address: members are built in this order and
    // destroyed in reverse, so the resolver is there for the context's whole life.
    DocumentResolver _resolver;
    ReadContext _context;
    World& _world;
    bool _isTemplate;
    // Stays null when a scene is built, as a scene can have many roots; Build's result is of use
    // only for templates.
    GameObject* _root = nullptr;
    std::vector<PendingComponent> _pending;
};

} // namespace

// Does no clean-up of its own when the build throws: SceneManager::Replace catches the error and
// destroys the objects made so far in the staging scene.
void SceneFile::BuildScene(const std::string& file, const Json& document, World& world)
{
    Builder builder(file, world, false);
    builder.Build(document);
}

GameObject& SceneFile::BuildTemplate(const std::string& file, const Json& document, World& world)
{
    Builder builder(file, world, true);
    try {
        return *builder.Build(document);
    } catch (...) {
        // Null when the failure came before the root was made, for instance on a document without
        // "objects"; there is then nothing to destroy. The original error is passed on unchanged.
        if (builder.Root() != nullptr) {
            world.Destroy(*builder.Root());
        }
        throw;
    }
}

} // namespace Engine::Core
