#pragma once
// Game::Model profile reading helpers shared by the profile reader and the
// trick-element converter: the pull reader whose faults are ProfileReadErrors,
// and the member/item scopes that put the path in front of an error on its
// way out ("Stats.Levels[0].Rides[2]"). Internal to game/model.
#include "engine/data/JsonPull.h"
#include "game/model/ProfileReadError.h"

#include <cstddef>
#include <string>
#include <utility>

namespace Game::Model {

using Engine::Data::JsonPull;

// The document's reader: its faults are the profile's own errors, so the
// member path is added on the way out and the store can tell a file that is
// not JSON from one with a wrong member.
class ProfilePull final : public JsonPull {
public:
    using JsonPull::JsonPull;

protected:
    [[noreturn]] void Raise(Engine::Data::JsonPullError::Kinds kind, std::string message) const override
    {
        throw ProfileReadError(kind == Engine::Data::JsonPullError::Kinds::Malformed
                                   ? ProfileReadError::Kinds::Malformed
                                   : ProfileReadError::Kinds::WrongType,
                               std::move(message));
    }
};

// Runs `read` and, if it throws, puts `segment` in front of the error's path.
template <class F>
void InMember(const char* segment, F&& read)
{
    try {
        read();
    } catch (ProfileReadError& error) {
        error.PrependPath(segment);
        throw;
    }
}

template <class F>
void InItem(std::size_t index, F&& read)
{
    try {
        read();
    } catch (ProfileReadError& error) {
        error.PrependPath("[" + std::to_string(index) + "]");
        throw;
    }
}

// Reads the items of an array (or keeps `list` empty for null) with `item`,
// each under its index.
template <class List, class F>
void ReadList(JsonPull& json, List& list, F&& item)
{
    list.clear();
    if (json.TryNull()) {
        return;
    }
    json.BeginArray();
    std::size_t index = 0;
    while (json.NextItem()) {
        InItem(index++, [&] { item(list); });
    }
}

} // namespace Game::Model
