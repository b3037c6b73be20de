/*
 * Checks level tasks from their text form and asset path to loading the shipped sets and refusing
 * bad JSON. Small helpers build the JSON of one task and turn a parse failure into its message, so
 * a table can compare whole texts. Strict parsing ends in one exception, while the unchecked read
 * keeps bad tasks so that their problems can be listed together.
 */
#include "game/level/ConditionError.h"
#include "game/level/Tasks.h"
#include "game/model/JsonRead.h"

#include <gtest/gtest.h>

#include <string>

using Game::Level::ConditionError;
using Game::Level::Task;
using Game::Level::Tasks;

namespace {

const char* const c_dataDir = GLACEMUT_ASSETS_DIR "/data";

TEST(TaskTest, TextFormAndCodeTasks)
{
    const Task task{"L1_Score", "Score 2000", "in one ride", 300, "score --> sum >= 2000"};
    EXPECT_EQ(task.ToString(), "[L1_Score] Score 2000 in one ride");
    EXPECT_FALSE(task.IsCodeTask());
    EXPECT_TRUE((Task{"#glacemut", "Collect letters", "G-L-A-C-E-M-U-T", 1000, ""}).IsCodeTask());
}

TEST(TasksPathTest, BuildsTheResourcePathAndRefusesBadNames)
{
    EXPECT_EQ(Tasks::GetTasksAssetPath("Level_1"), "Tasks/Level_1_Tasks");
    EXPECT_THROW(
        {
            try {
                Tasks::GetTasksAssetPath("");
            } catch (const ConditionError& e) {
                EXPECT_STREQ(e.what(), "Not defined sceneName");
                // The inner try checks the message, and the rethrow lets EXPECT_THROW still see
                // the exception; without it the outer check would fail.
                throw;
            }
        },
        ConditionError);
    EXPECT_THROW(Tasks::GetTasksAssetPath("../profile"), ConditionError);
}

TEST(TasksLoadTest, ShippedSetsLoadAndALevelWithoutOneHasNoTasks)
{
    EXPECT_EQ(Tasks::LoadForScene(c_dataDir, "Education").List.size(), 8u);
    for (const char* scene : {"Level_1", "Level_2", "Level_3"}) {
        const Tasks tasks = Tasks::LoadForScene(c_dataDir, scene);
        EXPECT_FALSE(tasks.List.empty()) << scene;
    }
    // A scene without a task set yields an empty list, not an exception.
    EXPECT_TRUE(Tasks::LoadForScene(c_dataDir, "Nowhere").List.empty());
}

// Accepted text returns a marker that matches no expected message, so a missing rejection shows up
// as a plain text mismatch.
std::string LoadError(const std::string& text)
{
    try {
        Tasks::Parse(text, "T.json");
    } catch (const Game::Model::JsonFileError& e) {
        return e.what();
    }
    return "(no error)";
}

std::string OneTask(const std::string& id, const std::string& xp)
{
    // The ID is wrapped in quotes but the XP goes in raw, so a caller can pass -1 as a number or
    // "1" with its quotes as a string of the wrong type.
    return R"({"ID": ")" + id + R"(", "NameWhat": "a", "NameHow": "b", "Xp": )" + xp + R"(, "Condition": "c"})";
}

TEST(TasksLoadTest, RejectsWithFileAndField)
{
    const std::pair<std::string, std::string> cases[] = {
        {"{\"List\": [" + OneTask("a", "1") + "," + OneTask("a", "2") + "]}",
         "T.json: List[1].ID: duplicate task ID 'a'"},
        {"{\"List\": [" + OneTask("a", "-1") + "]}", "T.json: List[0].Xp: expected XP of 0 or more"},
        {"{\"List\": [" + OneTask("", "1") + "]}", "T.json: List[0].ID: expected a non-empty identifier"},
        {"{\"List\": [" + OneTask("a", "\"1\"") + "]}", "T.json: List[0].Xp: expected an integer"},
        {"{\"list\": []}", "T.json: List: missing member"},
    };
    for (const auto& [text, message] : cases)
        EXPECT_EQ(LoadError(text), message);
}

TEST(TasksLoadTest, FindProblemsListsEveryProblem)
{
    const Game::Model::JsonDocument doc =
        Game::Model::ParseJsonText("{\"List\": [" + OneTask("a", "-1") + "," + OneTask("a", "-2") + "]}", "T.json");
    const auto problems = Tasks::ReadUnchecked(Game::Model::JsonNode::Root(doc)).FindProblems();
    // Problems come in list order: the first task's XP of -1, then the second task's repeated ID,
    // then its XP of -2. The first holder of an ID is not blamed.
    ASSERT_EQ(problems.size(), 3u);
    EXPECT_EQ(problems[0].Path, "List[0].Xp");
    EXPECT_EQ(problems[1].Path, "List[1].ID");
    EXPECT_EQ(problems[2].Path, "List[1].Xp");
}

} // namespace
