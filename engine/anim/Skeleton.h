#pragma once
// Engine::Anim::Skeleton — a bone hierarchy: names, parents and the rest
// (bind) placement of each bone relative to its parent.
//
// Bones are stored parents first (a parent's index is below its children's),
// so one forward pass turns local placements into model space. The mirror
// map pairs left and right bones by name ("WingL" <-> "WingR", "LeftFoot" <->
// "RightFoot"); a bone without a partner is its own mirror.
//
// Built by the glTF importer or by hand in tests; read-only afterwards and
// shared by every animator that plays on it. Any thread once built.
#include "engine/anim/Pose.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Anim {

class Skeleton {
public:
    /// Adds a bone; `parent` is -1 for a root, else an earlier bone. Throws
    /// std::invalid_argument for a later parent or a repeated name.
    int AddBone(std::string name, int parent, const BoneTransform& rest);

    std::size_t BoneCount() const { return _names.size(); }
    const std::string& Name(std::size_t bone) const { return _names[bone]; }
    int Parent(std::size_t bone) const { return _parents[bone]; }
    std::span<const int> Parents() const { return _parents; }
    /// The rest placement of every bone, relative to its parent.
    std::span<const BoneTransform> RestPose() const { return _rest; }
    /// The bone with this name, or -1.
    int Find(std::string_view name) const;

    /// The bone's left/right partner (itself when it has none).
    int MirrorOf(std::size_t bone) const { return _mirror[bone]; }

private:
    void PairMirror(std::size_t bone);

    std::vector<std::string> _names;
    std::vector<int> _parents;
    std::vector<BoneTransform> _rest;
    std::vector<int> _mirror;
};

/// The name of the left/right partner ("UpperWingL" -> "UpperWingR",
/// "Left_Foot" -> "Right_Foot"), or "" when the name has no side.
std::string MirrorName(std::string_view name);

} // namespace Engine::Anim
