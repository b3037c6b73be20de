/*
 * Builds the path of a reading error from the inside out, as the error passes up through InMember
 * and InItem.
 */
#include "game/model/ProfileReadError.h"

namespace Game::Model {

ProfileReadError::ProfileReadError(Kinds kind, std::string reason)
    : std::runtime_error(reason), _kind(kind), _reason(std::move(reason)), _message(_reason)
{
}

void ProfileReadError::PrependPath(const std::string& segment)
{
    if (_path.empty()) {
        _path = segment;
    } else if (_path.front() == '[') {
        // An index attaches without a dot: "Rides" in front of "[2]" gives "Rides[2]".
        _path = segment + _path;
    } else {
        _path = segment + "." + _path;
    }
    _message = _path + ": " + _reason;
}

} // namespace Game::Model
