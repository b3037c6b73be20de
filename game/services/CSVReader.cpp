/*
 * Turns CSV text into typed records in three passes: the text is cut into lines, each line into
 * raw fields, and each field is cleaned and typed. Splitting yields views into the caller's text,
 * so that text must outlive them; only Read's records and ParseField's results own their data.
 * Quotes stay in the raw fields until ParseField, because SplitFields needs them to tell
 * separators from commas inside text.
 */
#include "game/services/CSVReader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Game::Services {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string_view TrimSpace(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Drops blanks around the text and a leading sign; true when the sign was "-".
bool TakeSign(std::string_view& text)
{
    text = TrimSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    return negative;
}

// Integer: optional blanks, optional sign, digits, optional blanks; 32-bit.
bool ReadInteger(std::string_view text, int& value)
{
    const bool negative = TakeSign(text);
    // A lone sign or a blank field ends up empty here and is not a number.
    if (text.empty()) {
        return false;
    }
    std::int64_t magnitude = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        magnitude = magnitude * 10 + (c - '0');
        // The limit is one above the largest int so that -2147483648 can pass. Checking after each
        // digit also keeps the 64-bit value from overflowing on long input.
        if (magnitude > static_cast<std::int64_t>(std::numeric_limits<int>::max()) + 1) {
            return false;
        }
    }
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    // Catches 2147483648 without a minus sign, which the loop let through; it is then read as a
    // floating-point number.
    if (signedValue > std::numeric_limits<int>::max()) {
        return false;
    }
    value = static_cast<int>(signedValue);
    return true;
}

// Number in the invariant culture: optional blanks and sign, digits with an
// optional point and exponent; finite values only.
bool ReadNumber(std::string_view text, double& value)
{
    const bool negative = TakeSign(text);
    // from_chars would also take "inf" and "nan"; a number starts with a digit or a point.
    if (text.empty() || !((text.front() >= '0' && text.front() <= '9') || text.front() == '.')) {
        return false;
    }
    double parsed = 0;
    const auto [end, error] =
        std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    // The whole text must be used up, so "12abc" stays text.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) {
        return false;
    }
    value = negative ? -parsed : parsed;
    return true;
}

} // namespace

std::vector<std::string_view> CSVReader::SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        lines.push_back(text.substr(start, i - start));
        // Two different break characters in a row form one break, two equal ones form two:
        // "a\r\nb" gives two lines, "a\n\nb" three.
        const bool pair =
            i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i + 1] == '\r'));
        i += pair ? 2 : 1;
        start = i;
    }
    // Text that ends in a break yields a final empty line, which Read skips.
    lines.push_back(text.substr(start));
    return lines;
}

std::vector<std::string_view> CSVReader::SplitFields(std::string_view line)
{
    // A comma splits when an even number of quotes follows it up to the end
    // of the line, i.e. when it stands outside any quoted text.
    std::size_t quotesAfter = 0;
    // Counting all quotes first lets the loop below decide in one pass. In a,"b,c",d the count is
    // 2 at the first comma, 1 at the one inside the quotes and 0 at the last, so three fields
    // result.
    for (const char c : line) {
        quotesAfter += c == '"' ? 1 : 0;
    }
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') {
            --quotesAfter;
        } else if (line[i] == ',' && quotesAfter % 2 == 0) {
            fields.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    }
    fields.push_back(line.substr(start));
    return fields;
}

CsvValue CSVReader::ParseField(std::string_view field)
{
    while (!field.empty() && field.front() == '"') {
        field.remove_prefix(1);
    }
    while (!field.empty() && field.back() == '"') {
        field.remove_suffix(1);
    }
    std::string text;
    text.reserve(field.size());
    for (const char c : field) {
        if (c != '\\') {
            text.push_back(c);
        }
    }
    // Integer is tried first, since the number reader would accept it too: "7" gives an int, "7.0"
    // and "1e3" give doubles.
    if (int integer = 0; ReadInteger(text, integer)) {
        return integer;
    }
    if (double number = 0; ReadNumber(text, number)) {
        return number;
    }
    return text;
}

std::vector<CsvRecord> CSVReader::Read(std::string_view text)
{
    std::vector<CsvRecord> records;
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.size() <= 1) {
        return records;
    }
    const std::vector<std::string_view> header = SplitFields(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = SplitFields(lines[i]);
        // Tests the raw field, so a line starting with "" in quotes is kept although its value
        // becomes empty text.
        if (fields.empty() || fields[0].empty()) {
            continue;
        }
        CsvRecord record;
        // A short line simply lacks the keys of its missing columns, so look them up before use.
        for (std::size_t j = 0; j < header.size() && j < fields.size(); ++j) {
            record.insert_or_assign(std::string(header[j]), ParseField(fields[j]));
        }
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace Game::Services
