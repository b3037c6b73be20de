#pragma once
// Game::Model::PlayerSkills — the four skill levels of the profile.
//
// Each is a percentage, designed 1 ... 100: the game starts them at 10, the
// upgrade shop raises them in steps of 10, the speed model reads them.
namespace Game::Model {

class PlayerSkills {
public:
    /// Acceleration upgrade level.
    int AccelerationBooster() const { return _accelerationBooster; }
    void SetAccelerationBooster(int value) { _accelerationBooster = value; }
    /// Jump upgrade level.
    int JumpBooster() const { return _jumpBooster; }
    void SetJumpBooster(int value) { _jumpBooster = value; }
    /// Air-control upgrade level.
    int AirBooster() const { return _airBooster; }
    void SetAirBooster(int value) { _airBooster = value; }
    /// Rail-balance upgrade level.
    int Balance() const { return _balance; }
    void SetBalance(int value) { _balance = value; }

private:
    int _accelerationBooster = 0;
    int _jumpBooster = 0;
    int _airBooster = 0;
    int _balance = 0;
};

} // namespace Game::Model
