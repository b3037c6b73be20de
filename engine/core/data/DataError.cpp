#include "engine/core/data/DataError.h"

namespace Engine::Core {
namespace {

std::string Compose(const std::string& file, const std::string& path, const std::string& message) {
    std::string text = file;
    if (!path.empty()) {
        text += ": " + path;
    }
    return text + ": " + message;
}

} // namespace

DataError::DataError(std::string file, std::string path, std::string message)
    : std::runtime_error(Compose(file, path, message)),
      _file(std::move(file)),
      _path(std::move(path)),
      _message(std::move(message)) {}

ReadContext::ReadContext(std::string file, ReferenceResolver* resolver)
    : _file(std::move(file)), _resolver(resolver) {}

void ReadContext::Push(std::string_view member) {
    _segments.push_back(_segments.empty() ? std::string(member) : "." + std::string(member));
}

void ReadContext::Push(std::size_t index) { _segments.push_back("[" + std::to_string(index) + "]"); }

void ReadContext::Pop() {
    if (!_segments.empty()) {
        _segments.pop_back();
    }
}

std::string ReadContext::Path() const {
    std::string path;
    for (const std::string& segment : _segments) {
        path += segment;
    }
    return path;
}

void ReadContext::Fail(const std::string& message) const { throw DataError(_file, Path(), message); }

void ReadContext::Expected(std::string_view what, const Json& got) const {
    Fail("expected " + std::string(what) + ", got " + DescribeJson(got));
}

ReferenceResolver& ReadContext::Resolver() const {
    if (_resolver == nullptr) {
        Fail("references are not allowed in this file");
    }
    return *_resolver;
}

std::string DescribeJson(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return value.get<bool>() ? "true" : "false";
    case Json::value_t::string: {
        std::string text = value.get<std::string>();
        if (text.size() > 40) {
            text = text.substr(0, 37) + "...";
        }
        return "the string \"" + text + "\"";
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "the number " + value.dump();
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array of " + std::to_string(value.size());
    default: return "an unsupported value";
    }
}

Json ParseJson(const std::string& file, const std::string& text) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // nlohmann's text starts with "[json.exception.parse_error.101] parse error at line 3, column 5: ...".
        std::string message = error.what();
        const std::size_t start = message.find("] ");
        if (start != std::string::npos) {
            message = message.substr(start + 2);
        }
        throw DataError(file, "", "malformed JSON: " + message);
    }
}

} // namespace Engine::Core
