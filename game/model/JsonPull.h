#pragma once
// Game::Model::JsonPull — a pull reader over one JSON text.
//
// The profile reader walks the document token by token and fills the model
// directly, with no document tree in between: a heavy profile is tens of
// megabytes and is read at start-up, where a tree would double the memory
// and the time. Faults throw ProfileReadError (Malformed or WrongType) with
// the byte offset; the callers add the member path on the way out.
#include "game/model/ProfileReadError.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Model {

class JsonPull {
public:
    explicit JsonPull(std::string_view text);

    // --- Structure ---------------------------------------------------------
    /// The first byte of the next value ('{', '[', '"', 't', 'f', 'n', digit, '-'), or 0 at the end.
    char PeekValue();
    /// Whether only whitespace is left.
    bool AtEnd();
    /// Consumes '{'; WrongType with `expected` when the value is something else.
    void BeginObject(const char* expected = "expected an object");
    /// Reads the next member name of the current object; false at its '}'.
    bool NextMember(std::string_view& name);
    /// Consumes '['.
    void BeginArray(const char* expected = "expected an array");
    /// Moves to the next item of the current array; false at its ']'.
    bool NextItem();
    /// Consumes a null if one is next.
    bool TryNull();
    /// Skips the next value, whatever it is.
    void Skip();

    // --- Values ------------------------------------------------------------
    /// An integer within 32 bits.
    int ReadInt();
    /// A number, read as double and narrowed the way the stored format was read.
    float ReadFloat();
    /// true or false.
    bool ReadBool();
    /// A string, unescaped into `out` (replacing its content).
    void ReadString(std::string& out);

    // --- Position ----------------------------------------------------------
    /// Byte offset of the cursor.
    std::size_t Position() const { return _pos; }
    /// Moves the cursor back to an earlier Position() inside the same container.
    void Seek(std::size_t position) { _pos = position; _needComma = false; }
    /// Moves the cursor to just after a value that was read before.
    void SeekAfterValue(std::size_t position) { _pos = position; _needComma = true; }
    /// Throws WrongType at the cursor.
    [[noreturn]] void FailType(std::string_view expected) const;
    /// Throws Malformed at the cursor.
    [[noreturn]] void FailSyntax(std::string_view reason) const;

private:
    void SkipSpace();
    void ExpectLiteral(std::string_view literal);
    std::string_view NumberToken(bool& isIntegral);
    void SkipString();

    std::string_view _text;
    std::size_t _pos = 0;
    bool _needComma = false; ///< inside a container after an item
    std::string _nameBuffer; ///< member names that needed unescaping
};

} // namespace Game::Model
