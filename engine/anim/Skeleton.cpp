/*
 * Stores a hierarchy as parallel arrays indexed by bone and works out left/right partners from the
 * names as bones are added. AddBone() checks its input, appends one entry to each array, then lets
 * PairMirror() link the new bone with a partner already present. Pairs therefore form whichever
 * side is added first.
 */
#include "engine/anim/Skeleton.h"

#include <stdexcept>

namespace Engine::Anim {

namespace {

bool EndsWith(std::string_view s, std::string_view end)
{
    // Strictly longer, so a name that is nothing but a side mark, such as "L", has no partner.
    return s.size() > end.size() && s.substr(s.size() - end.size()) == end;
}

bool StartsWith(std::string_view s, std::string_view start)
{
    return s.size() > start.size() && s.substr(0, start.size()) == start;
}

} // namespace

std::string MirrorName(std::string_view name)
{
    // Suffixes first: "UpperWingL" is the bird's own naming; prefixes cover
    // what modelling tools write ("LeftFoot", "Left_Foot").
    static constexpr std::pair<std::string_view, std::string_view> c_suffixes[] = {
        {"L", "R"},   {"R", "L"},   {"_L", "_R"},      {"_R", "_L"},
        {".L", ".R"}, {".R", ".L"}, {"Left", "Right"}, {"Right", "Left"},
    };
    static constexpr std::pair<std::string_view, std::string_view> c_prefixes[] = {
        {"Left", "Right"},
        {"Right", "Left"},
        {"L_", "R_"},
        {"R_", "L_"},
    };
    // Prefixes win over suffixes: "LeftFootL" becomes "RightFootL".
    for (const auto& [from, to] : c_prefixes)
        if (StartsWith(name, from))
            return std::string(to) + std::string(name.substr(from.size()));
    // "Wing_L" already matches the plain "L" entry, which gives the same "Wing_R" as "_L" would.
    for (const auto& [from, to] : c_suffixes)
        if (EndsWith(name, from))
            return std::string(name.substr(0, name.size() - from.size())) + std::string(to);
    return {};
}

int Skeleton::AddBone(std::string name, int parent, const BoneTransform& rest)
{
    const int index = static_cast<int>(_names.size());
    if (parent < -1 || parent >= index)
        throw std::invalid_argument("skeleton bone \"" + name + "\": parent " + std::to_string(parent) +
                                    " is not an earlier bone");
    // Both checks come before the first push, so a refused bone leaves the arrays unchanged.
    if (Find(name) >= 0)
        throw std::invalid_argument("skeleton bone \"" + name + "\" is listed twice");
    _names.push_back(std::move(name));
    _parents.push_back(parent);
    _rest.push_back(rest);
    // The bone is its own mirror until a partner turns up; PairMirror() needs the name and this
    // entry in place.
    _mirror.push_back(index);
    PairMirror(static_cast<std::size_t>(index));
    return index;
}

int Skeleton::Find(std::string_view name) const
{
    for (std::size_t i = 0; i < _names.size(); ++i)
        if (_names[i] == name)
            return static_cast<int>(i);
    return -1;
}

void Skeleton::PairMirror(std::size_t bone)
{
    const std::string partner = MirrorName(_names[bone]);
    if (partner.empty())
        return;
    const int other = Find(partner);
    if (other < 0)
        return;
    // Both directions are written, because the partner was added earlier and could not find this
    // bone then.
    _mirror[bone] = other;
    _mirror[static_cast<std::size_t>(other)] = static_cast<int>(bone);
}

} // namespace Engine::Anim
