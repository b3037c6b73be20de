#pragma once
// Game::Services::CSVReader — reads comma-separated text into records of
// integers, numbers and texts, keyed by the header line's column names.
//
// Rules:
//   - Lines end at "\r\n", "\n\r", "\n" or "\r". Fewer than two lines give no records.
//   - Fields split at every comma outside double quotes. Header names are
//     taken as they stand.
//   - A data line is skipped when its first field is empty.
//   - A field loses its leading and trailing double quotes, then every
//     backslash; it becomes an integer if it reads as a 32-bit one, else a
//     number if it reads as one, else stays text. Numbers are read in the
//     invariant culture: a point is the decimal separator whatever the device
//     is set to, so a table reads the same on every phone. Digit grouping,
//     "NaN" and "Infinity" are not numbers here.
//   - Fields beyond the header's columns are dropped; a later column of the
//     same name overwrites an earlier one.
// Any thread; no state.
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Game::Services {

/// One field's value: an integer, a floating-point number or a text.
using CsvValue = std::variant<int, double, std::string>;
/// One data line: column name -> value.
using CsvRecord = std::map<std::string, CsvValue, std::less<>>;

class CSVReader {
public:
    /// The records of a whole CSV text, in line order.
    static std::vector<CsvRecord> Read(std::string_view text);

    /// The lines of a text, split at "\r\n", "\n\r", "\n" or "\r".
    static std::vector<std::string_view> SplitLines(std::string_view text);
    /// The fields of a line, split at commas outside double quotes.
    static std::vector<std::string_view> SplitFields(std::string_view line);
    /// The value of one raw field (quotes and backslashes removed, then typed).
    static CsvValue ParseField(std::string_view field);
};

} // namespace Game::Services
