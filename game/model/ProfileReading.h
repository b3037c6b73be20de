#pragma once
// Game::Model profile reading helpers shared by the profile reader and the
// trick-element converter: the pull reader whose faults are ProfileReadErrors,
// and the member/item scopes that put the path in front of an error on its
// way out ("Stats.Levels[0].Rides[2]"). Internal to game/model.
#include "engine/data/JsonPull.h"
#include "game/model/ProfileReadError.h"

#include <cstddef>
#include <iterator>
#include <type_traits>
#include <vector>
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

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

// Reads the items of an array (or keeps `list` empty for null) with `item`,
// each under its index. A vector is filled through a scratch vector of its
// type that keeps its capacity from list to list and is then moved over in
// one allocation of the right size: a heavy profile has thousands of
// trick and coin lists, and growing each one by doubling was a tenth of the
// allocations of a load. (A list nested in a list of its own type reads
// directly: the scratch is taken.)
template <class List, class F>
void ReadList(JsonPull& json, List& list, F&& item)
{
    list.clear();
    if (json.TryNull()) {
        return;
    }
    json.BeginArray();
    auto readItems = [&](List& into) {
        std::size_t index = 0;
        while (json.NextItem()) {
            InItem(index++, [&] { item(into); });
        }
    };
    if constexpr (IsVector<List>::value) {
        thread_local List scratch;
        thread_local bool busy = false;
        if (!busy) {
            struct Release {
                ~Release()
                {
                    scratch.clear();
                    busy = false;
                }
            } release;
            busy = true;
            readItems(scratch);
            list.assign(std::make_move_iterator(scratch.begin()), std::make_move_iterator(scratch.end()));
            return;
        }
    }
    readItems(list);
}

} // namespace Game::Model
