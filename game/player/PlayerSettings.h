#pragma once
// PlayerSettings — the rider's tuning and its live forward speed.
//
// One shared instance for the whole game, loaded from
// assets/data/PlayerSettings.json and read by every riding component. Besides
// tuning it holds the speed model: the controller raises, lowers, brakes and
// sets the speed only through the operations below, and the trick components
// read the skill-scaled air and rail speeds. Not the profile's volume record
// (Game::Model::PlayerVolumes), which is a different thing.
//
// Skills: `currentSkills` points at the skill record used for all scaling. It
// starts at the record authored in the file; the spawner points it at the
// profile's own record (shared and changed by the upgrade shop, so never a
// copy). The profile must outlive that use.
//
// dt: the speed operations take the caller's time step, because inside a
// physics step that is the step length and not the frame time.
//
// Main thread only.
#include "game/model/PlayerSkills.h"
#include "game/player/MinMaxFloat.h"
#include "game/player/MinMaxFloatRange.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Data {
class JsonNode;
}
namespace Game::Model {
using JsonNode = Engine::Data::JsonNode;
}

namespace Game::Player {

class PlayerSettings {
public:
    PlayerSettings();

    // --- Loading --------------------------------------------------------------
    /// Reads a settings file; throws Model::JsonFileError naming the file and field.
    static PlayerSettings Load(const std::filesystem::path& file);
    /// Reads settings from JSON text that came from `fileName`.
    static PlayerSettings Parse(std::string_view text, std::string fileName);
    /// Reads settings from a document's root object.
    static PlayerSettings FromJson(const Model::JsonNode& root);

    // --- Skills ---------------------------------------------------------------
    /// Replaces the skill record used for scaling; the record must outlive this object's use of it.
    void CurrentSkills(Model::PlayerSkills& skills) { currentSkills.Bind(skills); }
    /// The skill record used for scaling.
    const Model::PlayerSkills& Skills() const { return currentSkills.Get(); }
    /// The record authored in the settings file, used until CurrentSkills is set.
    Model::PlayerSkills& AuthoredSkills() { return currentSkills.Authored(); }

    // --- Speed model ----------------------------------------------------------
    /// Lower clamp of the speed.
    float MinSpeed() const { return _minSpeed; }
    /// Top speed boosted by the acceleration skill.
    float MaxSpeed() const;
    /// The speed as a fraction of the boosted top speed (animation speed, sound volumes).
    float SpeedDiff() const { return _currentSpeed / MaxSpeed(); }
    /// The live forward speed, units per second.
    float CurrentSpeed() const { return _currentSpeed; }
    /// Speed along a rail; also cached.
    float RailsSpeed();
    /// Raises (or with slowDown lowers) the speed by _constantSpeed per second, clamped.
    void AddSpeed(bool accelerate, bool slowDown, float dt);
    /// Sets the speed, clamped to [MinSpeed, MaxSpeed]; so SetSpeed(0) gives MinSpeed.
    void SetSpeed(float speed);
    /// Lowers the speed by _brakeSpeed per second, clamped to [0, base top speed].
    void UpdateBrakeSpeed(float dt);
    /// True below 0.01 units per second.
    bool IsStopMoving() const { return _currentSpeed < 0.01f; }
    /// Forgets the live speed, as when the asset is disabled or unloaded.
    void OnDisable();

    // --- Skill-scaled tuning --------------------------------------------------
    float JumpForce() const;
    float AirSpinSpeed() const;
    float AirFlipSpeed() const;
    float AirTrickCompleteSpeed() const;
    /// Seconds after take-off before trick control starts.
    float MaxTrickStartTime() const { return _maxTrickStartTime; }
    /// DelayBeforeStartBalance times the raw balance skill (the rail game multiplies by the step length).
    float GetDelayBeforeStartBalance() const;
    /// Speed at which the player's input moves the balance.
    float BalanceResistance() const { return _resistanceBalanceChangeSpeed; }
    /// accl clamped to [0.5, 1] times the drift speed; also cached.
    float GetAutoRandomBalance(float accl);

    // --- Balance --------------------------------------------------------------
    float CheckBalanceLooseSeconds = 0.5f;
    float DelayBeforeStartBalance = 1.0f;

    // --- Physics --------------------------------------------------------------
    /// Asset path of the rag-doll template spawned on a fall.
    std::string FallingPlayerPrefab;
    float DefaultRbMass = 2.0f;
    float MaxRbMass = 5.0f;
    float BrakeSpeedDelay = 0.3f;
    float TiltTurnAngle = 15.0f;
    float TiltTurnAngleSmoothSpeed = 2.0f;
    float MaxDrag = 2.0f;
    float MinDrag = 0.05f;
    float MaxAngularDrag = 5.0f;
    float MinAngularDrag = 0.5f;
    float DragSmoothSpeed = 5.0f;
    /// Allowed yaw relative to the start heading, degrees.
    MinMaxFloat TurnAngleRange{"TurnAngle", -80.0f, 80.0f};
    float TurnSpeed = 90.0f;
    float HitSpeedSlowDown = 3.0f;
    float IsGroundFalseSetDelaySec = 0.3f;
    float IsGroundFalseOnTrampolineSetDelaySec = 0.05f;

    // --- Rails ----------------------------------------------------------------
    float RailsMoveSmoothSpeed = 8.0f;
    float RailsTiltAngle = 35.0f;
    float RailsActivateMinSpeed = 4.0f;

    // --- Falls and air --------------------------------------------------------
    /// Spin angles (0-180 is the clean half turn) that crash a landing.
    MinMaxFloatRange SpinFailRangesDegrees;
    /// Flip angles of a clean landing.
    /// Read from the data key "FlipFallRangeDegress", spelled as the files have it.
    MinMaxFloat FlipFallRangeDegrees{"FlipClean", -60.0f, 60.0f};
    float TurnBackAngleSpeed = 2.0f;

private:
    // The authored record plus a pointer to the record in use. Copying keeps
    // the pointer only when it points outside: a copy never refers to the
    // authored record of the object it was copied from.
    class SkillsSlot {
    public:
        SkillsSlot() = default;
        SkillsSlot(const SkillsSlot& other) { *this = other; }
        SkillsSlot& operator=(const SkillsSlot& other)
        {
            _authored = other._authored;
            _current = other._current == &other._authored ? &_authored : other._current;
            return *this;
        }
        void Bind(Model::PlayerSkills& skills) { _current = &skills; }
        const Model::PlayerSkills& Get() const { return *_current; }
        Model::PlayerSkills& Authored() { return _authored; }

    private:
        Model::PlayerSkills _authored;
        Model::PlayerSkills* _current = &_authored;
    };

    // Tuning read only through the operations above.
    SkillsSlot currentSkills;
    float _autoBalanceChangeSpeed = 0.6f;
    float _resistanceBalanceChangeSpeed = 2.0f;
    float _constantSpeed = 5.0f;
    float _constantAcceleration = 2.0f;
    float _brakeSpeed = 2.0f;
    float _minSpeed = 1.0f;
    float _maxSpeed = 3.0f;
    float jumpForce = 12.0f;
    float _railsSpeedMultiplier = 1.1f;
    float _maxTrickStartTime = 0.15f;
    float airSpinSpeed = 360.0f;
    float airFlipSpeed = 360.0f;
    float _airTrickCompleteSpeed = 540.0f;

    // Run-time state.
    float _currentSpeed = 0.0f;
    float _railsSpeed = 0.0f;
    float _autoBalanceValue = 0.0f;
};

} // namespace Game::Player
