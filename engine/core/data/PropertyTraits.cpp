/*
 * Turns parsed JSON into enum, record, reference, rotation, colour and float vector values for the
 * trait templates in the headers. The templates hand over a raw pointer or a type_info, and the
 * main type registry supplies the enum members, record readers and type names behind them. A bad
 * value ends in the context's Fail or Expected, which must not return: the code after each call
 * relies on the check having held. PathScope objects put the failing element or key into the
 * reported path.
 */
#include "engine/core/data/PropertyTraits.h"

#include "engine/core/ComponentType.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/data/PropertyRefs.h"
#include "engine/math/Rotation.h"

#include <cstring>

namespace Engine::Core {
namespace Detail {
namespace {

// Indexed by component, so the object form of a vector has at most four members.
constexpr const char* c_axisNames[] = {"x", "y", "z", "w"};

const EnumInfo* EnumOf(std::type_index type) { return TypeRegistry::Main().FindEnum(type); }

// Narrows the number to the enum's width and copies the bytes, because the enum's type is unknown
// here. An unsigned member survives the signed cast: 200 in one byte becomes -56, the same bits
// 0xC8, and reads back as 200. Sizes other than 1, 2 and 4 copy eight bytes.
void StoreEnum(void* value, std::size_t size, std::int64_t number)
{
    switch (size) {
    case 1: {
        auto v = static_cast<std::int8_t>(number);
        std::memcpy(value, &v, 1);
        break;
    }
    case 2: {
        auto v = static_cast<std::int16_t>(number);
        std::memcpy(value, &v, 2);
        break;
    }
    case 4: {
        auto v = static_cast<std::int32_t>(number);
        std::memcpy(value, &v, 4);
        break;
    }
    default:
        std::memcpy(value, &number, 8);
        break;
    }
}

// Only the width is known, not the signedness, so the range is the signed and unsigned ranges
// joined: one byte takes -128 to 255.
bool FitsEnum(std::size_t size, std::int64_t number)
{
    switch (size) {
    case 1:
        return number >= -128 && number <= 255;
    case 2:
        return number >= -32768 && number <= 65535;
    case 4:
        return number >= INT32_MIN && number <= static_cast<std::int64_t>(UINT32_MAX);
    default:
        return true;
    }
}

// Gives -1 for anything but a hex digit; the caller must test for it before trusting the sum.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

// Needs room for count floats at out. Elements are stored as they are read, so a failure at the
// third leaves the first two already written.
void ReadFloats(const Json& json, float* out, int count, std::string_view expected, ReadContext& context)
{
    if (json.is_array()) {
        if (json.size() != static_cast<std::size_t>(count)) {
            context.Expected(expected, json);
        }
        for (int i = 0; i < count; ++i) {
            const Json& item = json[static_cast<std::size_t>(i)];
            if (!item.is_number()) {
                PathScope scope(context, static_cast<std::size_t>(i));
                context.Expected("a number", item);
            }
            out[i] = item.get<float>();
        }
        return;
    }
    // The size must match as well as the names: for three components {"x", "y", "w"} passes the
    // size test, then fails when "z" is not found.
    if (json.is_object() && json.size() == static_cast<std::size_t>(count)) {
        for (int i = 0; i < count; ++i) {
            const Json* it = json.find(c_axisNames[i]);
            if (it == nullptr) {
                context.Expected(expected, json);
            }
            if (!it->is_number()) {
                PathScope scope(context, c_axisNames[i]);
                context.Expected("a number", *it);
            }
            out[i] = it->get<float>();
        }
        return;
    }
    context.Expected(expected, json);
}

// Falls back to "an integer" for an enum that is unregistered or has no members, since no name
// could be offered.
std::string EnumExpected(const std::type_info& type)
{
    const EnumInfo* info = EnumOf(type);
    if (info == nullptr || info->Members.empty()) {
        return "an integer";
    }
    std::string text = "one of ";
    for (std::size_t i = 0; i < info->Members.size(); ++i) {
        text += (i == 0 ? "" : ", ") + info->Members[i].first;
    }
    return text + " (or its integer value)";
}

// Tries a string as a member name first, then an integer. A string for an unregistered enum skips
// the name search and ends at the last line, which asks for an integer.
void ReadEnumValue(const Json& json, void* value, std::size_t size, const std::type_info& type, ReadContext& context)
{
    const EnumInfo* info = EnumOf(type);
    if (json.is_string() && info != nullptr) {
        const std::string_view name = json.get<std::string_view>();
        for (const auto& [member, number] : info->Members) {
            if (member == name) {
                StoreEnum(value, size, number);
                return;
            }
        }
        context.Fail("unknown " + info->Name + " \"" + std::string(name) + "\"; expected " + EnumExpected(type));
    }
    // Integers are accepted as they stand: flag sets combine members.
    if (json.is_number_integer() || json.is_number_unsigned()) {
        const std::int64_t number = json.get<std::int64_t>();
        if (!FitsEnum(size, number)) {
            context.Fail("integer " + json.dump() + " out of range");
        }
        StoreEnum(value, size, number);
        return;
    }
    context.Expected(EnumExpected(type), json);
}

std::string RecordExpected(const std::type_info& type)
{
    const TypeInfo* info = TypeRegistry::Main().Find(std::type_index(type));
    return info != nullptr ? "a " + info->Name() + " object" : "an object";
}

// The registered TypeInfo does the reading, so value must point to a live object of exactly the
// given type.
void ReadRecordValue(const Json& json, void* value, const std::type_info& type, ReadContext& context)
{
    const TypeInfo* info = TypeRegistry::Main().Find(std::type_index(type));
    if (info == nullptr) {
        // A programming error, but reported through the loader so the game
        // says which file needed the type.
        context.Fail("internal: " + DemangledTypeName(type) + " is not registered as a record");
    }
    if (!json.is_object()) {
        context.Expected(RecordExpected(type), json);
    }
    info->ReadObject(json, value, context);
}

// Returns the id or path and reports through isTemplate which of the two it is. With allowTemplate
// false, a "template" key is refused like any unknown key.
std::string ReadRefMember(const Json& json, bool allowTemplate, bool& isTemplate, ReadContext& context)
{
    const char* expected = allowTemplate ? "{\"ref\": id}, {\"template\": path} or null" : "{\"ref\": id} or null";
    if (!json.is_object() || json.size() != 1) {
        context.Expected(expected, json);
    }
    // The size test above guarantees this one member exists.
    const JsonMember& member = json.items().front();
    const std::string_view key = member.key;
    const Json& target = member.value;
    isTemplate = key == "template";
    if (key != "ref" && !(allowTemplate && isTemplate)) {
        context.Expected(expected, json);
    }
    if (!target.is_string()) {
        PathScope scope(context, key);
        context.Expected(isTemplate ? "a template path" : "an object id", target);
    }
    return target.get<std::string>();
}

// Hands back a reference, so callers can go straight on to GetComponent without a null test.
GameObject& ResolveObjectRef(const std::string& id, ReadContext& context)
{
    GameObject* object = context.Resolver().FindObject(id);
    if (object == nullptr) {
        PathScope scope(context, "ref");
        context.Fail("no object with id \"" + id + "\" in this file");
    }
    return *object;
}

// An unregistered type is named by its demangled C++ name instead.
void FailMissingComponent(const std::string& id, const std::type_info& type, ReadContext& context)
{
    const TypeInfo* info = TypeRegistry::Main().Find(std::type_index(type));
    const std::string name = info != nullptr ? info->Name() : DemangledTypeName(type);
    PathScope scope(context, "ref");
    context.Fail("object \"" + id + "\" has no " + name + " component");
}

void FailWrongAssetType(const std::string& path, const Object& actual, const std::type_info& wanted,
                        ReadContext& context)
{
    const TypeRegistry& types = TypeRegistry::Main();
    const TypeInfo* want = types.Find(std::type_index(wanted));
    // typeid on the reference gives the asset's dynamic type, so the message names what was really
    // loaded and not the Object base.
    const TypeInfo* have = types.Find(std::type_index(typeid(actual)));
    context.Fail("\"" + path + "\" is " + (have != nullptr ? "a " + have->Name() : "another type") + ", expected " +
                 (want != nullptr ? "a " + want->Name() : DemangledTypeName(wanted)));
}

} // namespace Detail

// Reads into a local first, so a failed read leaves the rotation as it was. The {"x", "y", "z"}
// object form works here too, through ReadFloats.
void PropertyTraits<Math::Quat>::Read(const Json& json, Math::Quat& value, ReadContext& context)
{
    Math::Vec3 degrees;
    Detail::ReadFloats(json, &degrees[0], 3, Expected(), context);
    value = Math::Euler(degrees);
}

void ColourTraits::Read(const Json& json, Math::Vec4& value, ReadContext& context)
{
    if (json.is_string()) {
        const std::string_view text = json.get<std::string_view>();
        // Length 7 is '#' with three hex pairs, 9 is '#' with four; the loop below relies on this
        // to stay inside the text.
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            // Alpha starts at 1 and keeps that value when the text has only three pairs.
            float channels[4] = {0, 0, 0, 1};
            bool valid = true;
            // Each step takes the pair after i: "#FF8000" runs with i = 0, 2, 4 and gives 1,
            // 128/255 (about 0.502) and 0. A bad digit clears valid, and the channels are then
            // dropped.
            for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
                const int high = Detail::HexDigit(text[i + 1]);
                const int low = Detail::HexDigit(text[i + 2]);
                valid = valid && high >= 0 && low >= 0;
                channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
            }
            if (valid) {
                value = Math::Vec4(channels[0], channels[1], channels[2], channels[3]);
                return;
            }
        }
        context.Expected(Expected(), json);
    }
    // Three numbers are an opaque colour. Everything else goes to ReadFloats below, which wants
    // exactly four components, as an array or as an x, y, z, w object.
    if (json.is_array() && json.size() == 3) {
        Math::Vec3 rgb;
        Detail::ReadFloats(json, &rgb[0], 3, Expected(), context);
        value = Math::Vec4(rgb, 1.0f);
        return;
    }
    Detail::ReadFloats(json, &value[0], 4, Expected(), context);
}

} // namespace Engine::Core
