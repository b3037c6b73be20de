// Runs the built glacemut-tool on fixture files and checks exit codes and output.
#include <gtest/gtest.h>

#include "tests/support/RunProcess.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Result = Testing::ProcessResult;

// An empty name gives the fixture folder itself with a trailing slash, which the bad-file cases
// use as a directory.
std::string Fixture(const std::string& name) { return std::string(GLACEMUT_TOOL_FIXTURES) + "/" + name; }

// Works only inside a running test, as current_test_info() is null elsewhere. Runs within one test
// share the stem and overwrite each other's files; that does no harm, because RunProcess has
// already read the output into its result.
std::filesystem::path OutputStem()
{
    const std::filesystem::path dir = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "tools";
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests are named "Case/0"
    return dir / name;
}

// No shell in between: conditions hold ">", "(" and blanks. A run that hangs
// is killed and fails the test rather than stopping the suite.
Result RunTool(const std::vector<std::string>& args)
{
    // The child gets the path as argv[0]. It is started without a PATH search, so a bare program
    // name would not do.
    std::vector<std::string> words = {GLACEMUT_TOOL_PATH};
    words.insert(words.end(), args.begin(), args.end());
    Result result = Testing::RunProcess(words, OutputStem());
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. The caller
    // goes on with the result of the killed run, whose exit code is 128 + 9 = 137.
    EXPECT_FALSE(result.TimedOut) << "glacemut-tool did not finish";
    return result;
}

// The whole document on one line, compared character by character, so the order of members and the
// form of numbers (1.0, not 1) count too. Both `profile new` and the check of an empty profile
// must print exactly this.
const std::string c_newProfile =
    R"({"Name":"Guest","Xp":10000,"Settings":{"VolumeMusic":0.176,"VolumeSfx":1.0},"Stats":{"Levels":[],"Score":0,)"
    R"("TasksDone":0},"Skills":{"AccelerationBooster":10,"JumpBooster":10,"AirBooster":10,"Balance":10},)"
    R"("AssetsOwned":[10,20,30,40,50,60],"AssetsDressed":[10,20,30,40,50,60],"DailyRewardsStart":null,)"
    R"("DailyOpened":0,"DailyRewarded":[],"DailyRewardNotifications":[],"ComeBackNotification":0,)"
    R"("ScoreMultiplier":1.0,"ScoreTotal":0})"
    "\n";

TEST(ToolProfileTest, NewPrintsTheBrandNewDocument)
{
    const Result r = RunTool({"profile", "new"});
    EXPECT_EQ(r.Exit, 0);
    EXPECT_EQ(r.Out, c_newProfile);
}

TEST(ToolProfileTest, CheckPrintsWhatTheGameWouldWrite)
{
    const Result r = RunTool({"profile", "check", Fixture("profile_rides.json")});
    // In the next check, rfind with position 0 can match only at the very start, so a result of 0
    // means "starts with". The same form is used throughout these tests.
    EXPECT_EQ(r.Exit, 0) << r.Err;
    // Missing members keep construction values; computed members are filled in.
    EXPECT_EQ(r.Out.rfind(R"({"Name":"Tester","Xp":5,"Settings":{"VolumeMusic":0.0,"VolumeSfx":0.0},)", 0), 0u);
    EXPECT_NE(r.Out.find(R"("BestTrickTitle":"Indy 360")"), std::string::npos);
    // The total is computed from the rides: 130 for the first and 300 for the second make 430. The
    // closing brace in the search text ties it to the end of an object.
    EXPECT_NE(r.Out.find(R"("ScoreTotal":430})"), std::string::npos);

    // An empty file is a new profile, as in the game.
    const Result empty = RunTool({"profile", "check", Fixture("profile_empty.json")});
    // An empty profile is not an error. The note goes to stderr, so stdout still holds nothing but
    // the document.
    EXPECT_EQ(empty.Exit, 0);
    EXPECT_EQ(empty.Out, c_newProfile);
    EXPECT_EQ(empty.Err, "note: " + Fixture("profile_empty.json") + " holds no profile; the game starts a new one\n");
}

