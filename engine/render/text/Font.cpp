/*
 * Picks a face for each code point, rasterises its glyph once for each size and outline, and
 * stores the result in a shared atlas. Glyph asks FaceFor for the face, lets that face render into
 * a scratch bitmap, then inserts the coverage into the atlas. Face choices and glyphs are cached
 * for the life of the font, failures included.
 */
#include "engine/render/text/Font.h"

#include "engine/core/Log.h"

#include <cstdio>

namespace Engine::Render {

namespace {
// Glyph cache key: size and outline are small, so 12 bits each leave the code point 32.
std::uint64_t GlyphKey(char32_t code, int pixelSize, int outline)
{
    // The size sits in bits 44 to 55, the outline in 32 to 43 and the code point below. Size 20,
    // outline 2 and U+0041 give (20 << 44) | (2 << 32) | 0x41. Values from 4096 up would wrap onto
    // smaller ones.
    return (static_cast<std::uint64_t>(pixelSize & 0xFFF) << 44) | (static_cast<std::uint64_t>(outline & 0xFFF) << 32) |
           code;
}

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code < 0xA0); }
} // namespace

Font::Font(const std::string& mainPath, const std::vector<std::string>& fallbackPaths, int atlasInitialSize,
           int atlasMaxSize)
    : _atlas(atlasInitialSize, atlasMaxSize)
{
    _faces.push_back(std::make_unique<FontFace>(mainPath));
    for (const std::string& path : fallbackPaths)
        _faces.push_back(std::make_unique<FontFace>(path));
}

std::shared_ptr<Font> Font::OpenSystemDefault()
{
    return std::make_shared<Font>(c_systemMainFont, std::vector<std::string>{c_systemCjkFont});
}

namespace {
std::shared_ptr<Font>& SharedSlot()
{
    static std::shared_ptr<Font> shared;
    return shared;
}
} // namespace

std::shared_ptr<Font> Font::SharedDefault()
{
    std::shared_ptr<Font>& shared = SharedSlot();
    if (!shared)
        shared = OpenSystemDefault();
    return shared;
}

// Holders of the earlier font keep it alive and go on using it; only later SharedDefault calls see
// the new one.
void Font::SetSharedDefault(std::shared_ptr<Font> font) { SharedSlot() = std::move(font); }

int Font::FaceFor(char32_t code)
{
    if (const auto found = _faceOf.find(code); found != _faceOf.end())
        return found->second;
    int face = 0;
    bool found = false;
    for (std::size_t i = 0; i < _faces.size() && !found; ++i) {
        if (_faces[i]->HasGlyph(code)) {
            face = static_cast<int>(i);
            found = true;
        }
    }
    // Control characters such as a newline normally have no glyph, so they are not reported.
    if (!found && !IsControl(code) && _reportedMissing.insert(code).second) {
        char text[96];
        std::snprintf(text, sizeof text, "(Font) no face has U+%04X; it shows as a box", static_cast<unsigned>(code));
        Core::Log::Warning(text);
    }
    _faceOf.emplace(code, face);
    return face;
}

int Font::Kerning(char32_t previous, char32_t code, int pixelSize)
{
    const int face = FaceFor(code);
    // Kerning comes from one face's own data, so a pair split across faces has none.
    return face == FaceFor(previous) ? Face(face).Kerning(previous, code, pixelSize) : 0;
}

const BakedGlyph& Font::Glyph(char32_t code, int pixelSize, int outline)
{
    const std::uint64_t key = GlyphKey(code, pixelSize, outline);
    if (const auto found = _glyphs.find(key); found != _glyphs.end())
        return found->second;
    BakedGlyph glyph;
    if (!IsControl(code) && Face(FaceFor(code)).Render(code, pixelSize, outline, _scratch)) {
        if (const auto region = _atlas.Insert(_scratch.Width, _scratch.Height, _scratch.Coverage.data())) {
            glyph.Region = *region;
            glyph.OffsetX = _scratch.OffsetX;
            glyph.OffsetY = _scratch.OffsetY;
            glyph.HasInk = true;
        } else if (!_reportedFull) {
            _reportedFull = true;
            Core::Log::Error("(Font) glyph atlas is full at its largest size; new glyphs are left out");
        }
    }
    // Stored even without ink, so a failed glyph is not rendered again on each draw. Map elements
    // do not move on a rehash, so the returned reference survives later insertions.
    return _glyphs.emplace(key, glyph).first->second;
}

} // namespace Engine::Render
