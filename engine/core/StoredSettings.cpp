#include "engine/core/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/core/data/FileSystem.h"
#include "engine/files/MoveAside.h"
#include "engine/files/RegularFile.h"

#include <filesystem>

namespace Engine::Core {
namespace {

std::shared_ptr<StoredSettings>& MainSlot() {
    static auto* slot = new std::shared_ptr<StoredSettings>(std::make_shared<StoredSettings>(""));
    return *slot;
}

std::mutex& MainMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

} // namespace

StoredSettings::StoredSettings(std::string filePath) : _filePath(std::move(filePath)) {
    if (!_filePath.empty()) {
        Load();
    }
}

void StoredSettings::SetMain(std::shared_ptr<StoredSettings> store) {
    std::lock_guard lock(MainMutex());
    MainSlot() = store ? std::move(store) : std::make_shared<StoredSettings>("");
}

StoredSettings& StoredSettings::Main() {
    std::lock_guard lock(MainMutex());
    return *MainSlot();
}

void StoredSettings::Load() {
    if (Files::KindOf(_filePath) == Files::Kind::Missing) {
        return;
    }
    std::string error;
    const std::optional<std::string> text = FileSystem::ReadText(_filePath, &error);
    if (!text) {
        Log::Error("(storedSettings) " + error);
        return;
    }
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(*text, nullptr, false);
    bool valid = document.is_object();
    if (valid) {
        for (const auto& [key, value] : document.items()) {
            valid = valid && value.is_string();
        }
    }
    if (!valid) {
        // Moved aside, not overwritten by the next Save: a player's settings
        // are never thrown away without a trace.
        // A unique name each time, so a second fault keeps the first copy.
        std::string why;
        const std::string aside = Files::MoveAside(_filePath, std::chrono::system_clock::now(), why);
        Log::Error("(storedSettings) " + _filePath + ": not a JSON object of strings; " +
                   (aside.empty() ? "cannot move it aside (" + why + ")" : "moved to " + aside) + ", starting empty");
        return;
    }
    _values = std::move(document);
}

std::optional<std::string> StoredSettings::GetString(const std::string& key) const {
    std::lock_guard lock(_mutex);
    const auto it = _values.find(key);
    if (it == _values.end()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) const {
    return GetString(key).value_or(fallback);
}

void StoredSettings::SetString(const std::string& key, const std::string& value) {
    std::lock_guard lock(_mutex);
    _values[key] = value;
    _dirty = true;
}

bool StoredSettings::HasKey(const std::string& key) const {
    std::lock_guard lock(_mutex);
    return _values.contains(key);
}

void StoredSettings::DeleteKey(const std::string& key) {
    std::lock_guard lock(_mutex);
    _dirty = _values.erase(key) > 0 || _dirty;
}

bool StoredSettings::Save(std::string* error) {
    std::lock_guard lock(_mutex);
    if (!_dirty || _filePath.empty()) {
        return true;
    }
    // Non-ASCII stays as UTF-8; replace keeps an invalid sequence from
    // aborting the whole save.
    const std::string text = _values.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::string reason;
    if (!FileSystem::WriteText(_filePath, text + "\n", false, &reason)) {
        Log::Error("(storedSettings) save failed: " + reason);
        if (error != nullptr) {
            *error = reason;
        }
        return false;
    }
    _dirty = false;
    return true;
}

} // namespace Engine::Core
