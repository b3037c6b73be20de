// Screens as data: templates with UI components, instantiated at run time,
// and bad screen files failing at load with the file and the field path.
#include "UiFixture.h"

#include "engine/core/SceneFile.h"
#include "engine/core/data/DataError.h"
#include "engine/core/data/JsonValue.h"

using namespace UiTest;

namespace {

class ScreenFileTest : public UiFixture {
protected:
    // The path is only a label: no such file is read, but error messages begin with it. The text
    // must be well-formed JSON, since the tests here probe bad fields and not bad syntax.
    Core::GameObject& Build(const std::string& text)
    {
        std::string error;
        auto document = Core::JsonDocument::Parse(text, error);
        EXPECT_TRUE(document) << error;
        return Core::SceneFile::BuildTemplate("assets/ui/Test.json", document->Root(), world);
    }
    // Only DataError is caught, so any other exception fails the test by itself. If the screen
    // builds, "no error" matches none of the expected prefixes, and the test fails with that text.
    std::string Failure(const std::string& text)
    {
        try {
            Build(text);
        } catch (const Core::DataError& error) {
            return error.what();
        }
        return "no error";
    }
};

// Children name their parent by id, so the caption needs none: nothing refers to it. The Ok button
// gives only a size and relies on the default anchors to centre it.
const char* c_screen = R"({"objects": [
  {"id": "root", "name": "Confirm", "components": [
    {"type": "RectTransform", "stretch": true}, {"type": "Canvas", "sortOrder": 3}]},
  {"id": "ok", "parent": "root", "name": "Ok", "components": [
    {"type": "RectTransform", "sizeDelta": [320, 96]},
    {"type": "Image", "sprite": "Pill", "imageType": "Sliced", "colour": "sky"},
    {"type": "Button", "pressedTint": "#C8D0E0"}]},
  {"parent": "ok", "name": "Caption", "components": [
    {"type": "RectTransform", "stretch": true},
    {"type": "Label", "style": "button", "text": "OK", "align": "Center", "verticalAlign": "Middle"}]}
]})";

} // namespace

TEST_F(ScreenFileTest, AScreenTemplateInstantiatesIntoAWorkingScreen)
{
    // Build yields a template; the screen under test is the copy that Instantiate makes from it.
    Core::GameObject& screen = world.Instantiate(Build(c_screen));
    UI::Button* ok = screen.GetComponentInChildren<UI::Button>();
    ASSERT_NE(ok, nullptr);
    int clicks = 0;
    ok->OnClick.Add([&] { ++clicks; });
    Frame();

    // Centred on 1280 by 720: (1280 - 320) / 2 = 480 and (720 - 96) / 2 = 312.
    EXPECT_EQ(ok->GetComponent<UI::RectTransform>()->ScreenRect(), (Render::UiRect{480, 312, 320, 96}));
    EXPECT_EQ(ok->GetComponent<UI::Image>()->GetColour(), *UI::Theme::Main().FindColour("sky"));
    const UI::Label* caption = screen.GetComponentInChildren<UI::Label>();
    EXPECT_EQ(caption->Text(), "OK");
    // The size is compared with the theme's own role, so restyling the theme does not break the
    // test.
    EXPECT_EQ(caption->Size(), static_cast<float>(UI::Theme::Main().FindRole("button")->Size));
    // A raw screen point, not passed through At: the middle of the screen is the same with Y up or
    // down. The caption stretches over the whole button and must not keep the tap from it.
    Tap(0, {640, 360});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(screen.GetComponent<UI::Canvas>()->SortOrder, 3);
}

