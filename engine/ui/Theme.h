#pragma once
// Engine::UI::Theme — the game's one palette and one type scale, written down
// in assets/ui/Theme.json so that every screen uses the same colours and text
// sizes:
//
//   {"type": "Theme",
//    "palette": {"ink": "#13233A", "snow": "#F7FAFD", ...},
//    "text": {"title": {"size": 56, "colour": "ink"}, "body": {"size": 30, "colour": "ink"}, ...}}
//
// Colour fields of UI components (ThemeColour) take a palette name ("sky"),
// "#RRGGBB[AA]" or [r, g, b, a]; a label's "style" names a type-scale entry.
// Unknown names fail when the screen is read, with the file and the field.
//
// Loaded once from "ui/Theme" on first use; main thread.
#include "engine/core/Asset.h"
#include "engine/core/data/PropertyTraits.h"
#include "engine/math/Types.h"

#include <map>
#include <string>
#include <string_view>

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::UI {

struct TextRole {
    int Size = 30;
    Math::Vec4 Colour{0.0f, 0.0f, 0.0f, 1.0f};
};

/// A palette of named colours (an object of name: colour in the file).
struct Palette {
    std::map<std::string, Math::Vec4, std::less<>> Colours;
};
/// The type scale (an object of name: {size, colour}).
struct TypeScale {
    std::map<std::string, TextRole, std::less<>> Roles;
};

class Theme final : public Core::Asset {
public:
    static constexpr const char* c_path = "ui/Theme";

    Palette Colours;
    TypeScale Text;

    static void Register(Core::TypeRegistry& types);
    /// The game's theme (loaded on first use; an empty theme when the file is missing, logged).
    static Theme& Main();

    const Math::Vec4* FindColour(std::string_view name) const;
    const TextRole* FindRole(std::string_view name) const;
};

/// A colour field that may name a palette colour.
struct ThemeColour {
    Math::Vec4 Value{1.0f};
    ThemeColour() = default;
    ThemeColour(Math::Vec4 value) : Value(value) {}
    operator Math::Vec4() const { return Value; }
};

/// A field naming a role of the type scale, checked when read.
struct TextRoleName {
    std::string Name;
};

} // namespace Engine::UI

namespace Engine::Core {

template <>
struct PropertyTraits<UI::TextRoleName> {
    static std::string Expected() { return "a text style name"; }
    static void Read(const Json& json, UI::TextRoleName& value, ReadContext& context);
};

template <>
struct PropertyTraits<UI::ThemeColour> {
    static std::string Expected() { return "a palette colour name, \"#RRGGBB[AA]\" or [r, g, b, a]"; }
    static void Read(const Json& json, UI::ThemeColour& value, ReadContext& context);
};
template <>
struct PropertyTraits<UI::Palette> {
    static std::string Expected() { return "an object of colour names"; }
    static void Read(const Json& json, UI::Palette& value, ReadContext& context);
};
template <>
struct PropertyTraits<UI::TypeScale> {
    static std::string Expected() { return "an object of text roles"; }
    static void Read(const Json& json, UI::TypeScale& value, ReadContext& context);
};

} // namespace Engine::Core
