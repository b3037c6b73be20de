/*
 * Builds the one-line text that what() returns and keeps its three parts for separate access.
 */
#include "engine/data/DataError.h"

namespace Engine::Data {
namespace {

std::string Compose(const std::string& file, const std::string& path, const std::string& message)
{
    std::string text = file;
    if (!path.empty()) {
        text += ": ";
        text += path;
    }
    text += ": ";
    text += message;
    return text;
}

} // namespace

// The base is initialised before the members, so Compose reads the strings before they are moved
// from.
DataError::DataError(std::string file, std::string path, std::string message)
    : std::runtime_error(Compose(file, path, message)),
      _file(std::move(file)),
      _path(std::move(path)),
      _message(std::move(message))
{
}

} // namespace Engine::Data
