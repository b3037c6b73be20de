#pragma once
// Engine::Files::MoveAside — keeping a stored file the game cannot read.
//
// A profile or settings file that fails to load is never overwritten or
// deleted: it is renamed to "<file>.corrupt-<UTC time>" in its own folder, with
// "-1", "-2", ... when that name is taken, so two faults within one second
// keep both files and someone can still recover them by hand. Any thread; one
// caller per file.
#include <chrono>
#include <string>

namespace Engine::Files {

/// The name a file is kept under: "<file>.corrupt-20261230T031509Z", "-1", "-2" when taken.
std::string CorruptName(const std::string& file, std::chrono::system_clock::time_point now);
/// Renames `file` to its corrupt name; the new path, or "" with the reason in `error`.
std::string MoveAside(const std::string& file, std::chrono::system_clock::time_point now, std::string& error);

} // namespace Engine::Files
