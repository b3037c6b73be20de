#pragma once
// Game::Services::LocaleTable — one language's texts by key, read from a
// language table file.
//
// File format: lines split at each line feed (a carriage return before it
// stays part of the line); each line split at every ":"; a line with fewer
// than two pieces is ignored (so blank lines and notes without a colon are
// free), otherwise the first piece is the key and the second the text, and
// any further pieces are dropped. A text therefore can not hold a ":". Keys
// and texts are not trimmed. Keys compare without regard to letter case:
// they are stored lower-cased, independent of any culture. A key seen again
// is reported and the first text kept.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Game::Services {

class LocaleTable {
public:
    using DuplicateReport = std::function<void(std::string_view key)>;

    /// Reads a table; onDuplicate hears every key already present.
    static LocaleTable Parse(std::string_view text, const DuplicateReport& onDuplicate = {});

    /// The text of a key in any letter case; nullptr when absent.
    const std::string* Find(std::string_view key) const;
    /// Number of keys.
    std::size_t Size() const { return _texts.size(); }
    /// Every key (lower-cased) with its text.
    const std::unordered_map<std::string, std::string>& Texts() const { return _texts; }

    /// The key in the form it is stored in: capitals of the Latin, Greek,
    /// Cyrillic, Armenian and Georgian scripts lowered, everything else unchanged.
    static std::string LowerKey(std::string_view key);

private:
    std::unordered_map<std::string, std::string> _texts;
};

} // namespace Game::Services