TEST(ToolProfileTest, BadFilesExitTwoWithOneLineNamingTheFile)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"profile", "check", Fixture("profile_bad_element.json")},
         "error: " + Fixture("profile_bad_element.json") +
             ": Stats.Levels[0].Rides[0].Tricks[0].aElements[0]: "
             "TrickElementType (4) doesn't support\n"},
        {{"profile", "check", Fixture("missing.json")},
         "error: " + Fixture("missing.json") + ": cannot open: No such file or directory\n"},
        {{"profile", "check", Fixture("")}, "error: " + Fixture("") + ": is a directory\n"},
        {{"tasks", "check", Fixture("")}, "error: " + Fixture("") + ": is a directory\n"},
        {{"rides", "--profile", Fixture("tasks_malformed.json"), "--level", "L"},
         "error: " + Fixture("tasks_malformed.json") + ": "},
    };
    for (const auto& [args, err] : cases) {
        const Result r = RunTool(args);
        EXPECT_EQ(r.Exit, 2);
        EXPECT_EQ(r.Out, "");
        // Only the start is compared, because the case of the malformed file gives just the file
        // name and leaves the parser's wording open. The newline count then makes sure that
        // nothing but one line was printed.
        EXPECT_EQ(r.Err.substr(0, err.size()), err);
        EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << r.Err;
    }
}

