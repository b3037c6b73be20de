#pragma once
// The JSON tree of data files under the names engine/core has always used;
// the tree itself is engine/data's (engine/data/JsonValue.h), the one JSON
// reader of the engine and the game.
#include "engine/data/JsonValue.h"

namespace Engine::Core {

using JsonValue = Engine::Data::JsonValue;
using JsonMember = Engine::Data::JsonMember;
using JsonDocument = Engine::Data::JsonDocument;

} // namespace Engine::Core
