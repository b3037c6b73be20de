/*
 * Tests the animation state machine and the compiler of its graphs on a three-bone skeleton. The
 * fixture fills a graph description that a test alters before calling Make, which compiles it and
 * builds the machine. The test then sets parameters, advances time with Update and reads the state
 * or the pose. The clips A, B and C hold the root at heights 1, 2 and 3, so the root's height
 * alone tells which clips are playing and in what mix. The last part breaks a valid description in
 * one place at a time and checks the error that compiling it throws.
 */
#include "tests/engine/anim/AnimTestData.h"

#include "engine/anim/StateMachine.h"
#include "engine/core/data/DataError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Engine::Anim {
namespace {

using namespace Testing;

/// Records what a state's behaviour is told, for the order and times.
struct Journal {
    std::vector<std::string> Lines;
};
// Global because a graph names its behaviours as text and the test never holds the Recorder
// objects. SetUp empties it, so that no lines are left over from an earlier test.
Journal g_journal;

// Turns each call into a line such as "enter 1 0.000": the event, the state index and the
// normalised time. With three decimals the lines can be compared as plain text.
class Recorder : public StateBehaviour {
public:
    void OnStateEnter(StateMachine&, const StateInfo& s) override { Log("enter", s); }
    void OnStateUpdate(StateMachine&, const StateInfo& s) override { Log("update", s); }
    void OnStateExit(StateMachine&, const StateInfo& s) override { Log("exit", s); }

private:
    static void Log(const char* what, const StateInfo& s)
    {
        char line[64];
        std::snprintf(line, sizeof line, "%s %d %.3f", what, s.State, s.NormalizedTime);
        g_journal.Lines.push_back(line);
    }
};

class StateMachineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must come before any graph that names "Recorder" is compiled, since an unregistered
        // behaviour name is a compile error.
        StateBehaviourTypes::Register<Recorder>("Recorder");
        g_journal.Lines.clear();
        // C lasts 2 s and the others 1 s, so for A and B seconds and normalised time are the same
        // number. Rise sits at index 3, where the step key test replaces it.
        _clips = {RootAt("A", 1.0f), RootAt("B", 2.0f), RootAt("C", 3.0f, 2.0f), RootRise("Rise", 4.0f)};
        _desc.Parameters = {Param("Go", ParameterType::Bool), Param("Count", ParameterType::Int),
                            Param("Speed", ParameterType::Float, 0.5f), Param("Kick", ParameterType::Trigger),
                            Param("Flip", ParameterType::Bool)};
        // The order here gives the indices that State() returns: First is 0, Second is 1 and Third
        // is 2. Third is the one that does not loop.
        _desc.States = {Plays("First", "A"), Plays("Second", "B"), Plays("Third", "C", false)};
        _desc.DefaultState = "First";
    }

    // Compiles the description as it stands now, so edits to _desc and _clips belong before this
    // call. The returned reference is good until Make is called again or the fixture is destroyed.
    StateMachine& Make()
    {
        _graph = Graph::Compile(_desc, _clips, "assets/anim/Test.json", "assets/models/Test.glb");
        _machine = std::make_unique<StateMachine>(_graph, _skeleton);
        return *_machine;
    }

    // Evaluates the current pose without advancing time, so it can be called repeatedly between
    // updates. Make must have been called first, because the machine is null until then.
    float RootY()
    {
        std::vector<BoneTransform> pose(_skeleton.BoneCount());
        _machine->Evaluate(pose);
        return pose[0].Translation.y;
    }

    int State() const { return _machine->CurrentState().State; }

    // Members are destroyed in reverse order, so the machine goes before the graph, the clips and
    // the skeleton it was built from. Keep it last.
    Skeleton _skeleton = ArmSkeleton();
    std::vector<Clip> _clips;
    GraphDesc _desc;
    std::shared_ptr<const Graph> _graph;
    std::unique_ptr<StateMachine> _machine;
};

// The value is a float for every parameter type; the test converts it for Int parameters. Moves
// says whether the transition is expected to start.
struct ConditionCase {
    ConditionDesc Condition;
    const char* Parameter;
    float Value;
    bool Moves;
};

