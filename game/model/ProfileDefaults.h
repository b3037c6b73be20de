#pragma once
// Game::Model::NewProfile — the profile of a player who starts for the first time.
#include "game/model/PlayerModel.h"

namespace Game::Model {

/// 10000 XP, "Guest", music 0.176 and effects 1, all skills 10, and the six
/// starter items both owned and worn; everything else at construction values.
PlayerModel NewProfile();

} // namespace Game::Model
