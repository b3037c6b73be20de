#pragma once
// Engine::Core::StoredSettings — a small key-value store of strings that
// survives restarts (the cheat console keeps its command history in it).
//
// Kept in memory and written, as one JSON object, to a file in the storage
// folder on Save; the game executable also saves at pause and at quit, so
// nothing set is lost when the OS kills the app in the background. A file
// that cannot be parsed is moved aside (".corrupt-<UTC time>" appended, with
// a counter when taken) rather than overwritten, and the store starts empty. Safe to call from any thread.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Core {

class StoredSettings {
public:
    /// Opens the store kept in the given file, reading it when it exists.
    explicit StoredSettings(std::string filePath);

    // --- The main store -------------------------------------------------------
    /// Makes a store the one the whole game uses (the executable does this at start-up).
    static void SetMain(std::shared_ptr<StoredSettings> store);
    /// The store the game uses; an in-memory one that never saves before SetMain.
    static StoredSettings& Main();

    // --- Values -----------------------------------------------------------------
    /// The value of a key; nullopt when not set.
    std::optional<std::string> GetString(const std::string& key) const;
    /// The value of a key, or `fallback` when not set.
    std::string GetString(const std::string& key, const std::string& fallback) const;
    /// Sets a key's value (in memory until Save).
    void SetString(const std::string& key, const std::string& value);
    /// Whether the key is set.
    bool HasKey(const std::string& key) const;
    /// Removes a key; no effect when not set.
    void DeleteKey(const std::string& key);

    // --- Persistence -------------------------------------------------------------
    /// Writes the store to its file atomically when anything changed; false with `error` on failure.
    bool Save(std::string* error = nullptr);
    /// The file the store lives in ("" for an in-memory store).
    const std::string& FilePath() const { return _filePath; }

private:
    void Load();

    std::string _filePath;
    mutable std::mutex _mutex;
    // In the order the keys were first set, as the file lists them; a store
    // holds a handful of keys, so a list beats a map.
    std::vector<std::pair<std::string, std::string>> _values;
    std::pair<std::string, std::string>* Find(const std::string& key);
    const std::pair<std::string, std::string>* Find(const std::string& key) const;
    bool _dirty = false;
};

} // namespace Engine::Core
