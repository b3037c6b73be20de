// Reading PlayerSettings from its data file. Every tuning member is required:
// a misspelt name then shows up as a missing member instead of silently
// leaving a default in place.
#include "game/model/JsonRead.h"
#include "game/player/PlayerSettings.h"
#include "game/player/SettingsJson.h"

namespace Game::Player {

using Model::JsonNode;

namespace {

Model::PlayerSkills ReadSkills(const JsonNode& node)
{
    // The designed skill range; 0 would make the authored record useless and
    // the spawner only replaces it with a profile whose skills are all above 0.
    Model::PlayerSkills skills;
    skills.SetAccelerationBooster(node.Require("AccelerationBooster").AsIntIn(1, 100));
    // Used as a percentage on top of the base force: 1 gives 1.01 times jumpForce and 100 gives
    // twice it.
    skills.SetJumpBooster(node.Require("JumpBooster").AsIntIn(1, 100));
    skills.SetAirBooster(node.Require("AirBooster").AsIntIn(1, 100));
    // Unlike the other three, balance is used raw and not as a percentage: a
    // DelayBeforeStartBalance of 0.5 with a balance of 10 gives 5.
    skills.SetBalance(node.Require("Balance").AsIntIn(1, 100));
    return skills;
}

} // namespace

// Load and Parse differ only in where the JSON document comes from; both turn it into settings
// through the same ReadAs step.
PlayerSettings PlayerSettings::Load(const std::filesystem::path& file)
{
    return Engine::Data::ReadAs<PlayerSettings>(Model::ReadJsonFile(file));
}

PlayerSettings PlayerSettings::Parse(std::string_view text, std::string fileName)
{
    return Engine::Data::ReadAs<PlayerSettings>(Model::ParseJsonText(text, std::move(fileName)));
}

PlayerSettings PlayerSettings::FromJson(const JsonNode& root)
{
    // Begins with the constructor's defaults. Its skills pointer refers to its own authored
    // record, so the skills written there next are at once the ones in use.
    PlayerSettings s;
    // Balance.
    s.currentSkills.Authored() = ReadSkills(root.Require("currentSkills"));
    s.CheckBalanceLooseSeconds = root.Require("CheckBalanceLooseSeconds").AsFloatIn(0.1f, 1.0f);
    s._autoBalanceChangeSpeed = NonNegative(root, "_autoBalanceChangeSpeed");
    s.DelayBeforeStartBalance = NonNegative(root, "DelayBeforeStartBalance");
    s._resistanceBalanceChangeSpeed = NonNegative(root, "_resistanceBalanceChangeSpeed");

    // Physics.
    s.FallingPlayerPrefab = root.Require("FallingPlayerPrefab").AsString();
    // Both masses must be above zero, while most other tuning values may be 0.
    s.DefaultRbMass = Positive(root, "DefaultRbMass");
    s.MaxRbMass = Positive(root, "MaxRbMass");
    // This is the rate at which AddSpeed changes the speed: 5 with a step of 0.02 s adds 0.1.
    s._constantSpeed = NonNegative(root, "_constantSpeed");
    // Despite the name, this is extra top speed scaled by the acceleration skill: a _maxSpeed of
    // 3, a value of 2 and a skill of 10 give a ceiling of 3.2.
    s._constantAcceleration = NonNegative(root, "_constantAcceleration");
    s.BrakeSpeedDelay = NonNegative(root, "BrakeSpeedDelay");
    // The lower bound keeps braking effective: at 0, UpdateBrakeSpeed would never bring the rider
    // to a stop.
    s._brakeSpeed = root.Require("_brakeSpeed").AsFloatIn(0.1f, 100.0f);
    // Must be read before _maxSpeed, which is checked against it.
    s._minSpeed = NonNegative(root, "_minSpeed");
    // The node is kept so that a failed check can be reported against this field. The check is
    // written in negated form so that NaN fails it as well; equal speeds pass.
    const JsonNode maxSpeed = root.Require("_maxSpeed");
    s._maxSpeed = maxSpeed.AsFloat();
    // The speed clamps need min <= max, or the clamp result is meaningless.
    if (!(s._maxSpeed >= s._minSpeed))
        maxSpeed.Fail("expected a number not below _minSpeed");
    s.jumpForce = NonNegative(root, "jumpForce");
    s.TiltTurnAngle = root.Require("TiltTurnAngle").AsFloat();
    s.TiltTurnAngleSmoothSpeed = root.Require("TiltTurnAngleSmoothSpeed").AsFloatIn(0.0f, 2.0f);
    s.MaxDrag = NonNegative(root, "MaxDrag");
    s.MinDrag = NonNegative(root, "MinDrag");
    s.MaxAngularDrag = NonNegative(root, "MaxAngularDrag");
    s.MinAngularDrag = NonNegative(root, "MinAngularDrag");
    s.DragSmoothSpeed = NonNegative(root, "DragSmoothSpeed");
    s.TurnAngleRange = ReadMinMaxFloat(root.Require("TurnAngleRange"));
    s.TurnSpeed = NonNegative(root, "TurnSpeed");
    s.HitSpeedSlowDown = NonNegative(root, "HitSpeedSlowDown");
    s.IsGroundFalseSetDelaySec = NonNegative(root, "IsGroundFalseSetDelaySec");
    s.IsGroundFalseOnTrampolineSetDelaySec = NonNegative(root, "IsGroundFalseOnTrampolineSetDelaySec");

    // Rails.
    s.RailsMoveSmoothSpeed = NonNegative(root, "RailsMoveSmoothSpeed");
    s.RailsTiltAngle = root.Require("RailsTiltAngle").AsFloat();
    s.RailsActivateMinSpeed = NonNegative(root, "RailsActivateMinSpeed");
    // A factor on the live speed, not a speed itself: 1.1 at a speed of 3 gives 3.3 along the
    // rail.
    s._railsSpeedMultiplier = NonNegative(root, "_railsSpeedMultiplier");

    // Falls and air.
    s.SpinFailRangesDegrees = ReadMinMaxFloatRange(root.Require("SpinFailRangesDegrees"));
    s.FlipFallRangeDegrees = ReadMinMaxFloat(root.Require("FlipFallRangeDegress"));
    s._maxTrickStartTime = NonNegative(root, "_maxTrickStartTime");
    s.airSpinSpeed = NonNegative(root, "airSpinSpeed");
    s.airFlipSpeed = NonNegative(root, "airFlipSpeed");
    s._airTrickCompleteSpeed = NonNegative(root, "_airTrickCompleteSpeed");
    s.TurnBackAngleSpeed = NonNegative(root, "TurnBackAngleSpeed");
    // If the return copies `s`, SkillsSlot points the copy at its own authored record, not at the
    // one that dies here.
    return s;
}

} // namespace Game::Player