TEST_F(ScreenFileTest, BadScreensFailAtLoadNamingTheFileAndTheField)
{
    struct Case {
        const char* Json;
        const char* Expected;
    };
    // Each case holds one mistake. Expected is a prefix: the last two stop after the field path
    // and leave the rest of the wording open.
    const Case cases[] = {
        {R"({"objects": [{"components": [{"type": "Buton"}]}]})",
         "assets/ui/Test.json: objects[0].components[0].type: unknown component type \"Buton\""},
        {R"({"objects": [{"components": [{"type": "Image", "sprite": "NoSuchSprite"}]}]})",
         "assets/ui/Test.json: objects[0].components[0].sprite: unknown sprite \"NoSuchSprite\""},
        {R"({"objects": [{"components": [{"type": "Image", "colour": "chartreuse"}]}]})",
         "assets/ui/Test.json: objects[0].components[0].colour: unknown palette colour \"chartreuse\""},
        {R"({"objects": [{"components": [{"type": "Label", "style": "shouting"}]}]})",
         "assets/ui/Test.json: objects[0].components[0].style: unknown text style \"shouting\""},
        {R"({"objects": [{"name": "Row", "template": "ui/NoSuchTemplate"}]})",
         "assets/ui/Test.json: objects[0].template:"},
        {R"({"objects": [{"components": [{"type": "Image", "imageType": "Stretched"}]}]})",
         "assets/ui/Test.json: objects[0].components[0].imageType:"},
    };
    for (const Case& c : cases) {
        const std::string message = Failure(c.Json);
        // rfind with position 0 can match only at the start, so a result of 0 means the message
        // begins with Expected.
        EXPECT_EQ(message.rfind(c.Expected, 0), 0u) << message;
    }
}

TEST_F(ScreenFileTest, TheShippedSpriteSheetAndThemeLoad)
{
    for (const char* name : {"Panel", "Pill", "Circle", "IconPause", "IconPlay", "IconCheck", "IconStar", "IconLock"}) {
        const UI::Sprite* sprite = UI::SpriteLibrary::Main().Find(name);
        // ASSERT ends the test here, because the next lines read through the pointer.
        ASSERT_NE(sprite, nullptr) << name;
        EXPECT_TRUE(sprite->Coverage);
        EXPECT_GT(sprite->Region.Width, 0);
    }
    // Rounded panels keep their corners when stretched: borders at the corner radius.
    EXPECT_GE(UI::SpriteLibrary::Main().Find("Panel")->Borders.Left, 24.0f);
    EXPECT_NE(UI::Theme::Main().FindColour("ink"), nullptr);
    EXPECT_NE(UI::Theme::Main().FindRole("body"), nullptr);
}

TEST_F(ScreenFileTest, ASpriteThatCannotBeMadeFailsNamingTheSheetAndTheSprite)
{
    struct Case {
        UI::SpriteDesc Desc;
        const char* Expected;
    };
    UI::SpriteDesc png;
    png.Name = "Missing";
    png.Shape = UI::SpriteShape::Png;
    png.Png = "ui/Pictures/NoSuchPicture";
    // Copied from png, so it differs only in its path: a missing picture and a path that climbs
    // out with ".." must both be reported at the png field.
    UI::SpriteDesc escape = png;
    escape.Png = "../outside";
    UI::SpriteDesc huge;
    huge.Name = "Huge";
    // Only the width breaks the limit of 1024, so one bad side is enough to be refused.
    huge.Size = {5000, 10};
    UI::SpriteDesc icon;
    icon.Name = "Empty";
    icon.Shape = UI::SpriteShape::Icon;
    // Everything is left at its default, so the missing name has to be reported before anything
    // else the sprite may lack.
    UI::SpriteDesc unnamed;
    for (const Case& c :
         {Case{png, "assets/ui/Bad.json: sprites[0].png:"}, Case{escape, "assets/ui/Bad.json: sprites[0].png:"},
          Case{huge, "assets/ui/Bad.json: sprites[0].size: expected 1 to 1024 pixels a side"},
          Case{icon, "assets/ui/Bad.json: sprites[0].elements: an icon needs at least one element"},
          Case{unnamed, "assets/ui/Bad.json: sprites[0].name: a sprite needs a name"}}) {
        // A new sheet for each case keeps the faulty sprite at index 0, which every expected path
        // names.
        UI::SpriteSheet sheet;
        sheet.Sprites.push_back(c.Desc);
        try {
            UI::SpriteLibrary::Main().Add(sheet, "assets/ui/Bad.json");
            // Reached only when Add accepts the sprite. Without it a case that throws nothing
            // would pass unnoticed.
            ADD_FAILURE() << "no error for " << c.Expected;
        } catch (const Core::DataError& error) {
            EXPECT_EQ(std::string(error.what()).rfind(c.Expected, 0), 0u) << error.what();
        }
    }
}
