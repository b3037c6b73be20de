#pragma once
// PropertyTraits<T> — how a value of C++ type T is read from a data file.
// Each specialisation gives Read(json, value, context) and Expected(), the
// phrase used in "expected ..." messages. The type registry picks the traits
// from the member's type, so registering a field is one line.
//
// Plain values: bool, integers (range-checked), float/double, std::string.
// Vectors: [x, y] / [x, y, z] / [x, y, z, w], or {"x": .., "y": ..} objects.
// Rotations (Quat): Euler degrees [x, y, z], applied Z, X, Y like the editor.
// Enumerations: the member name or the integer value (see TypeRegistry::Enum).
// Lists (std::vector<T>) and nested records (types registered as records).
// References: see PropertyRefs.h.
#include "engine/core/data/DataError.h"
#include "engine/math/Types.h"

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Engine::Core {

/// Any class without traits of its own is a nested record: a struct
/// registered with TypeRegistry::Record (checked when read).
template <class T, class Enable = void>
struct PropertyTraits {
    static_assert(std::is_class_v<T>, "no PropertyTraits for this field type");
    static std::string Expected();
    static void Read(const Json& json, T& value, ReadContext& context);
};

namespace Detail {
// Implemented by the registry, so that traits of enums and records need not
// see it (records may nest types registered later).
void ReadEnumValue(const Json& json, void* value, std::size_t size, const std::type_info& type, ReadContext& context);
void ReadRecordValue(const Json& json, void* value, const std::type_info& type, ReadContext& context);
std::string EnumExpected(const std::type_info& type);
std::string RecordExpected(const std::type_info& type);

/// Reads a float vector of N components from an array or an {x, y, z, w} object.
void ReadFloats(const Json& json, float* out, int count, std::string_view expected, ReadContext& context);
} // namespace Detail

template <>
struct PropertyTraits<bool> {
    static std::string Expected() { return "true or false"; }
    static void Read(const Json& json, bool& value, ReadContext& context)
    {
        if (!json.is_boolean()) {
            context.Expected(Expected(), json);
        }
        value = json.get<bool>();
    }
};

template <class T>
struct PropertyTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static std::string Expected() { return "an integer"; }
    static void Read(const Json& json, T& value, ReadContext& context)
    {
        // 3.0 is accepted: hand-edited files and tools write integral floats.
        if (json.is_number_integer() || json.is_number_unsigned()) {
            if (json.is_number_unsigned() ? !FitsUnsigned(json.get<std::uint64_t>())
                                          : !FitsSigned(json.get<std::int64_t>())) {
                context.Fail("integer " + json.dump() + " out of range");
            }
            value = json.is_number_unsigned() ? static_cast<T>(json.get<std::uint64_t>())
                                              : static_cast<T>(json.get<std::int64_t>());
            return;
        }
        if (json.is_number_float()) {
            const double d = json.get<double>();
            if (std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                d <= static_cast<double>(std::numeric_limits<T>::max())) {
                value = static_cast<T>(d);
                return;
            }
        }
        context.Expected(Expected(), json);
    }

private:
    static bool FitsSigned(std::int64_t v) { return std::in_range<T>(v); }
    static bool FitsUnsigned(std::uint64_t v) { return std::in_range<T>(v); }
};

template <class T>
struct PropertyTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static std::string Expected() { return "a number"; }
    static void Read(const Json& json, T& value, ReadContext& context)
    {
        if (!json.is_number()) {
            context.Expected(Expected(), json);
        }
        value = json.get<T>();
    }
};

template <>
struct PropertyTraits<std::string> {
    static std::string Expected() { return "a string"; }
    static void Read(const Json& json, std::string& value, ReadContext& context)
    {
        if (!json.is_string()) {
            context.Expected(Expected(), json);
        }
        value = json.get<std::string>();
    }
};

template <glm::length_t N>
struct PropertyTraits<glm::vec<N, float, glm::defaultp>> {
    static std::string Expected() { return "an array of " + std::to_string(N) + " numbers"; }
    static void Read(const Json& json, glm::vec<N, float, glm::defaultp>& value, ReadContext& context)
    {
        Detail::ReadFloats(json, &value[0], N, Expected(), context);
    }
};

template <>
struct PropertyTraits<Math::Quat> {
    static std::string Expected() { return "Euler angles [x, y, z] in degrees"; }
    static void Read(const Json& json, Math::Quat& value, ReadContext& context);
};

template <class T>
struct PropertyTraits<T, std::enable_if_t<std::is_enum_v<T>>> {
    static std::string Expected() { return Detail::EnumExpected(typeid(T)); }
    static void Read(const Json& json, T& value, ReadContext& context)
    {
        Detail::ReadEnumValue(json, &value, sizeof(T), typeid(T), context);
    }
};

template <class T>
struct PropertyTraits<std::vector<T>> {
    static std::string Expected() { return "an array"; }
    static void Read(const Json& json, std::vector<T>& value, ReadContext& context)
    {
        if (!json.is_array()) {
            context.Expected(Expected(), json);
        }
        std::vector<T> items(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            PathScope scope(context, i);
            PropertyTraits<T>::Read(json[i], items[i], context);
        }
        value = std::move(items);
    }
};

/// Colours: [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA".
struct ColourTraits {
    static std::string Expected() { return "a colour [r, g, b, a] or \"#RRGGBBAA\""; }
    static void Read(const Json& json, Math::Vec4& value, ReadContext& context);
};

template <class T, class Enable>
std::string PropertyTraits<T, Enable>::Expected()
{
    return Detail::RecordExpected(typeid(T));
}

template <class T, class Enable>
void PropertyTraits<T, Enable>::Read(const Json& json, T& value, ReadContext& context)
{
    Detail::ReadRecordValue(json, &value, typeid(T), context);
}

} // namespace Engine::Core
