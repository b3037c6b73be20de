#pragma once
// Game::Services::Utils::JsonHelper — arrays as {"Items": [...]} documents.
//
// Elements go through nlohmann's to_json / from_json for their type, so a
// type opts in by defining those. Pure; any thread.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace Game::Services::Utils {

struct JsonHelper {
    /// The list of one JSON array wrapped under "Items".
    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    /// {"Items":[...]} compact, or indented by 4 with `prettyPrint`.
    template <class T>
    static std::string ToJsonArray(const std::vector<T>& array, bool prettyPrint = false)
    {
        nlohmann::json document;
        document["Items"] = array;
        return document.dump(prettyPrint ? 4 : -1);
    }
    /// The items of such a document; throws nlohmann's errors for other text.
    template <class T>
    static std::vector<T> FromJsonArray(std::string_view json)
    {
        return nlohmann::json::parse(json).at("Items").get<std::vector<T>>();
    }
};

} // namespace Game::Services::Utils
