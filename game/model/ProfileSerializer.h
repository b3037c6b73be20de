#pragma once
// Game::Model::ProfileSerializer — the text of profile.json.
//
// The document is one compact JSON object, written member by member in a
// fixed order with computed members (scores, titles, the best trick) in their
// place; files written by every earlier version of the game must read back
// and be written again byte for byte, so the writer is our own and does not
// go through a JSON library. Reading ignores computed and unknown members,
// keeps construction values for missing ones and recognises trick elements
// by their "Type" (TrickElementJsonConverter). Pure functions of their
// arguments; any thread, one profile at a time.
#include "game/model/DateTime.h"
#include "game/model/PlayerModel.h"
#include "game/model/ProfileReadError.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Data {
class JsonPull;
}

namespace Game::Model {

using Engine::Data::JsonPull;

class ProfileSerializer {
public:
    // --- Writing -----------------------------------------------------------
    /// The document of `profile`. Throws std::out_of_range when a stored
    /// trick value has no title (only a hand-edited file can hold one).
    static std::string Write(const PlayerModel& profile);
    /// Appends the document to `out` (lets a caller reuse one buffer).
    static void WriteTo(const PlayerModel& profile, std::string& out);

    // --- Reading -----------------------------------------------------------
    /// The profile in `text`, or none when the document is empty or the JSON
    /// null. A byte-order mark selects UTF-8, UTF-16 or UTF-32. Date-times are
    /// converted into `zone`. Throws ProfileReadError for anything else wrong.
    static std::optional<PlayerModel> Read(std::string_view text, const LocalZone& zone);
};

/// Reads one element of an "aElements" array by its "Type" member: 1 air,
/// 2 sliding, 3 switch. Used for reading only; writing follows the plain rules.
class TrickElementJsonConverter {
public:
    /// Throws NotSupported "TrickElementType ({0}) doesn't support" for another
    /// number and MissingElementType when "Type" is absent.
    static std::unique_ptr<TrickElement> Read(JsonPull& reader);
};

} // namespace Game::Model