class ConditionTest : public StateMachineTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, ATransitionStartsExactlyWhenItsConditionHolds)
{
    // The transition has no duration and no exit time, so the condition alone decides, and a
    // switch is complete within the single update below.
    _desc.Transitions = {Go("First", "Second", {GetParam().Condition})};
    StateMachine& m = Make();
    const int hash = StringToHash(GetParam().Parameter);
    const Graph::Parameter& p = _graph->Parameters[static_cast<std::size_t>(_graph->FindParameter(hash))];
    // Bool parameters take the SetFloat path too, so the "Go" cases also rely on 1.0 being stored
    // as true and 0.0 as false.
    if (p.Type == ParameterType::Int)
        m.SetInteger(hash, static_cast<int>(GetParam().Value));
    else
        m.SetFloat(hash, GetParam().Value);
    m.Update(0.1f);
    EXPECT_EQ(State(), GetParam().Moves ? 1 : 0);
}

// The comparisons are strict: 0.5 is not greater than 0.5, while 0.51 is. The last case goes below
// zero to show that integers keep their sign.
INSTANTIATE_TEST_SUITE_P(
    Modes, ConditionTest,
    ::testing::Values(ConditionCase{When("Go", ConditionMode::If), "Go", 1.0f, true},
                      ConditionCase{When("Go", ConditionMode::If), "Go", 0.0f, false},
                      ConditionCase{When("Go", ConditionMode::IfNot), "Go", 0.0f, true},
                      ConditionCase{When("Count", ConditionMode::Equals, 3), "Count", 3, true},
                      ConditionCase{When("Count", ConditionMode::Equals, 3), "Count", 4, false},
                      ConditionCase{When("Count", ConditionMode::NotEqual, 3), "Count", 4, true},
                      ConditionCase{When("Speed", ConditionMode::Greater, 0.5f), "Speed", 0.5f, false},
                      ConditionCase{When("Speed", ConditionMode::Greater, 0.5f), "Speed", 0.51f, true},
                      ConditionCase{When("Speed", ConditionMode::Less, 0.5f), "Speed", 0.2f, true},
                      ConditionCase{When("Count", ConditionMode::Less, 0), "Count", -1, true}));

// Count starts at 0, which is not greater than 1, so the first update stays put although Go is
// set. Go keeps its value meanwhile, and raising Count to 2 is enough to move.
TEST_F(StateMachineTest, AllConditionsOfATransitionMustHold)
{
    _desc.Transitions = {
        Go("First", "Second", {When("Go", ConditionMode::If), When("Count", ConditionMode::Greater, 1)})};
    StateMachine& m = Make();
    m.SetBool(StringToHash("Go"), true);
    m.Update(0.1f);
    EXPECT_EQ(State(), 0);
    m.SetInteger(StringToHash("Count"), 2);
    m.Update(0.1f);
    EXPECT_EQ(State(), 1);
}

TEST_F(StateMachineTest, ExitTimeWaitsForTheSourceStateToPlayThatFar)
{
    _desc.States[0].Loop = false;
    // With no conditions, the exit time alone lets the state go. Clip A lasts 1 s, so the updates
    // reach 0.5, 0.7 and then 0.8, the first value past 0.75.
    _desc.Transitions = {Go("First", "Second", {}, 0.0f, 0.75f)};
    StateMachine& m = Make();
    m.Update(0.5f);
    EXPECT_EQ(State(), 0);
    m.Update(0.2f);
    EXPECT_EQ(State(), 0) << "0.7 of the clip has played";
    m.Update(0.1f);
    EXPECT_EQ(State(), 1);
}

