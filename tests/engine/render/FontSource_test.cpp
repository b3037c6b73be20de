// A face streamed from its file on disk and the same face read whole through
// the asset reader (as inside an Android package) draw the same glyphs.
#include "engine/core/Resources.h"
#include "engine/files/RegularFile.h"
#include "engine/render/text/Font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Engine::Render;
using Engine::Core::Resources;

// Serves the CJK font under a name that is no file on disk, so the face
// has to take the bytes from the reader.
class PackagedFont : public ::testing::Test {
protected:
    static constexpr const char* c_packaged = "/no/such/folder/packaged.ttc";
    void SetUp() override
    {
        Resources::SetFileReader({
            .Exists = [](const std::string& file) { return file == c_packaged; },
            .Read = [](const std::string& file, std::string& error) -> std::optional<std::string> {
                if (file != c_packaged) {
                    error = "not in the package";
                    return std::nullopt;
                }
                return Engine::Files::ReadWhole(Font::c_systemCjkFont, Engine::Files::c_dataFileLimit, error);
            },
        });
    }
    void TearDown() override { Resources::SetFileReader({}); }
};

TEST_F(PackagedFont, StreamedAndReadWholeFacesDrawTheSameGlyphs)
{
    FontFace streamed(Font::c_systemCjkFont);
    FontFace whole(c_packaged);
    // Several sizes and an outline: each opens its own reader of the file.
    for (const char32_t code : {U'滑', U'雪', U'한', U'A'}) {
        for (const auto& [size, outline] : {std::pair{18, 0}, {32, 0}, {32, 2}, {48, 0}}) {
            GlyphBitmap a, b;
            ASSERT_EQ(streamed.Render(code, size, outline, a), whole.Render(code, size, outline, b));
            EXPECT_EQ(a.Width, b.Width);
            EXPECT_EQ(a.OffsetY, b.OffsetY);
            EXPECT_EQ(a.Coverage, b.Coverage) << "U+" << std::hex << static_cast<unsigned>(code) << " at " << size;
            EXPECT_EQ(streamed.Metrics(code, size).Advance, whole.Metrics(code, size).Advance);
        }
    }
    EXPECT_TRUE(streamed.HasGlyph(U'滑'));
    EXPECT_FALSE(streamed.HasGlyph(U'\U0001F600'));
}

TEST_F(PackagedFont, AFontThatIsNowhereNamesItsFile)
{
    try {
        FontFace face("/no/such/folder/missing.ttf");
        FAIL() << "a missing font opened";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("'/no/such/folder/missing.ttf'"), std::string::npos) << error.what();
    }
}

} // namespace
