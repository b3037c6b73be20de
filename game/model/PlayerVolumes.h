#pragma once
// Game::Model::Models::PlayerSettings — the profile's sound volumes.
//
// Not the rider tuning asset of game/player that has the same short name;
// the namespace keeps them apart as the stored format names them.
namespace Game::Model::Models {

struct PlayerSettings {
    /// Music volume factor, 0 silent ... 1 full.
    float VolumeMusic = 0.0f;
    /// Sound-effects volume factor, 0 ... 1.
    float VolumeSfx = 0.0f;
};

} // namespace Game::Model::Models
