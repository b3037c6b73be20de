// Courses: placing along the slope, the check's table of faults, and the
// scene the builder writes.
#include "engine/geometry/PathMeshes.h"
#include "game/level/Course.h"
#include "game/level/CourseBuilder.h"
#include "game/level/CourseCheck.h"
#include "game/level/CoursePath.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

namespace Game::Level {
namespace {

using Engine::Math::Vec3;

// A short straight run that passes every check: three points, 200 m.
Course GoodCourse()
{
    Course course;
    // The three points give segments of about 101.98 and 102.47, so the path ends near 204.45.
    // Positions used by the fault cases are chosen around that end, the finish at 190 and the half
    // width of 15.
    course.Slope.Points = {{Vec3(0, 0, 0), 30.0f, 0.0f, SurfaceTypes::Snow},
                           {Vec3(0, -20, 100), 30.0f, 10.0f, SurfaceTypes::Ice},
                           {Vec3(10, -40, 200), 30.0f, 0.0f, SurfaceTypes::Snow}};
    const char* letters[] = {"G", "L", "A", "C", "E", "M", "U", "T"};
    // The letters stand at 20, 40 and so on up to 160, so all eight lie above the finish at 190.
    // The check wants the whole set once, which makes the index of each letter matter to the cases
    // below.
    for (int i = 0; i < 8; ++i) {
        course.Letters.push_back({letters[i], 20.0f + 20.0f * static_cast<float>(i), 0.0f, 1.2f});
    }
    // The first spawner is the single start. The second, at 100, lies beyond the places where
    // cases put an obstacle or a climb, so those cases report one spawner and not two.
    course.Spawners = {{2.0f, 0.0f, true}, {100.0f, 4.0f, false}};
    course.Finish.At = 190.0f;
    course.Kickers = {{60.0f, 0.0f, KickerSizes::Medium, 0.0f}};
    // The third coordinate is the height above the slope, here 0.6 at both ends. The BuriedRail
    // case sets it to 0 at one end to provoke its error.
    course.Rails = {{"Rail_1", {Vec3(80, 5, 0.6f), Vec3(95, 5, 0.6f)}, 0.08f}};
    course.Areas = {{"Jump", 50.0f, 70.0f, 0.0f, 0.0f}};
    // Five coins 2.5 apart start at 30, so the row ends at 30 + 4 * 2.5 = 40, well inside the
    // path.
    course.Coins = {{Model::CoinType::Apple, 30.0f, 0.0f, 0.9f, 5, 2.5f, 0.0f}};
    return course;
}

TEST(CoursePathTest, PlacesLieOnTheTerrainStripTheBuilderMakes)
{
    const Course course = GoodCourse();
    const CoursePath path(course.Slope.Points);
    // Length is the sum of the straight distances between points, so it must count the drop in
    // height and the sideways step as well as the forward distance.
    EXPECT_NEAR(path.Length(), glm::length(Vec3(0, -20, 100)) + glm::length(Vec3(10, -20, 100)), 1e-3f);

    std::vector<Engine::Geometry::PathMeshes::StripPoint> strip;
    for (const SlopePoint& p : course.Slope.Points) {
        strip.push_back({p.Position, p.Width, p.Bank});
    }
    // Across = 2: vertices at the left edge, the centre and the right edge of every point.
    const Engine::Geometry::MeshData mesh = Engine::Geometry::PathMeshes::TerrainStrip(strip, 2);
    const float toSecond = glm::length(Vec3(0, -20, 100));
    // Three vertices per point make the index point * 3 + column. Vertex 5 is the second point's
    // right edge (1 * 3 + 2) and vertex 7 is the last point's centre (2 * 3 + 1).
    const struct {
        float At, Offset;
        std::size_t Vertex;
    } cases[] = {
        {0.0f, -15.0f, 0}, {0.0f, 15.0f, 2}, {toSecond, 15.0f, 5}, {toSecond, -15.0f, 3}, {path.Length(), 0.0f, 7}};
    for (const auto& c : cases) {
        const SlopeFrame frame = path.At(c.At, c.Offset);
        // Objects are placed by CoursePath while the ground comes from TerrainStrip. If the two
        // computed edges or banking differently, features would float above the terrain or sink
        // into it.
        EXPECT_NEAR(glm::length(frame.Position - mesh.Positions[c.Vertex]), 0.0f, 1e-3f) << c.At << " " << c.Offset;
        EXPECT_NEAR(glm::dot(frame.Up, frame.Forward), 0.0f, 1e-4f);
        EXPECT_GT(frame.Up.y, 0.5f);
    }
    // Height is along the surface normal; the banked point's right edge is higher.
    EXPECT_NEAR(glm::length(path.At(50.0f, 3.0f, 2.0f).Position - path.At(50.0f, 3.0f).Position), 2.0f, 1e-4f);
    EXPECT_GT(path.At(toSecond, 15.0f).Position.y, path.At(toSecond, -15.0f).Position.y);
    // One metre past the second point the surface is Ice, so a stretch takes the surface of the
    // point it starts from, not of the one it leads to.
    EXPECT_EQ(path.At(toSecond + 1.0f).Surface, SurfaceTypes::Ice);
}

// One row of the table: an edit that spoils a good course in a single way, and the problem the
// check must then report. Name becomes the end of the test's name, so it has to be unique and hold
// just letters, digits or underscores.
struct FaultCase {
    const char* Name;
    std::function<void(Course&)> Break;
    const char* Path;
    const char* Message;   ///< a part of the message
    std::size_t Count = 1; ///< lines in all (a duplicated letter is also a missing one)
};

class CourseCheckTest : public ::testing::TestWithParam<FaultCase> {};

TEST(CourseCheckTest, TheGoodCourseHasNoProblem)
{
    // This is the baseline for the table below. If the untouched course had a problem of its own,
    // the counts there would no longer measure the edit alone. The loop prints each problem
    // instead of a bare count.
    for (const CourseProblem& p : ValidateCourse(GoodCourse())) {
        ADD_FAILURE() << p.Path << ": " << p.Message;
    }
}

TEST_P(CourseCheckTest, OneFaultGivesItsLine)
{
    Course course = GoodCourse();
    GetParam().Break(course);
    const std::vector<CourseProblem> problems = ValidateCourse(course);
    // ASSERT leaves the test here on a wrong count, so problems[0] is not read from an empty list.
    // The extra text shows the second problem, usually the unexpected one.
    ASSERT_EQ(problems.size(), GetParam().Count)
        << (problems.size() < 2 ? "" : problems[1].Path + ": " + problems[1].Message);
    EXPECT_EQ(problems[0].Path, GetParam().Path);
    EXPECT_NE(problems[0].Message.find(GetParam().Message), std::string::npos) << problems[0].Message;
}

// Each edit must trip one rule and leave the others satisfied. LetterTwice turns T into G, which
// gives a duplicate and a missing letter, hence its count of 2. KickerOffTheSide uses 14, inside
// the half width of 15, so comparing the centre alone would not catch it. SpawnerBelowTheFinish
// uses 195, past the finish but still on the path.
INSTANTIATE_TEST_SUITE_P(
    Faults, CourseCheckTest,
    ::testing::Values(
        FaultCase{"OnePoint", [](Course& c) { c.Slope.Points.resize(1); }, "slope.points", "expected 2 to 200 points"},
        FaultCase{"RepeatedPoint", [](Course& c) { c.Slope.Points[1].Position = c.Slope.Points[0].Position; },
                  "slope.points[1].position", "the same place"},
        FaultCase{"SteepBank", [](Course& c) { c.Slope.Points[1].Bank = 60.0f; }, "slope.points[1].bank", "±45"},
        FaultCase{"NoStart", [](Course& c) { c.Spawners[0].Start = false; }, "spawners", "exactly one start spawner"},
        FaultCase{"TwoStarts", [](Course& c) { c.Spawners[1].Start = true; }, "spawners", "got 2"},
        FaultCase{"NoFinish", [](Course& c) { c.Finish.At = -1.0f; }, "finish", "no finish"},
        FaultCase{"FinishOffTheEnd", [](Course& c) { c.Finish.At = 500.0f; }, "finish.at", "off the slope"},
        FaultCase{"SpawnerBelowTheFinish", [](Course& c) { c.Spawners[1].At = 195.0f; }, "spawners[1]",
                  "not above the finish"},
        FaultCase{
            "SlopeClimbs",
            [](Course& c) {
                // The new second point is 10 higher than the first, so the route rises right after
                // the start spawner at 2. The spawner at 100 is already past the climb and adds no
                // problem.
                c.Slope.Points.insert(c.Slope.Points.begin() + 1, {Vec3(0, 10, 50), 30.0f, 0.0f, SurfaceTypes::Snow});
            },
            "spawners[0]", "climbs above the spawner"},
        FaultCase{"KillerAcross",
                  [](Course& c) {
                      // The volume is 30 wide on a slope 30 wide, so there is no way round it. It
                      // lies at 50, below the first spawner and above the second, which is why
                      // just spawners[0] is named.
                      c.Killers.push_back({50.0f, 0.0f, Vec3(30, 2, 2), 0.0f});
                  },
                  "spawners[0]", "crash volume spans"},
        FaultCase{"MissingLetter", [](Course& c) { c.Letters.pop_back(); }, "letters", "missing letters: T"},
        FaultCase{"LetterTwice", [](Course& c) { c.Letters[7].Letter = "G"; }, "letters[7].letter", "placed twice", 2},
        FaultCase{"BadLetter",
                  [](Course& c) {
                      // Appending a ninth entry keeps the eight real letters in place, so no
                      // missing letter is reported beside the bad one.
                      c.Letters.push_back({"X", 50.0f, 0.0f, 1.0f});
                  },
                  "letters[8].letter", "one of G, L, A"},
        FaultCase{"LetterTooHigh", [](Course& c) { c.Letters[2].Height = 9.0f; }, "letters[2].height", "out of reach"},
        FaultCase{"LetterOffTheSide", [](Course& c) { c.Letters[2].Offset = 20.0f; }, "letters[2].offset",
                  "off the slope"},
        FaultCase{"SameRailAndAreaName", [](Course& c) { c.Areas[0].Name = "Rail_1"; }, "areas[0].name", "used twice"},
        FaultCase{"UnnamedRail", [](Course& c) { c.Rails[0].Name.clear(); }, "rails[0].name", "expected a name"},
        FaultCase{"BuriedRail", [](Course& c) { c.Rails[0].Points[1].z = 0.0f; }, "rails[0].points[1]",
                  "buried or floating"},
        FaultCase{"KickerOffTheSide", [](Course& c) { c.Kickers[0].Offset = 14.0f; }, "kickers[0].offset",
                  "off the slope"},
        FaultCase{"CoinsBeyondTheEnd",
                  [](Course& c) {
                      // 50 is still an allowed count, and with a spacing of 10 the last coin would
                      // be at 30 + 49 * 10 = 520, beyond the end. The TooManyCoins case keeps the
                      // spacing of 2.5, so its 51 coins end at 155 and break the count rule alone.
                      c.Coins[0].Count = 50;
                      c.Coins[0].Spacing = 10.0f;
                  },
                  "coins[0].at", "off the slope"},
        FaultCase{"TooManyCoins", [](Course& c) { c.Coins[0].Count = 51; }, "coins[0].count", "1 to 50"},
        FaultCase{"FloatingArc", [](Course& c) { c.Coins[0].Arc = 9.0f; }, "coins[0].arc", "out of reach"},
        FaultCase{"AreaBackwards", [](Course& c) { std::swap(c.Areas[0].From, c.Areas[0].To); }, "areas[0].to",
                  "further along"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.Name); });

TEST(CourseBuilderTest, WritesTheCourseAsOneSceneWithTaggedFeaturesInAStableOrder)
{
    const std::string text = BuildCourseScene(GoodCourse(), "levels/Good.json");
    EXPECT_EQ(text, BuildCourseScene(GoodCourse(), "levels/Good.json")); // the same every time
    const nlohmann::json scene = nlohmann::json::parse(text);
    // Reading a tag that never occurred gives 0 through operator[], so a missing feature shows up
    // below as a wrong count.
    std::map<std::string, int> tags;
    std::vector<std::string> names;
    for (const nlohmann::json& object : scene["objects"]) {
        // Some objects may carry no tag. The object is const here, and reading an absent key from
        // a const json value is not allowed, so the key is tested first.
        if (object.contains("tag")) {
            ++tags[object["tag"]];
        }
        names.push_back(object["name"]);
    }
    // Three points make two stretches, Snow and then Ice. The last point's Snow starts no stretch
    // and adds no ground object.
    EXPECT_EQ(tags["Ground"], 2 + 2 + 1); // two surface runs, two banks, the kicker
    EXPECT_EQ(tags["Rails"], 1);
    EXPECT_EQ(tags["Coin"], 5);
    EXPECT_EQ(tags["Finish"], 1);
    EXPECT_EQ(tags["Area"], 1);
    EXPECT_NE(std::find(names.begin(), names.end(), "Rail_1"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Start"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "Letter T"), names.end());
}

TEST(CourseBuilderTest, RefusesACourseWithAProblemNamingTheField)
{
    Course course = GoodCourse();
    course.Letters[3].Height = -1.0f;
    try {
        BuildCourseScene(course, "assets/levels/Bad.json");
        // Reached when nothing was thrown. FAIL also returns from the test.
        FAIL() << "built";
    } catch (const Engine::Core::DataError& error) {
        // rfind with position 0 tests that the message starts with this text: scene path, field,
        // then reason. Whatever follows is left open.
        EXPECT_EQ(std::string(error.what()).rfind("assets/levels/Bad.json: letters[3].height: out of reach", 0), 0u)
            << error.what();
    }
}

} // namespace
} // namespace Game::Level
