#pragma once
// Engine::Data::DataError — what every data loader throws for bad content,
// in the engine and in the game: the file, the path to the field inside the
// document, and what was wrong, ready to be printed as one line:
//   assets/scenes/X.json: objects[3].components[0].speed: expected a number
// Malformed text names the line and column instead of a field:
//   assets/scenes/X.json: malformed JSON at line 4, column 17: expected ',' or '}'
//
// Any thread (a load runs on the thread that asked for it).
#include <stdexcept>
#include <string>

namespace Engine::Data {

class DataError : public std::runtime_error {
public:
    /// A fault at a field: "file: path: message" (the path part is left out when empty).
    DataError(std::string file, std::string path, std::string message);

    /// The file at fault as given to the loader ("assets/scenes/X.json").
    const std::string& File() const { return _file; }
    /// The path to the field ("objects[3].components[0].speed"); empty for the whole file.
    const std::string& Path() const { return _path; }
    /// What is wrong ("expected a number").
    const std::string& Message() const { return _message; }

private:
    std::string _file;
    std::string _path;
    std::string _message;
};

} // namespace Engine::Data
