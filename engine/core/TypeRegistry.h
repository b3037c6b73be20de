#pragma once
// TypeRegistry — the one table of types that data files name: components
// (placed on objects in scenes and templates), data assets (settings files)
// and records (structs nested in either), plus enumerations by member name.
// Each type lists its typed properties, read from JSON by PropertyTraits.
//
// There is no reflection in C++, so every class registers itself once, in a
// static function that has access to its private fields:
//
//   static void Register(TypeRegistry& types) {
//       types.Component<Mover>("Mover")
//           .Field("speed", &Mover::_speed)
//           .Field("target", &Mover::_target); // Handle<GameObject>
//   }
//
// Registration happens at start-up on the main thread (the game executable
// and test fixtures call each module's registration function; no static
// self-registration, which the linker drops from static libraries). After
// that the registry is only read.
#include "engine/core/Asset.h"
#include "engine/core/CloneMap.h"
#include "engine/core/ComponentType.h"
#include "engine/core/data/Checks.h"
#include "engine/core/data/DataError.h"
#include "engine/core/data/PropertyRefs.h"
#include "engine/core/data/PropertyTraits.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine::Core {

class CloneMap;
class Component;
class GameObject;

namespace Detail {
/// Which field types hold references that a clone must remap.
template <class M>
struct IsReference : std::false_type {};
template <class X>
struct IsReference<Handle<X>> : std::true_type {
    static void Remap(Handle<X>& handle, const CloneMap& copies) { handle = copies.Remap(handle); }
};
template <class X>
struct IsReference<std::vector<Handle<X>>> : std::true_type {
    static void Remap(std::vector<Handle<X>>& handles, const CloneMap& copies)
    {
        for (Handle<X>& handle : handles) {
            handle = copies.Remap(handle);
        }
    }
};
} // namespace Detail

/// What a registered type is used as.
enum class TypeKind : std::uint8_t { Component, Asset, Record };

/// One readable field of a registered type.
struct PropertyInfo {
    std::string Name;
    /// The phrase for "expected ..." messages ("a number", "an array"...).
    std::string Expected;
    /// Reads the JSON value into the field of an instance (a T* given as void*).
    std::function<void(void* instance, const Json& value, ReadContext& context)> Read;
    /// For reference fields: points a clone's field at the copy of its target (see RemapReferences).
    std::function<void(void* instance, const CloneMap& copies)> Remap;
};

class TypeInfo {
public:
    TypeInfo(std::string name, TypeKind kind, std::type_index type);

    /// The name data files use ("Mover", "PlayerSettings").
    const std::string& Name() const { return _name; }
    /// Component, asset or record.
    TypeKind Kind() const { return _kind; }
    /// The C++ type.
    std::type_index Type() const { return _type; }
    /// The properties in registration order.
    const std::vector<PropertyInfo>& Properties() const { return _properties; }
    /// A property by name, or nullptr.
    const PropertyInfo* FindProperty(std::string_view name) const;

    /// Reads every member of a JSON object into the instance. Members named in
    /// `reserved` belong to the file format and are skipped; any other unknown
    /// member fails, so a misspelt field never passes silently.
    void ReadObject(const Json& json, void* instance, ReadContext& context,
                    std::initializer_list<std::string_view> reserved = {}) const;

    /// For components: adds a new instance to an object.
    Component& AddTo(GameObject& object) const { return _addTo(object); }
    /// For assets: a new instance with default values.
    std::unique_ptr<Object> Create() const { return _create(); }
    /// The instance pointer Read expects, from the Object base of an instance.
    void* InstanceOf(Object& object) const { return _cast(&object); }
    /// Passes every reference field of the instance through the clone map.
    void RemapReferences(void* instance, const CloneMap& copies) const;

private:
    template <class T>
    friend class TypeBuilder;
    friend class TypeRegistry;

    void AddProperty(PropertyInfo property);

