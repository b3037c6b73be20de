/*
 * Opens one font at many pixel sizes and outlines, and turns its glyphs into metrics and cropped
 * coverage bitmaps. Every query goes through Sized, which opens a size on first request and keeps
 * it until the face is destroyed. Each opened size reads through a stream of its own, either a
 * cursor over the shared file or a view of the bytes in memory. Both sources must therefore
 * outlive the opened fonts, which the destructor closes before the members go.
 */
#include "engine/render/text/FontFace.h"

#include "engine/core/Resources.h"
#include "engine/files/RegularFile.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Render {

namespace {
// Sizes used to ask "does the face have this glyph": any size answers the same.
constexpr int c_probeSize = 16;

// Through the installed asset reader (regular files only, 64 MB at most,
// inside the Android package too).
std::vector<std::uint8_t> ReadAll(const std::string& path)
{
    std::string error;
    const std::optional<std::string> text = Core::Resources::ReadFile(path, &error);
    if (!text)
        throw std::runtime_error("(Font) cannot read font '" + path + "': " + error);
    // An empty file gets its own message here instead of a parse error later.
    if (text->empty())
        throw std::runtime_error("(Font) cannot read font '" + path + "': the file is empty");
    return std::vector<std::uint8_t>(text->begin(), text->end());
}
// One size's reader of a font on disk: its own position over the shared file.
struct FileCursor {
    // Shared ownership keeps the file open as long as some cursor still reads it.
    std::shared_ptr<const Files::OpenFile> File;
    Sint64 Position = 0;
};

// SDL hands its callbacks only the stream, so the cursor travels in the stream's user data
// pointer.
FileCursor& CursorOf(SDL_RWops* rw) { return *static_cast<FileCursor*>(rw->hidden.unknown.data1); }

Sint64 SDLCALL CursorSize(SDL_RWops* rw) { return static_cast<Sint64>(CursorOf(rw).File->Size()); }

Sint64 SDLCALL CursorSeek(SDL_RWops* rw, Sint64 offset, int whence)
{
    FileCursor& cursor = CursorOf(rw);
    // The base is the start, the current position or the end. With a 1000 byte file, offset -4
    // from the end gives 996.
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? cursor.Position
                                                : static_cast<Sint64>(cursor.File->Size());
    // SDL_SetError returns -1, which is also how a seek reports failure.
    if (base + offset < 0)
        return SDL_SetError("font seek before the start");
    cursor.Position = base + offset;
    return cursor.Position;
}

size_t SDLCALL CursorRead(SDL_RWops* rw, void* buffer, size_t size, size_t count)
{
    // Also guards the division by size below.
    if (size == 0 || count == 0)
        return 0;
    FileCursor& cursor = CursorOf(rw);
    const std::size_t got = cursor.File->ReadAt(static_cast<std::size_t>(cursor.Position), buffer, size * count);
    cursor.Position += static_cast<Sint64>(got);
    // SDL expects a count of whole objects, not bytes: 10 bytes read at size 4 report 2.
    return got / size;
}

// Fonts are only read, so a write reports that nothing was written.
size_t SDLCALL CursorWrite(SDL_RWops*, const void*, size_t, size_t) { return 0; }

// Runs when SDL_ttf closes the font that owns the stream. It frees both the cursor and the stream,
// the two allocations made in OpenStream.
int SDLCALL CursorClose(SDL_RWops* rw)
{
    delete &CursorOf(rw);
    SDL_FreeRW(rw);
    return 0;
}
} // namespace

FontFace::FontFace(const std::string& path, long faceIndex) : _path(path), _faceIndex(faceIndex)
{
    // SDL_ttf counts its initialisations, so each face pairs one TTF_Init with one TTF_Quit and
    // faces can come and go in any order.
    if (TTF_Init() != 0)
        throw std::runtime_error(std::string("(Font) SDL_ttf failed to start: ") + TTF_GetError());
    try {
        std::string ignored;
        // The error text is dropped because a failure here is not final: a path that cannot be
        // opened as a plain file, or is empty, goes to the asset reader.
        if (auto file = Files::OpenForReading(path, Files::c_dataFileLimit, ignored); file && file->Size() > 0)
            _file = std::make_shared<const Files::OpenFile>(std::move(*file));
        else
            _data = ReadAll(path); // the asset reader's answer and messages
        // Opening one size now proves that the data parses, so a bad font fails at construction
        // and not at the first text.
        if (!Sized(c_probeSize, 0))
            throw std::runtime_error("(Font) '" + path + "' is not a font SDL_ttf can read: " + TTF_GetError());
    } catch (...) {
        // The destructor does not run when the constructor throws, so TTF_Init is balanced here.
        TTF_Quit();
        throw;
    }
}

FontFace::~FontFace()
{
    // Sizes that failed to open are stored as null and skipped. The fonts must be closed before
    // TTF_Quit shuts the library down.
    for (auto& [key, font] : _fonts)
        if (font)
            TTF_CloseFont(font);
    TTF_Quit();
}

_TTF_Font* FontFace::Sized(int pixelSize, int outline)
{
    const auto key = std::make_pair(pixelSize, outline);
    if (const auto found = _fonts.find(key); found != _fonts.end())
        return found->second;
    SDL_RWops* rw = OpenStream();
    // The 1 hands the stream to SDL_ttf, which closes it with the font and also when opening
    // fails.
    TTF_Font* font = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, _faceIndex) : nullptr;
    if (font) {
        // Our own layout places every glyph; hinting "light" keeps stems
        // crisp at small sizes without distorting advances.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(font, outline);
        TTF_SetFontStyle(font, _syntheticBold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    }
    // A null result is cached too, so a size that cannot be opened is tried only once.
    _fonts.emplace(key, font);
    return font;
}

