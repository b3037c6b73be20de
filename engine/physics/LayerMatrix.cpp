/*
 * Keeps a name and a row of collision bits for each layer, filled by code or from JSON text. Load
 * reads the file and hands the text to Parse, which fills the name table first because the ignored
 * pairs are looked up by name in it. SetCollides writes both rows of a pair, which keeps the
 * matrix symmetric and lets Collides read just one of them. An empty string in the name table
 * marks an unnamed layer, so Find and Parse both refuse empty names.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/core/data/DataError.h"
#include "engine/core/data/FileSystem.h"
#include "engine/data/JsonReader.h"

#include <stdexcept>

namespace Engine::Physics {

namespace {

// Guards the array accesses that take a layer number from a caller; a negative number cast to
// std::size_t would otherwise index far past the end. The range in the message is fixed text and
// has to follow c_layerCount.
void CheckLayer(int layer)
{
    if (layer < 0 || layer >= c_layerCount) {
        throw std::invalid_argument("physics layer " + std::to_string(layer) + " is outside 0..31");
    }
}

// Turns one end of an ignored pair into its layer number. The dereference at the end relies on
// Fail not returning.
int LayerOfPairEntry(const LayerMatrix& matrix, const Data::JsonNode& entry)
{
    if (!entry.Value().is_string()) {
        entry.Fail("expected a layer name");
    }
    const std::string name = entry.AsString();
    const std::optional<int> layer = matrix.Find(name);
    if (!layer) {
        entry.Fail("unknown layer \"" + name + "\"");
    }
    return *layer;
}

} // namespace

LayerMatrix::LayerMatrix()
{
    // A set bit means the two layers collide, so the matrix starts with nothing ignored.
    _rows.fill(c_allLayers);
    _names[0] = "Default";
}

LayerMatrix LayerMatrix::Load(const std::string& path)
{
    std::string error;
    const std::optional<std::string> text = Core::FileSystem::ReadText(path, &error);
    if (!text) {
        // ReadText's reason starts with the path, which the error names already.
        const std::string prefix = path + ": ";
        // With path "a.json", the reason "a.json: not found" is cut to "not found". A reason
        // without that prefix is replaced by the general text.
        throw Core::DataError(path, "",
                              error.starts_with(prefix) ? error.substr(prefix.size()) : "cannot read the file");
    }
    return Parse(*text, path);
}

LayerMatrix LayerMatrix::Parse(std::string_view text, const std::string& fileName)
{
    const Data::JsonFile file = Data::ParseJsonFile(std::string(text), fileName);
    const Data::JsonNode doc = Data::JsonNode::Root(file);
    if (!doc.Value().is_object()) {
        doc.Fail("expected an object with \"layers\" and \"ignoredPairs\"");
    }

    LayerMatrix matrix;
    // Removes the constructor's "Default", which would otherwise make the check for an already
    // named layer fail on layer 0. If the text does not name layer 0, it stays unnamed.
    matrix._names[0].clear();
    const std::optional<Data::JsonNode> layers = doc.Find("layers");
    if (!layers || !layers->Value().is_object()) {
        throw Core::DataError(fileName, "layers", "expected an object of layer names to numbers 0..31");
    }
    for (const auto& [name, entry] : layers->AsObject()) {
        if (name.empty()) {
            entry.Fail("a layer name cannot be empty");
        }
        const Data::JsonValue& value = entry.Value();
        if (!value.is_number_integer() || value.is_number_unsigned() || value.get<long long>() < 0 ||
            value.get<long long>() >= c_layerCount) {
            entry.Fail("expected a layer number 0..31");
        }
        const int layer = value.get<int>();
        // A name already in the slot means two entries gave the same number.
        if (!matrix._names[static_cast<std::size_t>(layer)].empty()) {
            entry.Fail("layer " + std::to_string(layer) + " is already named \"" +
                       matrix._names[static_cast<std::size_t>(layer)] + "\"");
        }
        matrix._names[static_cast<std::size_t>(layer)] = name;
    }

    const std::optional<Data::JsonNode> pairs = doc.Find("ignoredPairs");
    // The pair list is optional; without it every pair keeps colliding.
    if (!pairs) {
        return matrix;
    }
    if (!pairs->Value().is_array()) {
        pairs->Fail("expected an array of [layer, layer] pairs");
    }
    for (const Data::JsonNode& pair : pairs->AsArray()) {
        if (!pair.Value().is_array() || pair.Value().size() != 2) {
            pair.Fail("expected two layer names");
        }
        const std::vector<Data::JsonNode> ends = pair.AsArray();
        // The names come from the table just built, so a pair can use only layers declared in the
        // same text.
        matrix.SetCollides(LayerOfPairEntry(matrix, ends[0]), LayerOfPairEntry(matrix, ends[1]), false);
    }
    return matrix;
}

// Searches upwards, so if SetName gave two layers the same name, the lower number is returned.
std::optional<int> LayerMatrix::Find(std::string_view name) const
{
    if (name.empty()) {
        return std::nullopt;
    }
    for (int i = 0; i < c_layerCount; ++i) {
        if (_names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return std::nullopt;
}

int LayerMatrix::Index(std::string_view name) const
{
    const std::optional<int> layer = Find(name);
    if (!layer) {
        throw std::invalid_argument("unknown physics layer \"" + std::string(name) + "\"");
    }
    return *layer;
}

const std::string& LayerMatrix::Name(int layer) const
{
    CheckLayer(layer);
    return _names[static_cast<std::size_t>(layer)];
}

// Does not check whether another layer has the name already; an empty name makes the layer unnamed
// again.
void LayerMatrix::SetName(int layer, std::string name)
{
    CheckLayer(layer);
    _names[static_cast<std::size_t>(layer)] = std::move(name);
}

// An empty list gives 0, a mask with no layers, and a repeated name changes nothing.
LayerMask LayerMatrix::Mask(std::initializer_list<std::string_view> names) const
{
    LayerMask mask = 0;
    for (std::string_view name : names) {
        mask |= LayerBit(Index(name));
    }
    return mask;
}

bool LayerMatrix::Collides(int a, int b) const
{
    CheckLayer(a);
    CheckLayer(b);
    return (_rows[static_cast<std::size_t>(a)] & LayerBit(b)) != 0;
}

// SetCollides(3, 8, false) clears layer 8 in row 3 and layer 3 in row 8. When a equals b, both
// writes hit the same bit.
void LayerMatrix::SetCollides(int a, int b, bool collides)
{
    CheckLayer(a);
    CheckLayer(b);
    if (collides) {
        _rows[static_cast<std::size_t>(a)] |= LayerBit(b);
        _rows[static_cast<std::size_t>(b)] |= LayerBit(a);
    } else {
        _rows[static_cast<std::size_t>(a)] &= ~LayerBit(b);
        _rows[static_cast<std::size_t>(b)] &= ~LayerBit(a);
    }
}

LayerMask LayerMatrix::CollisionMask(int layer) const
{
    CheckLayer(layer);
    return _rows[static_cast<std::size_t>(layer)];
}

} // namespace Engine::Physics