    std::string _name;
    TypeKind _kind;
    std::type_index _type;
    std::vector<PropertyInfo> _properties;
    std::unordered_map<std::string, std::size_t> _byName;
    std::function<Component&(GameObject&)> _addTo;
    std::function<std::unique_ptr<Object>()> _create;
    void* (*_cast)(Object*) = nullptr;
};

/// A registered enumeration: member names and their values.
struct EnumInfo {
    std::string Name;
    std::vector<std::pair<std::string, std::int64_t>> Members;
};

/// Adds properties to a type being registered.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : _info(info) {}

    /// A field read with the traits of its C++ type (members of a base class too).
    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, M C::*member)
    {
        PropertyInfo property{std::move(name), PropertyTraits<M>::Expected(),
                              [member](void* instance, const Json& json, ReadContext& context) {
                                  PropertyTraits<M>::Read(json, static_cast<T*>(instance)->*member, context);
                              },
                              nullptr};
        if constexpr (Detail::IsReference<M>::value) {
            property.Remap = [member](void* instance, const CloneMap& copies) {
                Detail::IsReference<M>::Remap(static_cast<T*>(instance)->*member, copies);
            };
        }
        _info.AddProperty(std::move(property));
        return *this;
    }

    /// A field whose value must also pass `check` (see Checks.h); a value that
    /// does not fails the load at the field.
    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Field(std::string name, M C::*member, Check<M> check)
    {
        _info.AddProperty({std::move(name), PropertyTraits<M>::Expected(),
                           [member, check](void* instance, const Json& json, ReadContext& context) {
                               M value{};
                               PropertyTraits<M>::Read(json, value, context);
                               if (const std::optional<std::string> problem = check(value)) {
                                   context.Fail(*problem);
                               }
                               static_cast<T*>(instance)->*member = std::move(value);
                           },
                           nullptr});
        return *this;
    }

    /// A colour field (Vec4 r, g, b, a), also written as "#RRGGBB[AA]".
    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& Colour(std::string name, Math::Vec4 C::*member)
    {
        _info.AddProperty({std::move(name), ColourTraits::Expected(),
                           [member](void* instance, const Json& json, ReadContext& context) {
                               ColourTraits::Read(json, static_cast<T*>(instance)->*member, context);
                           },
                           nullptr});
        return *this;
    }

    /// A property set through a function `set(T&, V)` rather than a field.
    template <class V, class F>
    TypeBuilder& Setter(std::string name, F set)
    {
        _info.AddProperty({std::move(name), PropertyTraits<V>::Expected(),
                           [set](void* instance, const Json& json, ReadContext& context) {
                               V value{};
                               PropertyTraits<V>::Read(json, value, context);
                               set(*static_cast<T*>(instance), std::move(value));
                           },
                           nullptr});
        return *this;
    }

    /// A setter property whose value must also pass `check` before it is set.
    template <class V, class F>
    TypeBuilder& Setter(std::string name, F set, Check<V> check)
    {
        _info.AddProperty({std::move(name), PropertyTraits<V>::Expected(),
                           [set, check](void* instance, const Json& json, ReadContext& context) {
                               V value{};
                               PropertyTraits<V>::Read(json, value, context);
                               if (const std::optional<std::string> problem = check(value)) {
                                   context.Fail(*problem);
                               }
                               set(*static_cast<T*>(instance), std::move(value));
                           },
                           nullptr});
        return *this;
    }

    /// Takes over every property of a registered base type B.
    template <class B>
        requires std::is_base_of_v<B, T>
    TypeBuilder& Inherit();

private:
    TypeInfo& _info;
};

class TypeRegistry {
public:
    /// The registry every loader uses.
    static TypeRegistry& Main();

    // --- Registration ----------------------------------------------------------
    /// Registers a component type; it can then be named in scenes and templates.
    template <class T>
    TypeBuilder<T> Component(std::string name);
    /// Registers a data-asset type; settings files name it in their "type" member.
    template <class T>
    TypeBuilder<T> Asset(std::string name);
    /// Registers a struct that fields of other types hold by value.
    template <class T>
    TypeBuilder<T> Record(std::string name);
    /// Registers an enumeration's member names.
    template <class E>
        requires std::is_enum_v<E>
    void Enum(std::string name, std::initializer_list<std::pair<const char*, E>> members);

