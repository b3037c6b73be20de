#pragma once
// Engine::Core::FileSystem — whole-file text reads and writes and the few
// folder operations the game needs (storage folder, stored settings, assets).
//
// Text is UTF-8. Reads drop a leading byte-order mark, since editors on some
// machines add one; writes add none unless asked. Writes are atomic: the text
// goes to a temporary file beside the target, which is renamed over the target
// only when complete, so a crash mid-write never leaves a torn file.
//
// Failures never throw: reads give nullopt, writes and folder operations give
// false and fill the optional error text. Any thread may call these.
#include <optional>
#include <string>
#include <vector>

namespace Engine::Core::FileSystem {

// --- Files -------------------------------------------------------------------
/// The whole file as text, without a leading UTF-8 byte-order mark; nullopt when unreadable.
std::optional<std::string> ReadText(const std::string& path, std::string* error = nullptr);
/// Replaces the file with the text atomically; creates missing parent folders.
bool WriteText(const std::string& path, const std::string& text, bool withByteOrderMark = false,
               std::string* error = nullptr);

// --- Queries -----------------------------------------------------------------
/// Whether a file or folder exists at the path.
bool Exists(const std::string& path);
/// Whether a folder exists at the path.
bool IsDirectory(const std::string& path);
/// Names (not paths) of the entries of a folder, sorted; empty when it is no folder.
std::vector<std::string> ListEntries(const std::string& path);

// --- Folders -----------------------------------------------------------------
/// Creates the folder and any missing parents; true when it exists afterwards.
bool CreateDirectory(const std::string& path, std::string* error = nullptr);
/// Deletes a file or a folder with everything below it; true when nothing is left.
bool DeleteRecursive(const std::string& path, std::string* error = nullptr);

/// Joins two path parts with one separator.
std::string Join(const std::string& left, const std::string& right);

} // namespace Engine::Core::FileSystem