// The exit time is a point in each cycle, not a gate that stays open once passed. If it stayed
// open, the step to 1.2 would already leave; instead the machine waits for 1.5.
TEST_F(StateMachineTest, ALoopingStateOffersItsExitTimeInLaterCyclesToo)
{
    _desc.Transitions = {Go("First", "Second", {When("Go", ConditionMode::If)}, 0.0f, 0.5f)};
    StateMachine& m = Make();
    m.Update(1.1f); // past the exit time of the first cycle, without Go
    m.SetBool(StringToHash("Go"), true);
    m.Update(0.1f); // 1.2: cycle two, before its 0.5
    EXPECT_EQ(State(), 0);
    m.Update(0.35f); // 1.55
    EXPECT_EQ(State(), 1);
}

// One second of a 2 s clip at half speed is 1 / 2 * 0.5 = 0.25 of a cycle. Length still reports
// the clip's own 2 s, unaffected by the speed.
TEST_F(StateMachineTest, NormalisedTimeGrowsByDeltaOverLengthTimesSpeed)
{
    _desc.States[2].Speed = 0.5f; // C is 2 s long, at half speed one cycle takes 4 s
    _desc.DefaultState = "Third";
    StateMachine& m = Make();
    m.Update(1.0f);
    EXPECT_FLOAT_EQ(m.CurrentState().NormalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(m.CurrentState().Length, 2.0f);
    m.Update(10.0f);
    EXPECT_FLOAT_EQ(m.CurrentState().NormalizedTime, 1.0f) << "a state that does not loop stops at its end";
}

TEST_F(StateMachineTest, ACrossFadeBlendsFromSourceToTargetOverItsDuration)
{
    // Both clips hold still, so any change in height comes from the fade weight alone.
    _desc.Transitions = {Go("First", "Second", {When("Go", ConditionMode::If)}, 0.4f)};
    StateMachine& m = Make();
    m.SetBool(StringToHash("Go"), true);
    m.Update(0.01f);
    ASSERT_TRUE(m.IsInTransition());
    // The update that starts the fade does not count towards it: progress is still 0 and the
    // source is shown in full. The next 0.1 s is a quarter of 0.4 s and gives 1 + 0.25 * (2 - 1) =
    // 1.25.
    EXPECT_FLOAT_EQ(RootY(), 1.0f);
    m.Update(0.1f);
    EXPECT_NEAR(m.TransitionProgress(), 0.25f, 1e-5f);
    EXPECT_NEAR(RootY(), 1.25f, 1e-5f);
    m.Update(0.2f);
    EXPECT_NEAR(RootY(), 1.75f, 1e-5f);
    m.Update(0.1f);
    EXPECT_FALSE(m.IsInTransition());
    EXPECT_EQ(State(), 1);
    EXPECT_FLOAT_EQ(RootY(), 2.0f);
}

TEST_F(StateMachineTest, BehavioursHearEnterUpdateAndExitWithNormalisedTimes)
{
    _desc.States[0].Behaviours = {"Recorder"};
    _desc.States[1].Behaviours = {"Recorder"};
    // The fade is shorter than one 0.25 s step, so it starts in one update and ends in the next.
    // With 1 s clips each step adds a quarter of a cycle.
    _desc.Transitions = {Go("First", "Second", {When("Go", ConditionMode::If)}, 0.2f)};
    StateMachine& m = Make();
    m.Update(0.25f);
    m.SetBool(StringToHash("Go"), true);
    m.Update(0.25f); // starts the fade: Second entered, First still playing
    m.Update(0.25f); // the fade ends: First left
    m.Update(0.25f);
    const std::vector<std::string> expected = {
        "enter 0 0.000",  "update 0 0.250",                 // default state entered on the first update
        "update 0 0.500", "enter 1 0.000",                  // the fade starts after the updates
        "update 0 0.750", "update 1 0.250", "exit 0 0.750", // both update during the fade; the source leaves at its end
        "update 1 0.500",
    };
    // Comparing the whole list also catches surplus calls and a wrong order, not just missing
    // lines.
    EXPECT_EQ(g_journal.Lines, expected);
}

TEST_F(StateMachineTest, ATriggerStartsOneTransitionAndIsConsumed)
{
    // The way back waits on the same trigger. Were it still set after the first move, the second
    // update would return to First.
    _desc.Transitions = {Go("First", "Second", {When("Kick", ConditionMode::If)}),
                         Go("Second", "First", {When("Kick", ConditionMode::If)})};
    StateMachine& m = Make();
    m.SetTrigger(StringToHash("Kick"));
    m.Update(0.1f);
    EXPECT_EQ(State(), 1);
    EXPECT_FALSE(m.GetBool(StringToHash("Kick")));
    m.Update(0.1f);
    EXPECT_EQ(State(), 1) << "the same trigger cannot also take the way back";
}

TEST_F(StateMachineTest, AnUnusedTriggerStaysSetUntilReset)
{
    // The only transition that asks for the trigger leaves Second, while First is playing. Nothing
    // uses it up, so it stays set across updates until it is reset.
    _desc.Transitions = {Go("Second", "First", {When("Kick", ConditionMode::If)})};
    StateMachine& m = Make();
    m.SetTrigger(StringToHash("Kick"));
    m.Update(0.1f);
    EXPECT_TRUE(m.GetBool(StringToHash("Kick")));
    m.ResetTrigger(StringToHash("Kick"));
    EXPECT_FALSE(m.GetBool(StringToHash("Kick")));
}

TEST_F(StateMachineTest, AnyStateTransitionsComeFirstAndSkipThePlayingState)
{
    // The transition from "Any" is listed last on purpose: it still wins over the one from First,
    // so the machine goes to state 2 and not to state 1.
    _desc.Transitions = {Go("First", "Second", {When("Go", ConditionMode::If)}),
                         Go("Any", "Third", {When("Go", ConditionMode::If)})};
    StateMachine& m = Make();
    m.SetBool(StringToHash("Go"), true);
    m.Update(0.1f);
    EXPECT_EQ(State(), 2);
    // Go is still set, so the Any transition would match again and restart Third on every update
    // if the playing state were not skipped.
    m.Update(0.1f);
    EXPECT_EQ(State(), 2);
    EXPECT_GT(m.CurrentState().NormalizedTime, 0.0f) << "not restarted by its own Any transition";
}

TEST_F(StateMachineTest, RebindPutsEveryParameterAndStateBackToItsDefault)
{
    _desc.Transitions = {Go("First", "Second", {When("Go", ConditionMode::If)})};
    StateMachine& m = Make();
    m.SetBool(StringToHash("Go"), true);
    m.SetFloat(StringToHash("Speed"), 3.0f);
    // No transition uses Kick, so it is still set when Rebind is called, and its clearing below is
    // Rebind's doing.
    m.SetTrigger(StringToHash("Kick"));
    m.Update(0.3f);
    ASSERT_EQ(State(), 1);
    m.Rebind();
    EXPECT_EQ(State(), 0);
    EXPECT_FLOAT_EQ(m.CurrentState().NormalizedTime, 0.0f);
    EXPECT_FALSE(m.GetBool(StringToHash("Go")));
    // Back to the default given in the description, 0.5, and not to zero.
    EXPECT_FLOAT_EQ(m.GetFloat(StringToHash("Speed")), 0.5f);
    EXPECT_FALSE(m.GetBool(StringToHash("Kick")));
}

// Setting a parameter the graph does not have does nothing, and reading it gives false.
// HasParameter is the way to tell such a parameter from one that is merely off.
TEST_F(StateMachineTest, UnknownParameterHashesAreIgnored)
{
    StateMachine& m = Make();
    m.SetBool(StringToHash("Nope"), true);
    EXPECT_FALSE(m.GetBool(StringToHash("Nope")));
    EXPECT_FALSE(m.HasParameter(StringToHash("Nope")));
}

TEST_F(StateMachineTest, ABlendTreeWeighsItsNeighbouringClipsByTheParameter)
{
    StateDesc blend;
    blend.Name = "Blend";
    blend.BlendParameter = "Speed";
    blend.Blend = {{"C", 1.0f}, {"A", -1.0f}, {"B", 0.0f}}; // sorted by threshold when compiled
    _desc.States.push_back(blend);
    _desc.DefaultState = "Blend";
    StateMachine& m = Make();
    const int speed = StringToHash("Speed");
    // Between -1 and 1 the height is 2 plus the parameter: at 0.25 it is 0.75 * 2 + 0.25 * 3 =
    // 2.25. Beyond the outer thresholds the end clip plays alone, so -2 gives 1 and 5 gives 3. No
    // Update is needed, as the weights follow the parameter at once.
    const std::pair<float, float> cases[] = {{-2.0f, 1.0f},  {-1.0f, 1.0f}, {-0.5f, 1.5f}, {0.0f, 2.0f},
                                             {0.25f, 2.25f}, {1.0f, 3.0f},  {5.0f, 3.0f}};
    for (const auto& [value, y] : cases) {
        m.SetFloat(speed, value);
        EXPECT_NEAR(RootY(), y, 1e-5f) << "Speed " << value;
    }
    // Half of B at 1 s and half of C at 2 s make a cycle of 1.5 s.
    m.SetFloat(speed, 0.5f);
    EXPECT_FLOAT_EQ(m.CurrentState().Length, 1.5f) << "a blend's cycle is its clips' weighted length";
}

TEST_F(StateMachineTest, StepKeysHoldUntilTheNextKey)
{
    _clips[3] = RootRise("Rise", 4.0f, 1.0f, Interpolation::Step);
    _desc.States[0].Clip = "Rise";
    StateMachine& m = Make();
    m.Update(0.9f);
    // Linear keys would have raised the root to 3.6 by 0.9 s; the step key holds 0 until the key
    // at 1 s.
    EXPECT_FLOAT_EQ(RootY(), 0.0f);
}

TEST_F(StateMachineTest, TheMirrorParameterSwapsLeftAndRightAndEasesOver)
{
    Clip lift;
    lift.Name = "Lift";
    BoneTrack arm;
    arm.Bone = 1; // ArmL moves up and turns
    arm.Translation.Times = {0.0f};
    arm.Translation.Values = {Math::Vec3(-1.0f, 0.5f, 0.2f)};
    arm.Rotation.Times = {0.0f};
    arm.Rotation.Values = {Math::AngleAxis(30.0f, Math::Vec3(0, 1, 0))};
    lift.Tracks.push_back(arm);
    lift.UpdateDuration();
    _clips.push_back(lift);
    _desc.States[0].Clip = "Lift";
    _desc.MirrorParameter = "Flip";
    StateMachine& m = Make();
    std::vector<BoneTransform> pose(3);
    m.SetBool(StringToHash("Flip"), true);
    // Half the fade time gives half the weight. The full fade time added next would bring it to
    // 1.5, so the check after it also shows that the weight stops at 1.
    m.Update(StateMachine::c_mirrorFade * 0.5f);
    EXPECT_NEAR(m.MirrorWeight(), 0.5f, 1e-5f);
    m.Update(StateMachine::c_mirrorFade);
    EXPECT_FLOAT_EQ(m.MirrorWeight(), 1.0f);
    m.Evaluate(pose);
    // The pose is in bone order: root, left arm, right arm. The left arm's key at (-1, 0.5, 0.2)
    // lands on the right arm with only x negated.
    EXPECT_NEAR(pose[2].Translation.x, 1.0f, 1e-5f) << "the right arm takes the left arm's place, mirrored";
    EXPECT_NEAR(pose[2].Translation.y, 0.5f, 1e-5f);
    EXPECT_NEAR(pose[2].Translation.z, 0.2f, 1e-5f);
    EXPECT_NEAR(pose[1].Translation.x, -1.0f, 1e-5f) << "the left arm takes the right arm's rest";
    EXPECT_NEAR(pose[1].Translation.y, 0.0f, 1e-5f);
    EXPECT_TRUE(Math::ApproxEqual(pose[2].Rotation, Math::AngleAxis(-30.0f, Math::Vec3(0, 1, 0))))
        << "a turn about the vertical turns the other way in the mirror";
}

TEST_F(StateMachineTest, ReplacingAClipChangesOnlyThatMachine)
{
    StateMachine& m = Make();
    // Shares the compiled graph with the first machine, so it has to be built after Make. If the
    // replacement went into the graph, this machine would show height 9 as well.
    StateMachine other(_graph, _skeleton);
    const Clip idle = RootAt("Idle", 9.0f);
    EXPECT_TRUE(m.ReplaceClip("A", idle));
    // False means that the graph has no clip of that name to replace.
    EXPECT_FALSE(m.ReplaceClip("Missing", idle));
    EXPECT_FLOAT_EQ(RootY(), 9.0f);
    std::vector<BoneTransform> pose(3);
    other.Evaluate(pose);
    EXPECT_FLOAT_EQ(pose[0].Translation.y, 1.0f);
}

// --- Compile errors: file, field path and reason ----------------------------------

struct FaultCase {
    const char* Name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work only
    // on the description passed in.
    void (*Break)(GraphDesc&);
    const char* Path;
    const char* Message;
};

class GraphFaultTest : public StateMachineTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(GraphFaultTest, NamesTheFileAndTheField)
{
    // Starts from a graph that compiles, with one transition for the cases to spoil, so that the
    // error can come only from the edit made by Break.
    _desc.Transitions = {Go("First", "Second", {When("Go", ConditionMode::If)})};
    GetParam().Break(_desc);
    try {
        Graph::Compile(_desc, _clips, "assets/anim/Test.json", "assets/models/Test.glb");
        // Compiling without an exception is a failure too; otherwise a fault that goes unnoticed
        // would pass.
        FAIL() << "expected a DataError";
    } catch (const Core::DataError& error) {
        EXPECT_EQ(error.File(), "assets/anim/Test.json");
        // The path must match in full, but only part of the message, so its wording can grow
        // around the expected words.
        EXPECT_EQ(error.Path(), GetParam().Path);
        EXPECT_NE(error.Message().find(GetParam().Message), std::string::npos) << error.what();
    }
}

// The error's file is the graph, even where the text names the model, as for the unknown clip.
// Each case's Name becomes the end of the test's name, so it must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Faults, GraphFaultTest,
    ::testing::Values(FaultCase{"UnknownClip", [](GraphDesc& d) { d.States[1].Clip = "Wave"; }, "states[1].clip",
                                "no clip \"Wave\" in assets/models/Test.glb"},
                      FaultCase{"UnknownState", [](GraphDesc& d) { d.Transitions[0].To = "Nowhere"; },
                                "transitions[0].to", "no state \"Nowhere\""},
                      FaultCase{"UnknownParameter",
                                [](GraphDesc& d) { d.Transitions[0].Conditions[0].Parameter = "Gone"; },
                                "transitions[0].conditions[0].parameter", "no parameter \"Gone\""},
                      FaultCase{"BoolCompared",
                                [](GraphDesc& d) { d.Transitions[0].Conditions[0].Mode = ConditionMode::Greater; },
                                "transitions[0].conditions[0].mode", "Greater/Less/Equals/NotEqual"},
                      FaultCase{"TwoStatesOneName", [](GraphDesc& d) { d.States[2].Name = "First"; }, "states[2].name",
                                "listed twice"},
                      FaultCase{"UnknownBehaviour", [](GraphDesc& d) { d.States[0].Behaviours = {"Ghost"}; },
                                "states[0].behaviours[0]", "unknown state behaviour \"Ghost\""},
                      FaultCase{"NoWayOut", [](GraphDesc& d) { d.Transitions[0].Conditions.clear(); }, "transitions[0]",
                                "conditions or an exit time"},
                      FaultCase{"BlendOnBool",
                                [](GraphDesc& d) {
                                    // The clip is removed so that the state is purely a blend,
                                    // which leaves the Bool parameter "Go" as its only fault.
                                    d.States[0].Clip.clear();
                                    d.States[0].BlendParameter = "Go";
                                    d.States[0].Blend = {{"A", 0.0f}};
                                },
                                "states[0].blendParameter", "Float parameter"},
                      FaultCase{"MirrorOnFloat", [](GraphDesc& d) { d.MirrorParameter = "Speed"; }, "mirrorParameter",
                                "Bool parameter"}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Engine::Anim