    // --- Lookup ------------------------------------------------------------------
    /// A type by the name data files use, or nullptr.
    const TypeInfo* Find(std::string_view name) const;
    /// A type by C++ type, or nullptr.
    const TypeInfo* Find(std::type_index type) const;
    /// An enumeration by C++ type, or nullptr.
    const EnumInfo* FindEnum(std::type_index type) const;
    /// Names of the registered types of a kind, sorted (for messages and tools).
    std::vector<std::string> Names(TypeKind kind) const;

    // --- Cloning -----------------------------------------------------------------
    /// Points the registered reference fields (Handle<T>, lists of them) of a
    /// freshly cloned component at the copies inside the cloned hierarchy, as
    /// a template's row keeps pointing at its own label. A component calls it
    /// from its RemapReferences override; types not registered are left alone.
    void RemapReferences(Engine::Core::Component& copy, const CloneMap& copies) const;

private:
    TypeInfo& Add(std::string name, TypeKind kind, std::type_index type);

    std::unordered_map<std::string, std::unique_ptr<TypeInfo>> _byName;
    std::unordered_map<std::type_index, TypeInfo*> _byType;
    std::unordered_map<std::type_index, EnumInfo> _enums;
};

// --- Template members -----------------------------------------------------------

template <class T>
template <class B>
    requires std::is_base_of_v<B, T>
TypeBuilder<T>& TypeBuilder<T>::Inherit()
{
    const TypeInfo* base = TypeRegistry::Main().Find(typeid(B));
    if (base == nullptr) {
        throw std::logic_error("register " + Detail::DemangledTypeName(typeid(B)) + " before its subclasses");
    }
    for (const PropertyInfo& property : base->Properties()) {
        auto read = property.Read;
        auto remap = property.Remap;
        _info.AddProperty(
            {property.Name, property.Expected,
             [read](void* instance, const Json& json, ReadContext& context) {
                 read(static_cast<B*>(static_cast<T*>(instance)), json, context);
             },
             remap ? std::function<void(void*, const CloneMap&)>([remap](void* instance, const CloneMap& copies) {
                 remap(static_cast<B*>(static_cast<T*>(instance)), copies);
             })
                   : nullptr});
    }
    return *this;
}

template <class T>
TypeBuilder<T> TypeRegistry::Component(std::string name)
{
    static_assert(std::is_base_of_v<Engine::Core::Component, T>, "Component<T> needs a Component type");
    TypeInfo& info = Add(std::move(name), TypeKind::Component, typeid(T));
    info._addTo = [](GameObject& object) -> Engine::Core::Component& { return object.AddComponent<T>(); };
    info._cast = [](Object* object) -> void* { return static_cast<T*>(object); };
    return TypeBuilder<T>(info);
}

template <class T>
TypeBuilder<T> TypeRegistry::Asset(std::string name)
{
    static_assert(std::is_base_of_v<Engine::Core::Asset, T>, "Asset<T> needs an Asset type");
    TypeInfo& info = Add(std::move(name), TypeKind::Asset, typeid(T));
    info._create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    info._cast = [](Object* object) -> void* { return static_cast<T*>(object); };
    return TypeBuilder<T>(info);
}

template <class T>
TypeBuilder<T> TypeRegistry::Record(std::string name)
{
    static_assert(std::is_default_constructible_v<T>, "records are built empty, then read");
    return TypeBuilder<T>(Add(std::move(name), TypeKind::Record, typeid(T)));
}

template <class E>
    requires std::is_enum_v<E>
void TypeRegistry::Enum(std::string name, std::initializer_list<std::pair<const char*, E>> members)
{
    EnumInfo info{std::move(name), {}};
    for (const auto& [member, value] : members) {
        info.Members.emplace_back(member, static_cast<std::int64_t>(value));
    }
    _enums[typeid(E)] = std::move(info);
}

} // namespace Engine::Core

#include "engine/core/GameObject.h"
