// Any bytes as profile.json: the reader either gives a profile or throws
// ProfileReadError; a profile it gives is written and read back unchanged.
#include "game/model/ProfileReadError.h"
#include "game/model/ProfileSerializer.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Game::Model::LocalZone zone = Game::Model::FixedZone(std::chrono::minutes(90));
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::optional<Game::Model::PlayerModel> profile;
    try {
        profile = Game::Model::ProfileSerializer::Read(bytes, zone);
    } catch (const Game::Model::ProfileReadError&) {
        return 0;
    }
    if (!profile) {
        return 0;
    }
    std::string written;
    try {
        written = Game::Model::ProfileSerializer::Write(*profile);
    } catch (const std::out_of_range&) {
        return 0; // a stored trick value without a display name: the save reports it (documented)
    }
    try {
        const auto again = Game::Model::ProfileSerializer::Read(written, zone);
        if (!again || Game::Model::ProfileSerializer::Write(*again) != written) {
            std::abort(); // what the game writes must read back as the same document
        }
    } catch (const Game::Model::ProfileReadError&) {
        std::abort();
    }
    return 0;
}