SDL_RWops* FontFace::OpenStream() const
{
    // This stream does not copy the bytes, so _data must stay unchanged while a font is open.
    if (!_file)
        return SDL_RWFromConstMem(_data.data(), static_cast<int>(_data.size()));
    SDL_RWops* rw = SDL_AllocRW();
    if (rw == nullptr)
        return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->size = CursorSize;
    rw->seek = CursorSeek;
    rw->read = CursorRead;
    rw->write = CursorWrite;
    rw->close = CursorClose;
    // A new cursor for each size, since sizes reading in turn would otherwise move each other's
    // position.
    rw->hidden.unknown.data1 = new FileCursor{_file, 0};
    return rw;
}

// Restyles the sizes already open; later ones get the style in Sized. Glyphs a Font has already
// baked are not redone, so set this before text is drawn.
void FontFace::SetSyntheticBold(bool bold)
{
    if (bold == _syntheticBold)
        return;
    _syntheticBold = bold;
    for (auto& [key, font] : _fonts)
        if (font)
            TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    _metrics.clear(); // emboldened glyphs advance further
}

bool FontFace::HasGlyph(char32_t code)
{
    TTF_Font* font = Sized(c_probeSize, 0);
    return font && TTF_GlyphIsProvided32(font, code) != 0;
}

LineMetrics FontFace::Line(int pixelSize)
{
    TTF_Font* font = Sized(pixelSize, 0);
    if (!font)
        return {};
    return {TTF_FontAscent(font), TTF_FontDescent(font), TTF_FontLineSkip(font)};
}

GlyphMetrics FontFace::Metrics(char32_t code, int pixelSize)
{
    // The size fills the upper 32 bits and the code point the lower. The outline has no part in
    // it, because metrics are always taken from the plain font.
    const std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | code;
    if (const auto found = _metrics.find(key); found != _metrics.end())
        return found->second;
    GlyphMetrics metrics;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (TTF_Font* font = Sized(pixelSize, 0);
        font && TTF_GlyphMetrics32(font, code, &minX, &maxX, &minY, &maxY, &advance) == 0) {
        metrics.Advance = advance;
        metrics.HasInk = maxX > minX && maxY > minY;
    }
    // A failed lookup is kept as well, with advance 0 and no ink.
    _metrics.emplace(key, metrics);
    return metrics;
}

int FontFace::Kerning(char32_t previous, char32_t code, int pixelSize)
{
    TTF_Font* font = Sized(pixelSize, 0);
    return font ? TTF_GetFontKerningSizeGlyphs32(font, previous, code) : 0;
}

// Renders the glyph in white, finds the box around its non-zero alpha and copies just that box.
// The offsets place the box relative to the pen and baseline. When it returns false, out keeps
// what it held before.
bool FontFace::Render(char32_t code, int pixelSize, int outline, GlyphBitmap& out)
{
    TTF_Font* font = Sized(pixelSize, outline);
    TTF_Font* plain = Sized(pixelSize, 0);
    if (!font || !plain)
        return false;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    // Measured on the plain font, because the outline is added to the pen position separately
    // below.
    if (TTF_GlyphMetrics32(plain, code, &minX, &maxX, &minY, &maxY, &advance) != 0)
        return false;
    SDL_Surface* surface = TTF_RenderGlyph32_Blended(font, code, SDL_Color{255, 255, 255, 255});
    // alphaAt reads 32-bit pixels with alpha in the top byte, so other layouts are converted
    // first.
    if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
        surface = converted;
    }
    if (!surface)
        return false;
    // SDL_ttf draws the glyph with the pen at max(0, -minX) (+ the outline)
    // and row 0 at the ascent line (an outlined face's ascent includes the
    // outline once above the ink).
    const int penX = std::max(0, -minX) + outline;
    // With an ascent of 20 and outline 1 the baseline is row 19; ink starting at row 5 then gets
    // OffsetY -14, which is 14 pixels above it.
    const int baselineY = TTF_FontAscent(font) - outline;

    // The box starts inside out, so a surface without ink leaves x1 below x0 and counts as blank.
    int x0 = surface->w, y0 = surface->h, x1 = -1, y1 = -1;
    const auto alphaAt = [surface](int x, int y) {
        // The pitch is in bytes and may exceed the row's pixels, so the row is found by byte
        // before it is read as pixels.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        return static_cast<std::uint8_t>(reinterpret_cast<const Uint32*>(row)[x] >> 24);
    };
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        for (int x = 0; x < surface->w; ++x) {
            if (alphaAt(x, y) != 0) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
    }
    const bool inked = x1 >= x0;
    if (inked) {
        out.Width = x1 - x0 + 1;
        out.Height = y1 - y0 + 1;
        out.OffsetX = x0 - penX;
        out.OffsetY = y0 - baselineY;
        // The vector is resized, not replaced, so a caller that reuses one bitmap can reuse its
        // memory too.
        out.Coverage.resize(static_cast<std::size_t>(out.Width) * static_cast<std::size_t>(out.Height));
        for (int y = 0; y < out.Height; ++y)
            for (int x = 0; x < out.Width; ++x)
                out.Coverage[static_cast<std::size_t>(y * out.Width + x)] = alphaAt(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    return inked;
}

} // namespace Engine::Render
