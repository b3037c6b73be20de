/*
 * Keeps string pairs in memory under a mutex and moves them to and from one JSON file. A store
 * with a path loads it once, in the constructor; after that, reads and edits touch just the list,
 * and edits raise a dirty flag without which Save writes nothing. The main store sits in a slot
 * with a mutex of its own, which covers fetching the reference but not later use of it.
 */
#include "engine/core/StoredSettings.h"

#include "engine/core/Log.h"
#include "engine/core/data/FileSystem.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonValue.h"
#include "engine/files/MoveAside.h"
#include "engine/files/RegularFile.h"

#include <algorithm>
#include <filesystem>

namespace Engine::Core {
namespace {

std::shared_ptr<StoredSettings>& MainSlot()
{
    // Allocated with new and not freed, so the slot still exists while other static objects are
    // destroyed at exit.
    static auto* slot = new std::shared_ptr<StoredSettings>(std::make_shared<StoredSettings>(""));
    return *slot;
}

std::mutex& MainMutex()
{
    static auto* mutex = new std::mutex();
    return *mutex;
}

} // namespace

StoredSettings::StoredSettings(std::string filePath) : _filePath(std::move(filePath))
{
    if (!_filePath.empty()) {
        Load();
    }
}

void StoredSettings::SetMain(std::shared_ptr<StoredSettings> store)
{
    std::lock_guard lock(MainMutex());
    // A null store puts an empty in-memory one in the slot, so Main() has something to
    // dereference. The slot gives up its share of the previous store: a reference taken earlier
    // lasts only while another owner keeps that store.
    MainSlot() = store ? std::move(store) : std::make_shared<StoredSettings>("");
}

StoredSettings& StoredSettings::Main()
{
    std::lock_guard lock(MainMutex());
    return *MainSlot();
}

void StoredSettings::Load()
{
    if (Files::KindOf(_filePath) == Files::Kind::Missing) {
        return;
    }
    std::string error;
    const std::optional<std::string> text = FileSystem::ReadText(_filePath, &error);
    if (!text) {
        Log::Error("(storedSettings) " + error);
        return;
    }
    std::string parseError;
    const std::optional<Engine::Data::JsonDocument> document = Engine::Data::JsonDocument::Parse(*text, parseError);
    // One value that is not a string rejects the whole file: {"a":"1","b":2} loads nothing, not
    // even a.
    bool valid = document && document->Root().is_object();
    if (valid) {
        for (const Engine::Data::JsonMember& member : document->Root().items()) {
            valid = valid && member.value.is_string();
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
    for (const Engine::Data::JsonMember& member : document->Root().items()) {
        // Filled directly rather than through SetString, so a freshly loaded store is not dirty.
        _values.emplace_back(std::string(member.key), member.value.get<std::string>());
    }
}

// The caller must hold _mutex, and must drop the pointer before the list changes.
std::pair<std::string, std::string>* StoredSettings::Find(const std::string& key)
{
    const auto it = std::find_if(_values.begin(), _values.end(), [&](const auto& entry) { return entry.first == key; });
    return it == _values.end() ? nullptr : &*it;
}

const std::pair<std::string, std::string>* StoredSettings::Find(const std::string& key) const
{
    return const_cast<StoredSettings*>(this)->Find(key);
}

std::optional<std::string> StoredSettings::GetString(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    const auto* entry = Find(key);
    if (entry == nullptr) {
        return std::nullopt;
    }
    return entry->second;
}

std::string StoredSettings::GetString(const std::string& key, const std::string& fallback) const
{
    // Takes no lock here: the overload it calls locks _mutex, which is not recursive.
    return GetString(key).value_or(fallback);
}

void StoredSettings::SetString(const std::string& key, const std::string& value)
{
    std::lock_guard lock(_mutex);
    if (auto* entry = Find(key)) {
        entry->second = value;
    } else {
        _values.emplace_back(key, value);
    }
    _dirty = true;
}

bool StoredSettings::HasKey(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    return Find(key) != nullptr;
}

void StoredSettings::DeleteKey(const std::string& key)
{
    std::lock_guard lock(_mutex);
    // The erase stands left of the || so that it runs even when the store is already dirty.
    _dirty = std::erase_if(_values, [&](const auto& entry) { return entry.first == key; }) > 0 || _dirty;
}

bool StoredSettings::Save(std::string* error)
{
    // Held through the file write, so no edit can slip in between writing the text and clearing
    // the flag.
    std::lock_guard lock(_mutex);
    if (!_dirty || _filePath.empty()) {
        return true;
    }
    // One key a line, two spaces in. Non-ASCII stays as UTF-8; an invalid
    // sequence is written as U+FFFD rather than aborting the whole save.
    std::string text = "{";
    for (std::size_t i = 0; i < _values.size(); ++i) {
        text += i == 0 ? "\n  " : ",\n  ";
        Engine::Data::AppendJsonString(text, _values[i].first);
        text += ": ";
        Engine::Data::AppendJsonString(text, _values[i].second);
    }
    text += _values.empty() ? "}" : "\n}";
    std::string reason;
    if (!FileSystem::WriteText(_filePath, text + "\n", false, &reason)) {
        Log::Error("(storedSettings) save failed: " + reason);
        if (error != nullptr) {
            *error = reason;
        }
        // The flag stays raised, so the next Save tries again.
        return false;
    }
    _dirty = false;
    return true;
}

} // namespace Engine::Core
