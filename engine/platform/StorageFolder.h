#pragma once
// Engine::Platform::StorageFolder — the per-user folder where the game keeps
// what it writes: the profile, stored settings, the log file, analytics lines.
//
// By default SDL_GetPrefPath's folder (~/.local/share/Glacemut/Glacemut on
// Linux, the app's internal storage on Android); `--data-dir` replaces it so
// tests and parallel runs never share state. The game executable sets the
// main folder once at start-up on the main thread; reads of it are then safe
// from any thread.
#include <optional>
#include <string>
#include <vector>

namespace Engine::Platform {

class StorageFolder {
public:
    /// The folder to use: `overrideDir` when given, otherwise the platform's
    /// per-user folder. Creates it. Throws std::runtime_error when neither can be made.
    static StorageFolder Open(const std::string& overrideDir = {});
    /// Wraps an existing folder path as is.
    explicit StorageFolder(std::string root);

    // --- The main folder ----------------------------------------------------
    /// Makes this folder the one the whole game uses.
    static void SetMain(const StorageFolder& folder);
    /// The folder the game uses; throws std::logic_error before SetMain.
    static const StorageFolder& Main();
    /// Whether SetMain has been called.
    static bool HasMain();

    // --- Paths --------------------------------------------------------------
    /// The folder's absolute path.
    const std::string& Root() const { return _root; }
    /// The path of an entry, given relative to the folder.
    std::string PathOf(const std::string& name) const;

    // --- Entries (names relative to the folder) -------------------------------
    /// The whole file as UTF-8 text (byte-order mark dropped); nullopt when absent or unreadable.
    std::optional<std::string> ReadText(const std::string& name) const;
    /// Replaces the file atomically; false with `error` filled on failure.
    bool WriteText(const std::string& name, const std::string& text, bool withByteOrderMark = false,
                   std::string* error = nullptr) const;
    /// Whether a file or folder of that name exists.
    bool Exists(const std::string& name) const;
    /// Creates a folder (and parents).
    bool CreateDirectory(const std::string& name) const;
    /// Deletes a file or a folder with its contents.
    bool DeleteRecursive(const std::string& name) const;
    /// Sorted entry names of a folder ("" lists the root).
    std::vector<std::string> ListEntries(const std::string& name = {}) const;

private:
    std::string _root;
};

} // namespace Engine::Platform
