#pragma once
// Engine::Data::JsonPull — a pull reader over one JSON text, for documents
// too large for a tree.
//
// The profile reader walks its document token by token and fills the model
// directly, with no document tree in between: a heavy profile is tens of
// megabytes and is read at start-up, where a tree would double the memory
// and the time. The tokens follow the same rules as the tree's (JsonLexer.h);
// the pull reader lets a lone surrogate escape and ill-formed UTF-8 in a
// string read as U+FFFD (a stored name must not cost the profile), allows
// repeated members (the later wins) and skips unknown ones without a depth
// limit (Skip is iterative).
//
// Faults throw JsonPullError: Malformed with line, column and what, or
// WrongType with the expectation; the caller adds the member path on the way
// out. A reader with its own error type derives and overrides Raise (the
// profile throws its ProfileReadError). One thread at a time.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine::Data {

class JsonPullError : public std::runtime_error {
public:
    enum class Kinds {
        Malformed, ///< not JSON: "malformed JSON at line 1, column 9: expected ':'"
        WrongType, ///< JSON, but not what the reader expected there: "expected an integer"
    };
    JsonPullError(Kinds kind, std::string message) : std::runtime_error(std::move(message)), _kind(kind) {}
    Kinds Kind() const { return _kind; }

private:
    Kinds _kind;
};

class JsonPull {
public:
    /// Reads `text` (UTF-8, without a byte-order mark: TextEncoding.h takes
    /// it off and converts UTF-16 and UTF-32).
    explicit JsonPull(std::string_view text);
    virtual ~JsonPull() = default;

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
    void Seek(std::size_t position)
    {
        _pos = position;
        _needComma = false;
    }
    /// Moves the cursor to just after a value that was read before.
    void SeekAfterValue(std::size_t position)
    {
        _pos = position;
        _needComma = true;
    }
    /// Throws WrongType at the cursor.
    [[noreturn]] void FailType(std::string_view expected) const;
    /// Throws Malformed at the cursor.
    [[noreturn]] void FailSyntax(const char* reason) const;

protected:
    /// Throws the fault; JsonPullError unless a derived reader says otherwise.
    [[noreturn]] virtual void Raise(JsonPullError::Kinds kind, std::string message) const;

private:
    [[noreturn]] void FailAt(const char* at, const char* reason) const;
    // The next value's first byte; Malformed at the end of the text or on a NUL byte.
    char NextValueByte(const char* expected);
    // Consumes the opening bracket of the next value, or fails with `expected`.
    void Open(char bracket, const char* expected);
    void SkipSpace();
    void ExpectLiteral(std::string_view literal);
    std::string_view NumberToken(bool& isIntegral);
    void SkipString();
    // The string whose quote is at the cursor: in place or unescaped into
    // `scratch`; the cursor moves past it. True when it is plain ASCII.
    bool ScanStringHere(std::string& scratch, std::string_view& text);

    std::string_view _text;
    std::size_t _pos = 0;
    bool _needComma = false; ///< inside a container after an item
    std::string _nameBuffer; ///< member names that needed unescaping
    std::string _scratch;    ///< strings that needed unescaping
};

} // namespace Engine::Data