// Every file the tool reads is refused at once when it is not a regular file
// or is too large: a FIFO used to hang the tool for ever and /dev/zero was
// read until memory ran out. Over-size files are sparse, so they cost no disk.
TEST(ToolReadersTest, RefuseWhatIsNotARegularFileOrTooLarge)
{
    const std::filesystem::path dir = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "tools" / "readers";
    // Leftovers of an interrupted run must go first: mkfifo and create_symlink both fail when the
    // name already exists.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "folder");
    const std::string fifo = (dir / "fifo.json").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.json");
    const std::string big = (dir / "big.json").string();
    // The temporary stream creates an empty file and closes it at once; truncate then stretches it
    // to 257 MB. That is one over the larger of the two limits, so a single file is too big for
    // every reader.
    std::ofstream{big};
    ASSERT_EQ(::truncate(big.c_str(), 257LL * 1024 * 1024), 0);

    // The two messages differ only for the large file, as profiles may be up to 256 MB and the
    // other inputs up to 64 MB. The link to /dev/zero is judged by its target, so it gets the same
    // message as the device.
    struct Input {
        std::string File;
        std::string Profile; ///< the message for a profile
        std::string Data;    ///< the message for a task set
    };
    const Input inputs[] = {
        {fifo, "not a regular file", "not a regular file"},
        {"/dev/zero", "not a regular file", "not a regular file"},
        {(dir / "zero.json").string(), "not a regular file", "not a regular file"},
        {(dir / "folder").string(), "is a directory", "is a directory"},
        {big, "is 257 MB, over the 256 MB limit", "is 257 MB, over the 64 MB limit"},
    };
    for (const Input& input : inputs) {
        // Three commands read a profile and two read data files, with `level check` held to the
        // same limit as task sets. The condition "true" has no --> and could not be evaluated, yet
        // the expected error is about the file: a bad profile is reported before the condition.
        const std::pair<std::vector<std::string>, std::string> runs[] = {
            {{"profile", "check", input.File}, input.Profile},
            {{"rides", "--profile", input.File, "--level", "Level_1"}, input.Profile},
            {{"task", "eval", "--profile", input.File, "--level", "Level_1", "--condition", "true"}, input.Profile},
            {{"tasks", "check", input.File}, input.Data},
            {{"level", "check", input.File}, input.Data},
        };
        for (const auto& [args, message] : runs) {
            const Result r = RunTool(args);
            EXPECT_EQ(r.Exit, 2) << args[0] << " " << input.File;
            EXPECT_EQ(r.Err, "error: " + input.File + ": " + message + "\n") << args[0];
            EXPECT_EQ(r.Out, "");
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(ToolUsageTest, BadUsageExitsTwo)
{
    // Covers a missing or unknown command, a missing or surplus argument, and an option that is
    // absent, repeated, unknown or without its value.
    const std::vector<std::vector<std::string>> cases = {
        {},
        {"fly"},
        {"profile"},
        {"profile", "delete"},
        {"profile", "check"},
        {"profile", "new", "extra"},
        {"task", "eval", "--profile", Fixture("profile_rides.json"), "--level", "Level_1"},
        {"task", "eval", "--profile", "a", "--profile", "b", "--level", "L", "--condition", "c"},
        {"rides", "--profile", Fixture("profile_rides.json"), "--level"},
        {"rides", "--profile", Fixture("profile_rides.json"), "--level", "Level_1", "--speed", "3"},
        {"tasks", "check"},
    };
    for (const auto& args : cases) {
        const Result r = RunTool(args);
        EXPECT_EQ(r.Exit, 2) << testing::PrintToString(args);
        EXPECT_EQ(r.Err.rfind("error: ", 0), 0u) << r.Err;
        // Bad files exit with 2 as well; the pointer to --help is what marks an error as one of
        // usage.
        EXPECT_NE(r.Err.find("--help"), std::string::npos) << r.Err;
    }
}

TEST(ToolUsageTest, HelpListsEveryCommand)
{
    const Result r = RunTool({"--help"});
    EXPECT_EQ(r.Exit, 0);
    // Looks for the command names alone, so the text around them can be reworded freely.
    for (const char* command : {"profile new", "profile check", "task eval", "tasks check", "rides"})
        EXPECT_NE(r.Out.find(command), std::string::npos) << command;
}

// One run of `task eval` with everything it must give back. The exit code tells whether the
// condition could be evaluated, not its answer: "false" still exits with 0, and a condition that
// cannot be evaluated exits with 3 and prints nothing on stdout.
struct EvalCase {
    std::string level;
    std::string condition;
    int exit;
    std::string out;
    std::string err;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// EvalCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const EvalCase& c, std::ostream* os) { *os << c.level << ": " << c.condition; }

class ToolTaskEvalTest : public testing::TestWithParam<EvalCase> {};

TEST_P(ToolTaskEvalTest, EvaluatesOverTheLevelsRides)
{
    const EvalCase& c = GetParam();
    const Result r = RunTool(
        {"task", "eval", "--profile", Fixture("profile_rides.json"), "--level", c.level, "--condition", c.condition});
    EXPECT_EQ(r.Exit, c.exit);
    EXPECT_EQ(r.Out, c.out);
    EXPECT_EQ(r.Err, c.err);
}

// One ride has to meet all the clauses. Ride 1 has score 130, one coin and 42 seconds; ride 2 has
// 300, none and 65. So score and coins together give false, while score and time are both met by
// ride 2, each exactly at its limit. For Level_9 even `count >= 0` is false, because there is no
// ride to test it on. The last error reads from the inside out: first the part that failed, then
// the condition around it.
INSTANTIATE_TEST_SUITE_P(
    Table, ToolTaskEvalTest,
    testing::Values(EvalCase{"Level_1", "tricks(elements(type=Air, grabs(Indy))) --> count >= 1", 0, "true\n", ""},
                    // Both clauses on one ride: ride 1 has the coin, ride 2 the score.
                    EvalCase{"Level_1", "score --> sum >= 300 AND coins --> count >= 1", 0, "false\n", ""},
                    EvalCase{"Level_1", "score --> sum >= 300 AND timesec --> sum >= 65", 0, "true\n", ""},
                    EvalCase{"Level_9", "tricks --> count >= 0", 0, "false\n",
                             "note: the profile has no level 'Level_9'\n"},
                    EvalCase{"Level_1", "score --> count >= 1", 3, "",
                             "error: Aggregate 'Count' not supported for Score from condition 'score' for RideStat"
                             " from condition 'score --> count >= 1' for RideStat\n"}));

TEST(ToolRidesTest, PrintsOneRowPerRide)
{
    const Result r = RunTool({"rides", "--profile", Fixture("profile_rides.json"), "--level", "Level_1"});
    EXPECT_EQ(r.Exit, 0) << r.Err;
    // Rides are numbered from 1. Columns are padded to their headings with two blanks between
    // them, and the last one has no trailing blanks, so a change of spacing fails here.
    EXPECT_EQ(r.Out, "#  Score  Success  Failed  Best  Best trick  Coins  Time\n"
                     "1  130    1        1       120   Indy 360    1      42\n"
                     "2  300    1        0       300   BS 50 50    0      65\n");
}

TEST(ToolRidesTest, MissingLevelHasNoRows)
{
    const Result r = RunTool({"rides", "--profile", Fixture("profile_rides.json"), "--level", "Level_2"});
    EXPECT_EQ(r.Exit, 0);
    // An unknown level still prints the heading and exits with 0; only the note on stderr tells it
    // from a level without rides.
    EXPECT_EQ(r.Out, "#  Score  Success  Failed  Best  Best trick  Coins  Time\n");
    EXPECT_EQ(r.Err, "note: the profile has no level 'Level_2'\n");
}

TEST(ToolTasksCheckTest, GoodFilesPass)
{
    const Result r = RunTool({"tasks", "check", Fixture("tasks_good.json")});
    EXPECT_EQ(r.Exit, 0) << r.Err;
    EXPECT_EQ(r.Out, Fixture("tasks_good.json") + ": 3 tasks OK\n");
}

TEST(ToolTasksCheckTest, ReportsEveryProblemOnItsOwnLine)
{
    const std::string bad = Fixture("tasks_bad.json");
    // The good file comes first and three faulty ones follow. Each must be reported, so a fault in
    // one file does not stop the check of the next, and a single faulty file is enough for exit
    // code 2.
    const Result r = RunTool({"tasks", "check", Fixture("tasks_good.json"), bad, Fixture("tasks_wrong_type.json"),
                              Fixture("tasks_malformed.json")});
    EXPECT_EQ(r.Exit, 2);
    EXPECT_EQ(r.Out, Fixture("tasks_good.json") + ": 3 tasks OK\n");
    std::vector<std::string> lines;
    std::istringstream err(r.Err);
    for (std::string line; std::getline(err, line);)
        lines.push_back(line);
    // ASSERT, because the lines are indexed up to 7 below and a shorter list would be read past
    // its end.
    ASSERT_EQ(lines.size(), 8u) << r.Err;
    EXPECT_EQ(lines[0], "error: " + bad + ": List[0].Xp: expected XP of 0 or more");
    EXPECT_EQ(lines[1], "error: " + bad + ": List[1].ID: duplicate task ID 'A'");
    // The same entry as the line before: a duplicate ID does not keep the task's condition from
    // being checked.
    EXPECT_EQ(lines[2], "error: " + bad +
                            ": List[1].Condition: task 'A': CointType not support apple"
                            " from condition 'coins(cointype=apple)' for RideStat"
                            " from condition 'coins(cointype=apple) --> count >= 1' for RideStat");
    // The first clause is false on the sample ride; the second is checked on its own.
    EXPECT_EQ(lines[3], "error: " + bad +
                            ": List[2].Condition: task 'C': Not supported type 'jumps'"
                            " from condition 'jumps' for RideStat from condition 'jumps --> count >= 1' for RideStat");
    // A clause that raises stops the whole; the clauses after it are still checked.
    EXPECT_EQ(lines[4], "error: " + bad +
                            ": List[5].Condition: task 'F': Not supported type 'jumps'"
                            " from condition 'jumps' for RideStat"
                            " from condition 'jumps --> count >= 1 AND coins(kind=1) --> count >= 1' for RideStat");
    // The rest of one condition's problems are counted, not listed.
    EXPECT_EQ(lines[5],
              "error: " + bad + ": List[5].Condition: task 'F': 1 more clause fails (check each clause on its own)");
    EXPECT_EQ(lines[6], "error: " + Fixture("tasks_wrong_type.json") + ": List[0].Xp: expected an integer");
    // Only the file name is fixed here; the rest is the wording of the JSON parser.
    EXPECT_EQ(lines[7].rfind("error: " + Fixture("tasks_malformed.json") + ": ", 0), 0u);
}

// Thousands of faulty clauses joined by AND (the same as the 3 MB condition
// that printed a million lines): one line for the first fault, quoting only
// its clause, and one with the count.
TEST(ToolTasksCheckTest, ManyFaultyClausesGiveTheFirstAndACount)
{
    const std::filesystem::path file = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "tools" / "many_and.json";
    std::string condition = "jumps --> count >= 1";
    constexpr int c_clauses = 5000;
    // Starts at 1 because the string already holds the first clause. That makes 5000 clauses in
    // all: one is quoted and the other 4999 appear in the count.
    for (int i = 1; i < c_clauses; ++i)
        condition += " AND jumps --> count >= 1";
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before the tool opens it.
    std::ofstream(file) << R"({"List": [{"ID": "M", "NameWhat": "a", "NameHow": "b", "Xp": 1, "Condition": ")"
                        << condition << R"("}]})";

    const Result r = RunTool({"tasks", "check", file.string()});
    EXPECT_EQ(r.Exit, 2);
    // The quoted output is cut to 400 characters, so a return to one line per clause would not
    // flood the test log.
    EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 2) << r.Err.substr(0, 400);
    const std::string where = "error: " + file.string() + ": List[0].Condition: task 'M': ";
    EXPECT_EQ(r.Err.rfind(where + "Not supported type 'jumps' from condition 'jumps' for RideStat"
                                  " from condition 'jumps --> count >= 1' for RideStat\n",
                          0),
              0u);
    EXPECT_NE(r.Err.find(where + std::to_string(c_clauses - 1) + " more clauses fail (check each clause on its own)\n"),
              std::string::npos);
    std::filesystem::remove(file);
}

