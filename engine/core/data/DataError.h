#pragma once
// DataError — what every data loader throws for bad content: the file, the
// path to the field inside the document, and what was expected, ready to be
// printed as one line (the one error type of engine/data, named here too):
//   assets/scenes/X.json: objects[3].components[0].speed: expected a number
//
// ReadContext — carried through one document's load: the file name, the
// current field path, and the resolver for references to other objects in
// the same file and to assets and templates by path.
//
// Main thread only (a load runs on the thread that asked for it).
#include "engine/core/data/JsonValue.h"
#include "engine/data/DataError.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine::Core {

class GameObject;
class Object;

/// The tree every data loader reads (engine/data), under the names the
/// registry and its users know.
using Json = Engine::Data::JsonValue;
using DataError = Engine::Data::DataError;

/// Finds what references in a document point to. The scene loader provides
/// one that knows the document's objects by id and loads assets through Resources.
class ReadContext;

class ReferenceResolver {
public:
    virtual ~ReferenceResolver() = default;
    /// The object with this id in the same document, or nullptr.
    virtual GameObject* FindObject(const std::string& id) = 0;
    /// The template (prefab) at a resource path; fails through context when it cannot be loaded.
    virtual GameObject& LoadTemplate(const std::string& path, ReadContext& context) = 0;
    /// The data asset at a resource path (read as `wanted` when the file names
    /// no type); fails through context when it cannot be loaded.
    virtual Object& LoadAsset(const std::string& path, const std::type_info& wanted, ReadContext& context) = 0;
};

class ReadContext {
public:
    /// A context for one document; `resolver` may be null when the data holds no references.
    explicit ReadContext(std::string file, ReferenceResolver* resolver = nullptr);

    // --- Field path ---------------------------------------------------------
    /// Enters a member of an object.
    void Push(std::string_view member);
    /// Enters an element of an array.
    void Push(std::size_t index);
    /// Leaves the last entered member or element.
    void Pop();
    /// The current path as text ("objects[3].components[0].speed").
    std::string Path() const;

    // --- Errors -----------------------------------------------------------------
    /// Throws a DataError at the current path.
    [[noreturn]] void Fail(const std::string& message) const;
    /// Throws "expected <what>, got <kind of value>" at the current path.
    [[noreturn]] void Expected(std::string_view what, const Json& got) const;

    /// The file being read.
    const std::string& File() const { return _file; }
    /// The reference resolver; Fail()s when the document may not hold references.
    ReferenceResolver& Resolver() const;

private:
    // Member names point into the document or are literals, both of which
    // outlive the load; the path is only turned into text for an error.
    struct Segment {
        std::string_view Member;
        std::size_t Index;
        bool IsIndex;
    };
    std::string _file;
    ReferenceResolver* _resolver;
    std::vector<Segment> _segments;
};

/// Enters a path segment for the life of the scope.
class PathScope {
public:
    template <class Segment>
    PathScope(ReadContext& context, Segment segment) : _context(context)
    {
        _context.Push(segment);
    }
    ~PathScope() { _context.Pop(); }
    PathScope(const PathScope&) = delete;
    PathScope& operator=(const PathScope&) = delete;

private:
    ReadContext& _context;
};

/// A short description of a JSON value's kind for messages ("a string", "null"...).
std::string DescribeJson(const Json& value);

/// Parses a whole document; malformed text throws DataError naming the line
/// and column, a number too large for a double names its field.
JsonDocument ParseJson(const std::string& file, std::string text);

} // namespace Engine::Core
