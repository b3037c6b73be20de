/*
 * Keeps the table through which named JSON members reach fields of C++ objects. Registration
 * creates or resets a TypeInfo by name and fills its property list; loading then looks the type up
 * and lets ReadObject dispatch each member to that property's Read function. Cloning takes the
 * same list through RemapReferences. Registration must be finished before pointers from the
 * lookups are kept, since adding or clearing properties can invalidate them.
 */
#include "engine/core/TypeRegistry.h"

#include "engine/core/Component.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Core {

TypeInfo::TypeInfo(std::string name, TypeKind kind, std::type_index type)
    : _name(std::move(name)), _kind(kind), _type(type)
{
}

const PropertyInfo* TypeInfo::FindProperty(std::string_view name) const
{
    // Types have a handful of properties: a scan beats hashing a string per member.
    if (_properties.size() <= 16) {
        // Up to 16 properties are compared in turn; from the 17th on, the name index is used. Both
        // find the same entry because AddProperty keeps names unique.
        for (const PropertyInfo& property : _properties) {
            if (property.Name == name) {
                return &property;
            }
        }
        return nullptr;
    }
    const auto it = _byName.find(std::string(name));
    return it != _byName.end() ? &_properties[it->second] : nullptr;
}

void TypeInfo::AddProperty(PropertyInfo property)
{
    const auto it = _byName.find(property.Name);
    if (it != _byName.end()) {
        // A subclass may register a field again to narrow it; the last one wins.
        _properties[it->second] = std::move(property);
        return;
    }
    // The index is taken before the push, so with three properties stored the new one maps to 3.
    // The name is copied here because the next line moves the property away.
    _byName.emplace(property.Name, _properties.size());
    _properties.push_back(std::move(property));
}

void TypeInfo::ReadObject(const Json& json, void* instance, ReadContext& context,
                          std::initializer_list<std::string_view> reserved) const
{
    for (const auto& [key, value] : json.items()) {
        // Reserved names are tested before the lookup, so a property registered under such a name
        // is not read from this object.
        if (std::find(reserved.begin(), reserved.end(), key) != reserved.end()) {
            continue;
        }
        PathScope scope(context, key);
        const PropertyInfo* property = FindProperty(key);
        if (property == nullptr) {
            context.Fail("unknown property of " + _name);
        }
        property->Read(instance, value, context);
    }
}

void TypeInfo::RemapReferences(void* instance, const CloneMap& copies) const
{
    for (const PropertyInfo& property : _properties) {
        if (property.Remap) {
            property.Remap(instance, copies);
        }
    }
}

TypeRegistry& TypeRegistry::Main()
{
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string name, TypeKind kind, std::type_index type)
{
    const auto byName = _byName.find(name);
    if (byName != _byName.end()) {
        if (byName->second->Type() != type || byName->second->Kind() != kind) {
            throw std::logic_error("type name \"" + name + "\" is registered twice for different types");
        }
        // Registering again (each test fixture does) starts the type afresh.
        TypeInfo& info = *byName->second;
        // Both containers go together, as the map holds positions in the vector. The TypeInfo
        // itself stays, so pointers to it remain valid.
        info._properties.clear();
        info._byName.clear();
        return info;
    }
    // One C++ type has one name; a second name would leave lookup by type ambiguous.
    if (_byType.count(type) != 0) {
        throw std::logic_error("type " + name + " is already registered as \"" + _byType[type]->Name() + "\"");
    }
    auto info = std::make_unique<TypeInfo>(name, kind, type);
    TypeInfo& ref = *info;
    // _byName owns the TypeInfo on the heap, so this plain pointer survives the move and later
    // rehashing.
    _byType.emplace(type, &ref);
    _byName.emplace(std::move(name), std::move(info));
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const
{
    const auto it = _byName.find(std::string(name));
    return it != _byName.end() ? it->second.get() : nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const
{
    const auto it = _byType.find(type);
    return it != _byType.end() ? it->second : nullptr;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const
{
    const auto it = _enums.find(type);
    return it != _enums.end() ? &it->second : nullptr;
}

void TypeRegistry::RemapReferences(Engine::Core::Component& copy, const CloneMap& copies) const
{
    // Looks up the dynamic type exactly: an unregistered subclass of a registered component is
    // skipped. InstanceOf then yields the T* that the property functions cast back from void*.
    if (const TypeInfo* type = Find(std::type_index(typeid(copy)))) {
        type->RemapReferences(type->InstanceOf(copy), copies);
    }
}

std::vector<std::string> TypeRegistry::Names(TypeKind kind) const
{
    std::vector<std::string> names;
    for (const auto& [name, info] : _byName) {
        if (info->Kind() == kind) {
            names.push_back(name);
        }
    }
    // Hash map order is unspecified, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace Engine::Core