// The condition parser's bracket and --> messages keep their wording; the
// tool's own words around them are English.
TEST(ToolTaskEvalTest, ParserMessagesKeepTheirWording)
{
    const Result brackets = RunTool({"task", "eval", "--profile", Fixture("profile_rides.json"), "--level", "Level_1",
                                     "--condition", "tricks(result=Success --> count >= 1"});
    EXPECT_EQ(brackets.Exit, 3);
    // The message is compared byte for byte, so this source and the parser must use the same
    // encoding. The expected text stops at the opening quote and leaves open how the condition is
    // quoted.
    EXPECT_EQ(brackets.Err.rfind("error: Не совпадает количество открывающих и закрывающих скобок в '", 0), 0u)
        << brackets.Err;
    const Result arrow = RunTool({"task", "eval", "--profile", Fixture("profile_rides.json"), "--level", "Level_1",
                                  "--condition", "tricks count >= 1"});
    EXPECT_EQ(arrow.Exit, 3);
    EXPECT_EQ(arrow.Err.rfind("error: Не найден указатель агрегата --> в 'tricks count >= 1'", 0), 0u) << arrow.Err;
}

TEST(ToolTasksCheckTest, ShippedTaskSetsPass)
{
    // All the task sets go into one run. If the folder were empty, the arguments would be a bare
    // `tasks check`, which is a usage error with exit code 2, so the test cannot pass without
    // checking a file.
    std::vector<std::string> args = {"tasks", "check"};
    for (const auto& entry : std::filesystem::directory_iterator(GLACEMUT_ASSETS_DIR "/data/Tasks"))
        args.push_back(entry.path().string());
    const Result r = RunTool(args);
    EXPECT_EQ(r.Exit, 0) << r.Err;
}

