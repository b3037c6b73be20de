#include "game/services/LocaleTable.h"

#include "engine/data/Utf8.h"

namespace Game::Services {

namespace {

// Simple (one code point to one) lower-case mappings of the cased scripts a
// table may plausibly hold: Latin with its European and Vietnamese letters,
// Greek, Cyrillic, Armenian, Georgian and full-width Latin. Either every code
// point of a range maps by the offset, or (alternating) only those of the
// range's first code point's parity do.
struct CaseRange {
    char32_t first;
    char32_t last;
    int offset;
    bool alternating;
};

constexpr CaseRange c_caseRanges[] = {
    {0x0041, 0x005A, 32, false}, {0x00C0, 0x00D6, 32, false},    {0x00D8, 0x00DE, 32, false},
    {0x0100, 0x012F, 1, true},   {0x0132, 0x0137, 1, true},      {0x0139, 0x0148, 1, true},
    {0x014A, 0x0177, 1, true},   {0x0178, 0x0178, -121, false},  {0x0179, 0x017E, 1, true},
    {0x0386, 0x0386, 38, false}, {0x0388, 0x038A, 37, false},    {0x038C, 0x038C, 64, false},
    {0x038E, 0x038F, 63, false}, {0x0391, 0x03A1, 32, false},    {0x03A3, 0x03AB, 32, false},
    {0x0400, 0x040F, 80, false}, {0x0410, 0x042F, 32, false},    {0x0460, 0x0481, 1, true},
    {0x048A, 0x04BF, 1, true},   {0x04C0, 0x04C0, 15, false},    {0x04C1, 0x04CE, 1, true},
    {0x04D0, 0x052F, 1, true},   {0x0531, 0x0556, 48, false},    {0x10A0, 0x10C5, 7264, false},
    {0x1E00, 0x1E95, 1, true},   {0x1E9E, 0x1E9E, -7615, false}, {0x1EA0, 0x1EFF, 1, true},
    {0xFF21, 0xFF3A, 32, false},
};

char32_t LowerCodePoint(char32_t c)
{
    for (const CaseRange& range : c_caseRanges) {
        if (c < range.first || c > range.last) {
            continue;
        }
        if (range.alternating && (c - range.first) % 2 != 0) {
            return c;
        }
        return static_cast<char32_t>(static_cast<int>(c) + range.offset);
    }
    return c;
}

} // namespace

std::string LocaleTable::LowerKey(std::string_view key)
{
    // Independent of the device's culture on purpose: a key must find its text
    // whatever the phone is set to. Bytes that are not well-formed UTF-8 are
    // kept as they are.
    std::string lower;
    lower.reserve(key.size());
    for (std::size_t i = 0; i < key.size();) {
        const Engine::Data::CodePointAt step = Engine::Data::DecodeAt(key, i);
        if (!step.Valid) {
            lower.append(key.substr(i, step.Length));
            i += step.Length;
            continue;
        }
        if (const char32_t lowered = LowerCodePoint(step.Code); lowered != step.Code) {
            Engine::Data::AppendUtf8(lower, lowered);
        } else {
            lower.append(key.substr(i, step.Length));
        }
        i += step.Length;
    }
    return lower;
}

LocaleTable LocaleTable::Parse(std::string_view text, const DuplicateReport& onDuplicate)
{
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

const std::string* LocaleTable::Find(std::string_view key) const
{
    const auto it = _texts.find(LowerKey(key));
    return it != _texts.end() ? &it->second : nullptr;
}

} // namespace Game::Services
