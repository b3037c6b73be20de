#include "game/services/LocaleTable.h"

namespace Game::Services {

std::string LocaleTable::LowerKey(std::string_view key) {
    // Independent of the device's culture on purpose: a key must find its text
    // whatever the phone is set to. Keys are meant to be ASCII identifiers;
    // Cyrillic capitals (U+0400..U+042F, two bytes in UTF-8) are lowered too
    // since the Russian table is edited by hand.
    std::string lower(key);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        auto c = static_cast<unsigned char>(lower[i]);
        if (c >= 'A' && c <= 'Z') {
            lower[i] = static_cast<char>(c - 'A' + 'a');
        } else if (c == 0xD0 && i + 1 < lower.size()) {
            auto next = static_cast<unsigned char>(lower[i + 1]);
            if (next >= 0x80 && next <= 0x8F) { // U+0400..U+040F -> U+0450..U+045F
                lower[i] = static_cast<char>(0xD1);
                lower[i + 1] = static_cast<char>(next + 0x10);
            } else if (next >= 0x90 && next <= 0x9F) { // U+0410..U+041F -> U+0430..U+043F
                lower[i + 1] = static_cast<char>(next + 0x20);
            } else if (next >= 0xA0 && next <= 0xAF) { // U+0420..U+042F -> U+0440..U+044F
                lower[i] = static_cast<char>(0xD1);
                lower[i + 1] = static_cast<char>(next - 0x20);
            }
            ++i;
        }
    }
    return lower;
}

LocaleTable LocaleTable::Parse(std::string_view text, const DuplicateReport& onDuplicate) {
    LocaleTable table;
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) {
            lineEnd = text.size();
        }
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;

        const std::size_t firstColon = line.find(':');
        if (firstColon == std::string_view::npos) {
            continue;
        }
        const std::string_view key = line.substr(0, firstColon);
        std::string_view value = line.substr(firstColon + 1);
        value = value.substr(0, value.find(':'));

        const bool added = table._texts.try_emplace(LowerKey(key), value).second;
        if (!added && onDuplicate) {
            onDuplicate(key);
        }
    }
    return table;
}

const std::string* LocaleTable::Find(std::string_view key) const {
    const auto it = _texts.find(LowerKey(key));
    return it != _texts.end() ? &it->second : nullptr;
}

} // namespace Game::Services
