#include "game/model/JsonRead.h"

#include <fstream>
#include <sstream>

namespace Game::Model {

JsonDocument ParseJsonText(std::string_view text, std::string fileName)
{
    return Engine::Data::ParseJsonFile(std::string(text), std::move(fileName));
}

JsonDocument ReadJsonFile(const std::filesystem::path& file)
{
    // A folder opens as a stream that reads nothing, which would then be
    // reported as malformed JSON; say what it is instead.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        throw JsonFileError(file.string(), "", "is a directory");
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw JsonFileError(file.string(), "", "cannot open the file");
    }
    std::ostringstream content;
    content << stream.rdbuf();
    if (stream.bad()) {
        throw JsonFileError(file.string(), "", "cannot read the file");
    }
    return ParseJsonText(content.str(), file.string());
}

} // namespace Game::Model
