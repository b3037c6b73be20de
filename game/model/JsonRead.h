#pragma once
// Game::Model JSON reading for the game's data files (settings, catalogue,
// career, task sets): the engine's data reader (engine/data/JsonReader.h)
// under the names the game's loaders use, plus reading a file from disk.
//
// Data files are edited by hand, so every rejection names the file, the path
// to the field and what was expected: "assets/data/PlayerAssets.json:
// assets[3].Cost: expected an integer". Loaders walk the document through
// JsonNode, which carries that path along. Member order is kept as written,
// so loaders may rely on it; a member written twice is an error. Plain
// functions, any thread.
#include "engine/data/DataError.h"
#include "engine/data/JsonReader.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Game::Model {

/// A rejected data file: "FILE: path: reason" (path left out for whole-file faults).
using JsonFileError = Engine::Data::DataError;
/// A parsed data file. Nodes refer into it, so keep it alive.
using JsonDocument = Engine::Data::JsonFile;
/// One value of a document together with the path that leads to it.
using JsonNode = Engine::Data::JsonNode;

/// Reads and parses a UTF-8 file (a leading byte-order mark is skipped).
/// Throws JsonFileError for a missing or unreadable file and malformed JSON.
JsonDocument ReadJsonFile(const std::filesystem::path& file);
/// Parses text that came from `fileName` (for messages). Same errors.
JsonDocument ParseJsonText(std::string_view text, std::string fileName);

} // namespace Game::Model
