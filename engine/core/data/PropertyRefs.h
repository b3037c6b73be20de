#pragma once
// PropertyTraits for references (Handle<T> fields) in data files:
//
//   Handle<GameObject>   {"ref": "<id>"}       an object of the same file
//                        {"template": "<path>"} a template (prefab) by resource path
//   Handle<SomeComponent> {"ref": "<id>"}      that component on an object of the same file
//   Handle<SomeAsset>    "<path>"              a data asset by resource path
//   any of them          null                  no reference
//
// References to objects of the file resolve after every object and component
// of the file exists, so they may point forwards.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/data/DataError.h"
#include "engine/core/data/PropertyTraits.h"

#include <string>
#include <type_traits>

namespace Engine::Core {

namespace Detail {
/// The id of {"ref": "<id>"} (or the path of {"template": ...} when allowTemplate); fails otherwise.
std::string ReadRefMember(const Json& json, bool allowTemplate, bool& isTemplate, ReadContext& context);
/// The object a {"ref": id} names; fails when no object of the file has that id.
GameObject& ResolveObjectRef(const std::string& id, ReadContext& context);
/// Fails with "'<id>' has no <type>".
[[noreturn]] void FailMissingComponent(const std::string& id, const std::type_info& type, ReadContext& context);
/// Fails with "'<path>' is a <actual>, expected a <wanted>".
[[noreturn]] void FailWrongAssetType(const std::string& path, const Object& actual, const std::type_info& wanted,
                                     ReadContext& context);
} // namespace Detail

template <class T>
struct PropertyTraits<Handle<T>> {
    static std::string Expected()
    {
        if constexpr (std::is_same_v<T, GameObject>) {
            return "{\"ref\": id}, {\"template\": path} or null";
        } else if constexpr (std::is_base_of_v<Component, T>) {
            return "{\"ref\": id} or null";
        } else {
            return "an asset path or null";
        }
    }

    static void Read(const Json& json, Handle<T>& value, ReadContext& context)
    {
        if (json.is_null()) {
            value.Reset();
            return;
        }
        if constexpr (std::is_same_v<T, GameObject>) {
            bool isTemplate = false;
            const std::string target = Detail::ReadRefMember(json, true, isTemplate, context);
            if (isTemplate) {
                PathScope scope(context, "template");
                value = Handle<GameObject>(context.Resolver().LoadTemplate(target, context));
            } else {
                value = Handle<GameObject>(&Detail::ResolveObjectRef(target, context));
            }
        } else if constexpr (std::is_base_of_v<Component, T>) {
            bool isTemplate = false;
            const std::string id = Detail::ReadRefMember(json, false, isTemplate, context);
            T* component = Detail::ResolveObjectRef(id, context).template GetComponent<T>();
            if (component == nullptr) {
                Detail::FailMissingComponent(id, typeid(T), context);
            }
            value = Handle<T>(component);
        } else {
            static_assert(std::is_base_of_v<Object, T>, "Handle fields hold objects, components or assets");
            if (!json.is_string()) {
                context.Expected(Expected(), json);
            }
            const std::string path = json.get<std::string>();
            Object& asset = context.Resolver().LoadAsset(path, typeid(T), context);
            T* typed = dynamic_cast<T*>(&asset);
            if (typed == nullptr) {
                Detail::FailWrongAssetType(path, asset, typeid(T), context);
            }
            value = Handle<T>(typed);
        }
    }
};

} // namespace Engine::Core