TEST(ToolLevelTest, ShippedCoursesPassAndEachFaultGivesItsLine)
{
    const Result shipped = RunTool({"level", "check", std::string(GLACEMUT_ASSETS_DIR) + "/levels/Education.json",
                                    std::string(GLACEMUT_ASSETS_DIR) + "/levels/Level_3.json"});
    EXPECT_EQ(shipped.Exit, 0) << shipped.Err;
    EXPECT_NE(shipped.Out.find("Level_3.json: course OK"), std::string::npos) << shipped.Out;

    // Each fixture course holds one fault. The first is reported against Places_Tasks.json
    // although the argument is Places.json: checking a course also checks the tasks that belong to
    // it.
    const struct {
        const char* File;
        const char* Line;
    } cases[] = {
        {"levels/levels/Places.json", "Places_Tasks.json: List[1].Condition: place=Nowhere names no rail or area of "},
        {"levels/levels/BadType.json", "BadType.json: letters: expected an array, got the number 5"},
        {"levels/levels/NoStart.json", "NoStart.json: spawners: expected exactly one start spawner"},
    };
    for (const auto& c : cases) {
        const Result r = RunTool({"level", "check", Fixture(c.File)});
        EXPECT_EQ(r.Exit, 2) << c.File;
        // Searched for anywhere in the output, since the line opens with "error: " and the full
        // path, which depends on where the fixtures lie.
        EXPECT_NE(r.Err.find(c.Line), std::string::npos) << r.Err;
        EXPECT_EQ(std::count(r.Err.begin(), r.Err.end(), '\n'), 1) << r.Err; // one line: one fault
    }
}

} // namespace
