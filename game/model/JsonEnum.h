#pragma once
// Game::Model enumeration members in data files.
//
// Designers write enumeration values by member name ("Hat_3"), which reads
// better and survives renumbering in review; the number is accepted too,
// since that is the stored form elsewhere.
#include "game/model/JsonRead.h"
#include "game/tricks/EnumText.h"

#include <string>

namespace Game::Model {

/// A declared member of E by name or number; `what` names it in the error
/// ("expected {what} (a member name or its number)").
template <class E>
E ReadEnumMember(const JsonNode& node, const std::string& what)
{
    std::optional<E> value;
    if (node.Value().is_string()) {
        value = Tricks::EnumFromName<E>(node.AsString());
    } else if (node.Value().is_number_integer() && Tricks::IsDeclared(static_cast<E>(node.AsInt()))) {
        value = static_cast<E>(node.AsInt());
    }
    if (!value) {
        node.Fail("expected " + what + " (a member name or its number)");
    }
    return *value;
}

} // namespace Game::Model
