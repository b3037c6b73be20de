// The career's rules over a profile: which levels are open, the task list's
// recording (each task once, unfinished rides dropped, progress rounding, the
// letters task) and a level result's XP, rewards and unlock.
#include "game/career/CareerProgress.h"
#include "game/career/TaskList.h"

#include <gtest/gtest.h>

using Game::Career::CareerConfig;
using Game::Career::CareerLevel;
using Game::Career::CareerProgress;
using Game::Career::LevelResultSummary;
using Game::Career::TaskList;
using Game::Level::Task;
using Game::Level::Tasks;
using Game::Model::AssetSubTypes;
using Game::Model::CoinStat;
using Game::Model::LevelStat;
using Game::Model::PlayerModel;
using Game::Model::RideStat;

namespace {

// All four levels carry the same rewards, 1000 XP with GlassesGray at 50, 1500 XP at 75 and 2500
// XP at 100, so the tests below can name these sums whichever level they use. The order matters as
// well: levels are addressed by their index here.
CareerConfig Config()
{
    CareerConfig config;
    for (const char* scene : {"Education", "Level_1", "Level_2", "Level_3"}) {
        CareerLevel level;
        level.SceneName = scene;
        level.Title = std::string("Title ") + scene;
        level.Reward50_Xp = 1000;
        level.Reward50_Asset = AssetSubTypes::GlassesGray;
        level.Reward75_Xp = 1500;
        level.Reward100_Xp = 2500;
        config.Levels.push_back(level);
    }
    return config;
}

/// A finished ride worth `score` points (one coin of that worth), `seconds` long.
RideStat Ride(int score, float seconds = 60.0f)
{
    RideStat ride;
    ride.Coins.push_back(CoinStat{Game::Model::CoinType::Apple, score});
    ride.TimeSec = seconds;
    return ride;
}

/// Tasks that hold for a ride scoring at least their number of points.
Tasks ScoreTasks(std::initializer_list<std::pair<int, int>> scoresAndXp)
{
    Tasks tasks;
    int i = 0;
    // Ids come from the position in the list: {{100, 200}, {2000, 300}} gives t1 with "score -->
    // sum >= 100" and t2 with 2000. Tests look for these ids in TasksDone, so reordering a list
    // changes what they mean.
    for (auto [score, xp] : scoresAndXp) {
        tasks.List.push_back(Task{"t" + std::to_string(++i), "Score", std::to_string(score), xp,
                                  "score --> sum >= " + std::to_string(score)});
    }
    return tasks;
}

} // namespace

TEST(CareerProgress, AnEmptyProfileOpensTheFirstTwoLevelsOnce)
{
    PlayerModel profile;
    const CareerConfig config = Config();
    // The result tells whether the profile changed, which is how a caller knows that a save is
    // due.
    EXPECT_TRUE(CareerProgress::EnableLevels(profile, config));
    EXPECT_FALSE(CareerProgress::EnableLevels(profile, config)); // nothing left to save
    EXPECT_TRUE(CareerProgress::IsUnlocked(profile, config, 0));
    EXPECT_TRUE(CareerProgress::IsUnlocked(profile, config, 1));
    EXPECT_FALSE(CareerProgress::IsUnlocked(profile, config, 2));
    // Four levels end at index 3, so 4 is one past the end and has to come back as locked.
    EXPECT_FALSE(CareerProgress::IsUnlocked(profile, config, 4)); // not configured
}

TEST(CareerProgress, HalfTheTasksOpensTheNextLevelButTheMapNeverOpensTheLastOne)
{
    struct Case {
        const char* level;
        int progress;
        std::size_t next;
        bool opened;
    };
    // `next` is an index into Config(): 50 on Level_1 opens index 2 and 49 does not, while even
    // 100 on Level_2 leaves index 3, the last level, closed.
    for (const Case& c :
         {Case{"Level_1", 50, 2, true}, Case{"Level_1", 49, 2, false}, Case{"Level_2", 100, 3, false}}) {
        PlayerModel profile;
        // The profile is still empty here and the pointer is used at once, so the test counts on
        // Level() adding the missing entry.
        profile.Stats.Level(c.level)->Progress = c.progress;
        CareerProgress::EnableLevels(profile, Config());
        EXPECT_EQ(CareerProgress::IsUnlocked(profile, Config(), c.next), c.opened) << c.level << " " << c.progress;
    }
}

