/*
 * Builds the profile of a first start in a local PlayerModel and returns it by value, touching no
 * file; ProfileStore::Load calls it when neither profile.json nor the backup yields a profile.
 */
#include "game/model/ProfileDefaults.h"

namespace Game::Model {

PlayerModel NewProfile()
{
    PlayerModel profile;
    profile.Xp = 10000;
    profile.Name = "Guest";
    profile.Settings.VolumeMusic = 0.176f;
    profile.Settings.VolumeSfx = 1.0f;
    profile.Stats = PlayerStat();
    profile.Skills = PlayerSkills();
    PlayerSkills& skills = profile.Skills;
    // A fresh PlayerSkills holds 0 for all four levels, so each of these tests passes and each
    // level becomes 10; a level of 10 or more would be kept.
    if (skills.AccelerationBooster() <= 9) {
        skills.SetAccelerationBooster(10);
    }
    if (skills.JumpBooster() <= 9) {
        skills.SetJumpBooster(10);
    }
    if (skills.AirBooster() <= 9) {
        skills.SetAirBooster(10);
    }
    if (skills.Balance() <= 9) {
        skills.SetBalance(10);
    }
    const std::vector<AssetSubTypes> starter{AssetSubTypes::HatBeanie,   AssetSubTypes::GlassesRed,
                                             AssetSubTypes::VestRed,     AssetSubTypes::BootsYellow,
                                             AssetSubTypes::BoardYellow, AssetSubTypes::NoBackpack};
    if (profile.AssetsOwned.empty()) {
        profile.AssetsOwned = starter;
    }
    if (profile.AssetsDressed.empty()) {
        profile.AssetsDressed = starter;
    }
    return profile;
}

} // namespace Game::Model
