#pragma once
// Game::Model::ProfileReadError — why a profile document could not be read.
#include <stdexcept>
#include <string>

namespace Game::Model {

class ProfileReadError : public std::runtime_error {
public:
    enum class Kinds {
        Malformed,          ///< not JSON, or text after the document
        WrongType,          ///< a member holds a value of another type
        NotSupported,       ///< a trick element's "Type" is not 1, 2 or 3
        MissingElementType, ///< a trick element without "Type"
        Unreadable,         ///< the file exists but cannot be read
    };

    ProfileReadError(Kinds kind, std::string reason);

    /// What kind of fault it is.
    Kinds Kind() const { return _kind; }
    /// The fault alone, e.g. "TrickElementType (4) doesn't support".
    const std::string& Reason() const { return _reason; }
    /// Where in the document: "Stats.Levels[0].Rides[2]", "" at the root.
    const std::string& Path() const { return _path; }
    /// Puts a member name or "[index]" in front of the path, on the way out.
    void PrependPath(const std::string& segment);
    /// "path: reason", or the reason alone at the root.
    const char* what() const noexcept override { return _message.c_str(); }

private:
    Kinds _kind;
    std::string _reason;
    std::string _path;
    std::string _message;
};

} // namespace Game::Model
