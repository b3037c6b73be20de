#include "engine/physics/LayerMatrix.h"

#include "engine/core/data/DataError.h"
#include "engine/core/data/FileSystem.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace Engine::Physics {

namespace {

void CheckLayer(int layer)
{
    if (layer < 0 || layer >= c_layerCount) {
        throw std::invalid_argument("physics layer " + std::to_string(layer) + " is outside 0..31");
    }
}

int LayerOfPairEntry(const LayerMatrix& matrix, const nlohmann::json& entry, const std::string& file,
                     const std::string& path)
{
    if (!entry.is_string()) {
        throw Core::DataError(file, path, "expected a layer name");
    }
    const std::optional<int> layer = matrix.Find(entry.get<std::string>());
    if (!layer) {
        throw Core::DataError(file, path, "unknown layer \"" + entry.get<std::string>() + "\"");
    }
    return *layer;
}

} // namespace

LayerMatrix::LayerMatrix()
{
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
        throw Core::DataError(path, "",
                              error.starts_with(prefix) ? error.substr(prefix.size()) : "cannot read the file");
    }
    return Parse(*text, path);
}

LayerMatrix LayerMatrix::Parse(std::string_view text, const std::string& fileName)
{
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw Core::DataError(fileName, "", std::string("not valid JSON: ") + e.what());
    }
    if (!doc.is_object()) {
        throw Core::DataError(fileName, "", "expected an object with \"layers\" and \"ignoredPairs\"");
    }

    LayerMatrix matrix;
    matrix._names[0].clear();
    const auto layers = doc.find("layers");
    if (layers == doc.end() || !layers->is_object()) {
        throw Core::DataError(fileName, "layers", "expected an object of layer names to numbers 0..31");
    }
    for (auto it = layers->begin(); it != layers->end(); ++it) {
        const std::string path = "layers." + it.key();
        if (it.key().empty()) {
            throw Core::DataError(fileName, path, "a layer name cannot be empty");
        }
        if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() >= c_layerCount) {
            throw Core::DataError(fileName, path, "expected a layer number 0..31");
        }
        const int layer = it->get<int>();
        if (!matrix._names[static_cast<std::size_t>(layer)].empty()) {
            throw Core::DataError(fileName, path,
                                  "layer " + std::to_string(layer) + " is already named \"" +
                                      matrix._names[static_cast<std::size_t>(layer)] + "\"");
        }
        matrix._names[static_cast<std::size_t>(layer)] = it.key();
    }

    const auto pairs = doc.find("ignoredPairs");
    if (pairs == doc.end()) {
        return matrix;
    }
    if (!pairs->is_array()) {
        throw Core::DataError(fileName, "ignoredPairs", "expected an array of [layer, layer] pairs");
    }
    for (std::size_t i = 0; i < pairs->size(); ++i) {
        const nlohmann::json& pair = (*pairs)[i];
        const std::string path = "ignoredPairs[" + std::to_string(i) + "]";
        if (!pair.is_array() || pair.size() != 2) {
            throw Core::DataError(fileName, path, "expected two layer names");
        }
        const int a = LayerOfPairEntry(matrix, pair[0], fileName, path + "[0]");
        const int b = LayerOfPairEntry(matrix, pair[1], fileName, path + "[1]");
        matrix.SetCollides(a, b, false);
    }
    return matrix;
}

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

void LayerMatrix::SetName(int layer, std::string name)
{
    CheckLayer(layer);
    _names[static_cast<std::size_t>(layer)] = std::move(name);
}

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
