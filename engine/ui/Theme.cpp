/*
 * Loads the shared theme and reads the fields that refer to it. The Palette and TypeScale readers
 * fill the theme from its own file, while the ThemeColour and TextRoleName readers check names in
 * other data against Theme::Main. The first pair must not call Theme::Main, because they run while
 * it is still loading the theme.
 */
#include "engine/ui/Theme.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

namespace Engine::UI {

void Theme::Register(Core::TypeRegistry& types)
{
    types.Asset<Theme>("Theme").Field("palette", &Theme::Colours).Field("text", &Theme::Text);
}

Theme& Theme::Main()
{
    // A handle rather than a plain pointer, so once the theme object is gone Get gives null and
    // the theme is loaded again.
    static Core::Handle<Theme> loaded;
    if (Theme* theme = loaded.Get())
        return *theme;
    if (Theme* theme = Core::Resources::Load<Theme>(c_path)) {
        loaded = Core::Handle<Theme>(theme);
        return *theme;
    }
    // Made only when needed, and never destroyed: an object outliving the
    // handle table at exit must not unregister from it.
    static Theme* const fallback = [] {
        Core::Log::Warning(std::string("(UI) no theme at resource path \"") + c_path + "\"; colours by name fail");
        return new Theme();
    }();
    return *fallback;
}

// The result points into the map, so it is valid only while that entry exists. The map's
// std::less<> allows the search without building a std::string.
const Math::Vec4* Theme::FindColour(std::string_view name) const
{
    const auto found = Colours.Colours.find(name);
    return found != Colours.Colours.end() ? &found->second : nullptr;
}

const TextRole* Theme::FindRole(std::string_view name) const
{
    const auto found = Text.Roles.find(name);
    return found != Text.Roles.end() ? &found->second : nullptr;
}

} // namespace Engine::UI

namespace Engine::Core {

void PropertyTraits<UI::ThemeColour>::Read(const Json& json, UI::ThemeColour& value, ReadContext& context)
{
    if (json.is_string() && !json.Text().starts_with("#")) {
        const std::string name = json.get<std::string>();
        const Math::Vec4* colour = UI::Theme::Main().FindColour(name);
        // Fail must not return here, since colour is null and is dereferenced next.
        if (!colour)
            context.Fail("unknown palette colour \"" + name + "\"");
        // The colour is copied, so a later change to the palette does not reach fields already
        // read.
        value.Value = *colour;
        return;
    }
    ColourTraits::Read(json, value.Value, context);
}

// Keeps the name, not the role, once the name is known to exist.
void PropertyTraits<UI::TextRoleName>::Read(const Json& json, UI::TextRoleName& value, ReadContext& context)
{
    if (!json.is_string())
        context.Expected(Expected(), json);
    value.Name = json.get<std::string>();
    if (!UI::Theme::Main().FindRole(value.Name))
        context.Fail("unknown text style \"" + value.Name + "\"");
}

void PropertyTraits<UI::Palette>::Read(const Json& json, UI::Palette& value, ReadContext& context)
{
    if (!json.is_object())
        context.Expected(Expected(), json);
    for (const JsonMember& member : json.items()) {
        PathScope scope(context, member.key);
        Math::Vec4 colour{1.0f};
        // Reads through ColourTraits, as ThemeColour's reader would call Theme::Main in the middle
        // of its own load.
        ColourTraits::Read(member.value, colour, context);
        value.Colours[std::string(member.key)] = colour;
    }
}

void PropertyTraits<UI::TypeScale>::Read(const Json& json, UI::TypeScale& value, ReadContext& context)
{
    if (!json.is_object())
        context.Expected(Expected(), json);
    for (const JsonMember& member : json.items()) {
        PathScope scope(context, member.key);
        if (!member.value.is_object())
            context.Expected("{\"size\": pixels, \"colour\": colour}", member.value);
        // Starts from the defaults for each entry, so {"size": 56} alone gives size 56 in opaque
        // black.
        UI::TextRole role;
        for (const JsonMember& field : member.value.items()) {
            PathScope inner(context, field.key);
            if (field.key == "size") {
                PropertyTraits<int>::Read(field.value, role.Size, context);
                // Both ends are allowed: 4 and 400 pass, 3 and 401 fail.
                if (role.Size < 4 || role.Size > 400)
                    context.Fail("expected a size of 4 to 400");
            } else if (field.key == "colour") {
                // Roles name palette colours of the same file, read before them.
                if (field.value.is_string() && !field.value.Text().starts_with("#")) {
                    context.Fail("text roles take \"#RRGGBB\" colours");
                }
                ColourTraits::Read(field.value, role.Colour, context);
            } else {
                context.Fail("unknown member (expected size or colour)");
            }
        }
        // Stored once its members have been read; an entry already under that name is replaced.
        value.Roles[std::string(member.key)] = role;
    }
}

} // namespace Engine::Core