TEST(CareerProgress, TheCareerSelectsTheFirstOpenLevelNotFinished)
{
    PlayerModel profile;
    const CareerConfig config = Config();
    CareerProgress::EnableLevels(profile, config);
    EXPECT_EQ(CareerProgress::DefaultSelection(profile, config), 0u);
    // Ride() lasts 60 seconds by default, and that non-zero time is what makes it a finish.
    profile.Stats.Level("Education")->Rides.push_back(Ride(10));
    EXPECT_EQ(CareerProgress::DefaultSelection(profile, config), 1u);
    profile.Stats.Level("Level_1")->Rides.push_back(Ride(10));
    EXPECT_EQ(CareerProgress::DefaultSelection(profile, config), 1u); // every open level finished: the last open
    profile.Stats.Level("Level_1")->Rides.back().TimeSec = 0.0f;      // an abandoned ride is not a finish
    EXPECT_EQ(CareerProgress::DefaultSelection(profile, config), 1u);
    // The selection is 1 both before and after the time is cleared, first as the last open level
    // and then as the first unfinished one. This check is the one that tells the two states apart.
    EXPECT_FALSE(CareerProgress::IsFinished(profile, "Level_1"));
}

TEST(TaskList, ProgressRoundsHalvesToEven)
{
    struct Case {
        std::size_t done, total;
        int progress;
    };
    // 1/8 is 12.5 and goes down to 12, while 3/8 is 37.5 and goes up to 38. No tasks at all gives
    // 0 instead of a division by zero, and 6 of 5 gives 120, so the result is not capped at 100.
    for (const Case& c : {Case{2, 5, 40}, Case{1, 8, 12}, Case{3, 8, 38}, Case{0, 0, 0}, Case{6, 5, 120}}) {
        EXPECT_EQ(TaskList::ProgressOf(c.done, c.total), c.progress) << c.done << "/" << c.total;
    }
}

TEST(TaskList, EvaluatingRecordsEachDoneTaskOnceAndDropsUnfinishedRides)
{
    LevelStat level;
    level.Rides.push_back(Ride(500));
    level.Rides.push_back(Ride(5000, 0.0f)); // abandoned: it must not complete the 2000 task
    const Tasks tasks = ScoreTasks({{100, 200}, {2000, 300}});

    // The last argument turns evaluation on, and this call then changes `level` itself: the ride
    // without a time is removed and the id of each newly done task is added to TasksDone.
    const auto first = TaskList::Build(level, tasks, false, false, true);
    EXPECT_EQ(level.Rides.size(), 1u);
    EXPECT_EQ(level.TasksDone, (std::vector<std::string>{"t1"}));
    EXPECT_EQ(first.Xp, 200);
    // One of two listed tasks is done. The letters task has a row but no share in the total;
    // counting it would give 1 of 3, or 33.
    EXPECT_EQ(level.Progress, 50);
    ASSERT_EQ(first.Rows.size(), 3u); // both tasks and the letters task
    EXPECT_TRUE(first.Rows[0].NewlyDone);

    const auto second = TaskList::Build(level, tasks, false, false, true);
    EXPECT_EQ(level.TasksDone.size(), 1u);
    // The ride still scores over 100, but t1 is already in TasksDone, so it earns nothing again.
    EXPECT_EQ(second.Xp, 0);
    EXPECT_TRUE(second.Rows[0].Done);
    EXPECT_FALSE(second.Rows[0].NewlyDone);
}

TEST(TaskList, ShowingNeitherEvaluatesNorRecordsAndABadConditionStaysOpen)
{
    LevelStat level;
    level.Rides.push_back(Ride(500));
    level.Letters = {"G", "L", "A", "C", "E", "M", "U", "T"};
    Tasks tasks = ScoreTasks({{100, 200}});
    tasks.List.push_back(Task{"bad", "Bad", "task", 50, "nonsense --> count >= 1"});

    const auto shown = TaskList::Build(level, tasks, false, false, false);
    EXPECT_TRUE(level.TasksDone.empty());
    // The 500 points would satisfy t1, but without evaluation a row is ticked only from what is
    // already recorded.
    EXPECT_FALSE(shown.Rows[0].Done);
    // The letters row follows the listed tasks, so with two of them it has index 2.
    EXPECT_TRUE(shown.Rows[2].Done); // the letters are all there: ticked, but paid only by the result

    const auto result = TaskList::Build(level, tasks, false, false, true);
    EXPECT_EQ(level.TasksDone, (std::vector<std::string>{"t1", std::string(TaskList::c_lettersTaskId)}));
    EXPECT_FALSE(result.Rows[1].Done);
    // 200 for t1 and 1000 for the letters task; the 50 of the task with the bad condition is not
    // paid.
    EXPECT_EQ(result.Xp, 200 + 1000);

    LevelStat first;
    EXPECT_EQ(TaskList::Build(first, tasks, true, false, true).Rows.size(), 2u); // the tutorial has no letters task
}

TEST(CareerProgress, AResultPaysATenthOfTheScoreAndTheTasksDoneNow)
{
    struct Case {
        int score;
        Tasks tasks;
        int xp;
    };
    // 1234 points give 123, with the fraction dropped, and no task is met. 999 points give 99 for
    // the score plus 500 and 300 for two tasks, 899 in all.
    const std::vector<Case> cases = {
        {1234, ScoreTasks({{5000, 100}}), 123},
        {999, ScoreTasks({{100, 500}, {200, 300}, {5000, 1}}), 899},
    };
    for (const Case& c : cases) {
        PlayerModel profile;
        // Starting from 10 shows that the result is added to the XP and does not replace it.
        profile.Xp = 10;
        profile.Stats.Level("Level_3")->Rides.push_back(Ride(c.score));
        const LevelResultSummary summary = CareerProgress::ApplyResult(profile, Config(), "Level_3", c.tasks);
        // The second case completes two of three tasks, progress 67, so the 50 % reward is paid as
        // well. It is left out of this sum and comes in through TotalXp() below.
        EXPECT_EQ(summary.Tasks.Xp + summary.ScoreXp, c.xp) << c.score;
        EXPECT_EQ(profile.Xp, 10 + summary.TotalXp());
        EXPECT_EQ(summary.Ride.Score(), c.score);
        EXPECT_FLOAT_EQ(summary.Ride.TimeSec, 60.0f);
    }
}

TEST(CareerProgress, ReachingHalfTheTasksPaysTheRewardAndOpensTheNextLevelOnce)
{
    PlayerModel profile;
    const CareerConfig config = Config();
    CareerProgress::EnableLevels(profile, config);
    profile.Stats.Level("Level_1")->Rides.push_back(Ride(150));
    // Each of the four tasks is worth 25 % and no XP. The ride of 150 completes t1 (25), the ride
    // of 250 adds t2 (50), and the ride of 10 adds nothing.
    const Tasks tasks = ScoreTasks({{100, 0}, {200, 0}, {300, 0}, {400, 0}});

    LevelResultSummary first = CareerProgress::ApplyResult(profile, config, "Level_1", tasks);
    EXPECT_EQ(first.ProgressAfter, 25);
    EXPECT_FALSE(first.Unlocked);
    EXPECT_FALSE(CareerProgress::NextUnlocked(profile, config, "Level_1"));

    profile.Stats.Level("Level_1")->Rides.push_back(Ride(250));
    LevelResultSummary second = CareerProgress::ApplyResult(profile, config, "Level_1", tasks);
    EXPECT_EQ(second.ProgressAfter, 50);
    EXPECT_EQ(second.RewardXp, 1000);
    EXPECT_EQ(second.Assets, (std::vector<AssetSubTypes>{AssetSubTypes::GlassesGray}));
    EXPECT_EQ(second.Unlocked, "Level_2");
    EXPECT_EQ(CareerProgress::NextUnlocked(profile, config, "Level_1"), "Level_2");
    EXPECT_NE(std::find(second.Events.begin(), second.Events.end(), "Level_1_complete_50"), second.Events.end());

    profile.Stats.Level("Level_1")->Rides.push_back(Ride(10));
    LevelResultSummary third = CareerProgress::ApplyResult(profile, config, "Level_1", tasks);
    EXPECT_EQ(third.RewardXp, 0);
    // Unlocked names only a level opened by this very result. Level_2 stays open, but progress was
    // already 50 before the ride, so neither the unlock nor the reward comes again.
    EXPECT_FALSE(third.Unlocked);
    EXPECT_EQ(profile.AssetsOwned.size(), 1u);
}

TEST(CareerProgress, ProgressPastSeventyFiveInOneResultPaysBothMarks)
{
    PlayerModel profile;
    profile.Stats.Level("Level_1")->Rides.push_back(Ride(450));
    // Two of five tasks match the stored progress of 40. The ride of 450 then completes t3 and t4,
    // so progress goes from 40 to 80 and crosses 50 and 75 in one step, short of 100.
    profile.Stats.Level("Level_1")->TasksDone = {"t1", "t2"};
    profile.Stats.Level("Level_1")->Progress = 40;
    const Tasks tasks = ScoreTasks({{100, 0}, {200, 0}, {300, 0}, {400, 0}, {9000, 0}});
    const LevelResultSummary summary = CareerProgress::ApplyResult(profile, Config(), "Level_1", tasks);
    EXPECT_EQ(summary.ProgressAfter, 80);
    EXPECT_EQ(summary.RewardXp, 1000 + 1500);
}
