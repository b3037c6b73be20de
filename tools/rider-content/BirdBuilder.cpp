/*
 * Builds the bird rider's model in code from a bone table and simple solids. Builder first turns
 * the table into nodes, model-space bone positions and one skin; BuildBird then places solids
 * around those positions and gives a function that weighs each vertex between bones. Body, vest
 * and boots are skinned meshes in model space, while the board has no weights and hangs on its own
 * node. Left is negative X, up is positive Y and the face looks along positive Z.
 */
#include "tools/rider-content/BirdBuilder.h"

#include "engine/geometry/Primitives.h"

#include <glm/gtc/matrix_transform.hpp>

#include <functional>

namespace RiderContent {

using namespace Engine;
using Math::Mat4;
using Math::Vec3;
using Math::Vec4;
namespace P = Geometry::Primitives;

// The table is built on the first call and shared afterwards. A parent must stand before its
// children, because Builder looks it up among the bones already added. Offsets are relative to the
// parent: the head's height is 0.45 + 0.17 + 0.16 + 0.20 = 0.98.
const std::vector<BirdBone>& BirdBones()
{
    static const std::vector<BirdBone> bones = {
        {"Root", nullptr, {0.0f, 0.0f, 0.0f}},
        {"Board", "Root", {0.0f, 0.035f, 0.0f}},
        {"Pelvis", "Root", {0.0f, 0.45f, 0.0f}},
        {"Belly", "Pelvis", {0.0f, 0.17f, 0.0f}},
        {"Chest", "Belly", {0.0f, 0.16f, 0.0f}},
        {"Head", "Chest", {0.0f, 0.20f, 0.02f}},
        {"UpperWingL", "Chest", {-0.14f, 0.02f, 0.0f}},
        {"LowerWingL", "UpperWingL", {-0.26f, 0.0f, 0.0f}},
        {"UpperWingR", "Chest", {0.14f, 0.02f, 0.0f}},
        {"LowerWingR", "UpperWingR", {0.26f, 0.0f, 0.0f}},
        {"Tail", "Pelvis", {0.0f, 0.02f, -0.17f}},
        {"ThighL", "Pelvis", {-0.09f, -0.08f, 0.0f}},
        {"ShinL", "ThighL", {0.0f, -0.20f, 0.0f}},
        {"FootL", "ShinL", {0.0f, -0.11f, 0.02f}},
        {"ThighR", "Pelvis", {0.09f, -0.08f, 0.0f}},
        {"ShinR", "ThighR", {0.0f, -0.20f, 0.0f}},
        {"FootR", "ShinR", {0.0f, -0.11f, 0.02f}},
        // Holders of the skinned meshes (a skinned mesh ignores its node's
        // placement); named so the decorator finds the printed parts.
        {"Body", "Root", {0.0f, 0.0f, 0.0f}},
        {"Vest", "Root", {0.0f, 0.0f, 0.0f}},
        {"BootLeft", "Root", {0.0f, 0.0f, 0.0f}},
        {"BootRight", "Root", {0.0f, 0.0f, 0.0f}},
    };
    return bones;
}

namespace {

/// Weights of one vertex: up to four (bone, weight) pairs.
struct Influence {
    // The default puts the full weight on the first slot, and unused slots weigh 0, so the weights
    // add up to 1.
    int Bones[4] = {0, 0, 0, 0};
    float Weights[4] = {1.0f, 0.0f, 0.0f, 0.0f};
};

Influence Rigid(int bone)
{
    Influence i;
    i.Bones[0] = bone;
    return i;
}

// Shares a vertex between two bones: 0.25 gives 0.75 to a and 0.25 to b. Clamping lets callers
// pass a plain linear ramp; beyond its ends the vertex follows one bone entirely.
Influence Mix(int a, int b, float towardsB)
{
    Influence i;
    towardsB = glm::clamp(towardsB, 0.0f, 1.0f);
    i.Bones[0] = a;
    i.Bones[1] = b;
    i.Weights[0] = 1.0f - towardsB;
    i.Weights[1] = towardsB;
    return i;
}

// Node, NodeContent entry, joint and `_at` entry of a bone all share one index, the bone's place
// in BirdBones(). Adding to one of them without the others breaks the lookups and the skin.
class Builder {
public:
    Builder()
    {
        for (const BirdBone& b : BirdBones()) {
            const int parent = b.Parent ? _model.Nodes.Find(b.Parent) : -1;
            Anim::BoneTransform rest;
            rest.Translation = b.Offset;
            _model.Nodes.AddBone(b.Name, parent, rest);
            // Summing offsets is enough because the rest pose sets only translations; a rotated
            // rest bone would need full matrices here and in the inverse binds.
            _at.push_back(b.Offset + (parent >= 0 ? _at[static_cast<std::size_t>(parent)] : Vec3(0.0f)));
            _model.NodeContent.push_back({});
        }
        Anim::ModelSkin skin;
        skin.Name = "BirdSkin";
        for (std::size_t i = 0; i < _at.size(); ++i) {
            // Joint i is node i, so an index from Bone() can go straight into a vertex's joint
            // list.
            skin.Joints.push_back(static_cast<int>(i));
            // Moves a model-space vertex into the bone's own space, which for an unrotated bone is
            // just minus its position.
            skin.InverseBind.push_back(glm::translate(Mat4(1.0f), -_at[i]));
        }
        _model.Skins.push_back(skin);
    }

    int Bone(const char* name) const { return _model.Nodes.Find(name); }
    // The name must be in the bone table, as the index is used unchecked.
    Vec3 At(const char* name) const { return _at[static_cast<std::size_t>(Bone(name))]; }

    /// Starts a mesh on a node; skinned meshes use the one skin.
    Anim::ModelMesh& Mesh(const char* name, const char* node, bool skinned)
    {
        // The returned reference points into the Meshes vector, and the next Mesh call may
        // reallocate it. Finish one mesh before starting another, as BuildBird does.
        Anim::ModelMesh& mesh = _model.Meshes.emplace_back();
        mesh.Name = name;
        Anim::ModelNode& content = _model.NodeContent[static_cast<std::size_t>(Bone(node))];
        content.Mesh = static_cast<int>(_model.Meshes.size() - 1);
        // -1 marks a mesh without a skin, which follows its node instead.
        content.Skin = skinned ? 0 : -1;
        return mesh;
    }

    /// Adds a solid placed in model space, coloured, weighted per vertex.
    static void Add(Anim::ModelMesh& mesh, Geometry::MeshData part, const Mat4& place, const Vec4& colour,
                    const std::function<Influence(const Vec3&)>& weigh)
    {
        // `part` is a copy, so the caller's solid is unchanged. Placing it first means the
        // weighing function sees model-space positions.
        part.Transform(place);
        part.Colours.assign(part.Positions.size(), colour);
        // Taken before Append, so only the new vertices are weighed and those of earlier parts are
        // not weighed twice.
        const std::uint32_t first = static_cast<std::uint32_t>(mesh.Data.Positions.size());
        mesh.Data.Append(part);
        // Joints and weights run parallel to the positions, so within one mesh either every part
        // has a weighing function or none has.
        if (!weigh)
            return;
        for (std::size_t v = first; v < mesh.Data.Positions.size(); ++v) {
            const Influence i = weigh(mesh.Data.Positions[v]);
            mesh.Skin.Joints.emplace_back(i.Bones[0], i.Bones[1], i.Bones[2], i.Bones[3]);
            mesh.Skin.Weights.emplace_back(i.Weights[0], i.Weights[1], i.Weights[2], i.Weights[3]);
        }
    }

    // Moves the model out, so the builder is not to be used afterwards.
    Anim::ModelData Take() { return std::move(_model); }

private:
    Anim::ModelData _model;
    std::vector<Vec3> _at;
};

// Angles are in degrees. A point is scaled first, then turned about Z, X and Y in that order, and
// moved last, so the scale acts along the solid's own axes.
Mat4 Place(const Vec3& at, const Vec3& scale = Vec3(1.0f), const Vec3& euler = Vec3(0.0f))
{
    Mat4 m = glm::translate(Mat4(1.0f), at);
    m = glm::rotate(m, glm::radians(euler.y), Vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(euler.x), Vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(euler.z), Vec3(0, 0, 1));
    return glm::scale(m, scale);
}

// Splits 0xRRGGBB into channels from 0 to 1 with full alpha: 0x2F8FE0 gives about 0.18, 0.56,
// 0.88.
Vec4 Hex(unsigned rgb)
{
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1.0f};
}

} // namespace

Anim::ModelData BuildBird()
{
    Builder b;
    const int pelvis = b.Bone("Pelvis");
    const int belly = b.Bone("Belly");
    const int chest = b.Bone("Chest");
    const int head = b.Bone("Head");
    const int tail = b.Bone("Tail");

    const Vec4 feathers = Hex(0x2F8FE0); // sky blue
    const Vec4 darkFeathers = Hex(0x1E5FB0);
    const Vec4 cream = Hex(0xFFF1D6);
    const Vec4 beak = Hex(0xFFA51E);
    const Vec4 legs = Hex(0xF08A24);
    const Vec4 white = Hex(0xFFFFFF);
    const Vec4 black = Hex(0x141414);
    const Vec4 blush = Hex(0xFF8FA0);

    // Body: one round egg bending over pelvis, belly and chest.
    auto torso = [&](const Vec3& p) {
        // Pelvis fades into belly from height 0.44 to 0.56, and belly into chest from 0.62 to
        // 0.76; between them the belly holds the full weight. At 0.50 pelvis and belly have half
        // each. Both formulas give pure belly at 0.56, so the skin has no step there.
        if (p.y < 0.56f)
            return Mix(pelvis, belly, (p.y - 0.44f) / 0.12f);
        return Mix(belly, chest, (p.y - 0.62f) / 0.14f);
    };
    Anim::ModelMesh& body = b.Mesh("Body", "Body", true);
    Builder::Add(body, P::Sphere(1.0f, 20, 14), Place({0.0f, 0.62f, 0.0f}, {0.23f, 0.27f, 0.21f}), feathers, torso);
    // Smaller than the body but moved 0.08 forward, so its front reaches 0.23 against the body's
    // 0.21 and the cream shows only on the belly side.
    Builder::Add(body, P::Sphere(1.0f, 16, 10), Place({0.0f, 0.58f, 0.08f}, {0.17f, 0.20f, 0.15f}), cream, torso);
    // Head: big and round, with the face forward (+Z).
    const Vec3 h = b.At("Head");
    auto onHead = [&](const Vec3&) { return Rigid(head); };
    Builder::Add(body, P::Sphere(1.0f, 20, 14), Place(h + Vec3(0.0f, 0.0f, 0.01f), Vec3(0.175f, 0.165f, 0.17f)),
                 feathers, onHead);
    // The quarter turn about X brings the cone's upright axis to point forward.
    Builder::Add(body, P::Cone(0.055f, 0.13f, 12),
                 Place(h + Vec3(0.0f, -0.05f, 0.165f), Vec3(1.0f, 1.0f, 0.8f), {90.0f, 0.0f, 0.0f}), beak, onHead);
    Builder::Add(body, P::Sphere(1.0f, 10, 6),
                 Place(h + Vec3(0.0f, 0.135f, -0.02f), {0.035f, 0.08f, 0.06f}, {-25.0f, 0.0f, 0.0f}), darkFeathers,
                 onHead);
    // Each eye layer reaches a little further forward than the one beneath, 0.185, 0.199 and 0.206
    // from the head bone, so pupil and glint are not buried in the white.
    for (const float side : {-1.0f, 1.0f}) {
        Builder::Add(body, P::Sphere(0.05f, 14, 10), Place(h + Vec3(side * 0.075f, 0.005f, 0.135f)), white, onHead);
        Builder::Add(body, P::Sphere(0.031f, 12, 8), Place(h + Vec3(side * 0.079f, 0.005f, 0.168f)), black, onHead);
        Builder::Add(body, P::Sphere(0.011f, 8, 6), Place(h + Vec3(side * 0.07f, 0.02f, 0.195f)), white, onHead);
        Builder::Add(body, P::Sphere(1.0f, 10, 6),
                     Place(h + Vec3(side * 0.115f, -0.06f, 0.11f), {0.035f, 0.022f, 0.02f}), blush, onHead);
    }
    // Wings: two flat feathered paddles each, the inner one bending at the shoulder.
    for (const char* s : {"L", "R"}) {
        const float side = s[0] == 'L' ? -1.0f : 1.0f;
        const int upper = b.Bone((std::string("UpperWing") + s).c_str());
        const int lower = b.Bone((std::string("LowerWing") + s).c_str());
        const Vec3 shoulder = b.At((std::string("UpperWing") + s).c_str());
        auto wing = [&, shoulder, side, upper, lower](const Vec3& p) {
            // Distance outwards from the shoulder, positive on both sides. The first 0.05 blends
            // chest into upper wing, and 0.22 to 0.28 blends upper into lower around the joint at
            // 0.26. On the left, x = -0.39 with the shoulder at -0.14 gives 0.25, an even split.
            const float out = (p.x - shoulder.x) * side;
            if (out < 0.05f)
                return Mix(chest, upper, out / 0.05f);
            return Mix(upper, lower, (out - 0.22f) / 0.06f);
        };
        Builder::Add(body, P::Sphere(1.0f, 14, 8),
                     Place(shoulder + Vec3(side * 0.14f, -0.01f, -0.01f), {0.15f, 0.045f, 0.1f}), darkFeathers, wing);
        Builder::Add(
            body, P::Sphere(1.0f, 14, 8),
            Place(shoulder + Vec3(side * 0.36f, -0.01f, -0.02f), {0.13f, 0.035f, 0.085f}, {0.0f, side * 10.0f, 0.0f}),
            darkFeathers, wing);
        Builder::Add(
            body, P::Sphere(1.0f, 10, 6),
            Place(shoulder + Vec3(side * 0.47f, -0.01f, -0.04f), {0.07f, 0.03f, 0.05f}, {0.0f, side * 25.0f, 0.0f}),
            feathers, wing);
        // Legs: thin orange sticks and round feet.
        const int thigh = b.Bone((std::string("Thigh") + s).c_str());
        const int shin = b.Bone((std::string("Shin") + s).c_str());
        const int foot = b.Bone((std::string("Foot") + s).c_str());
        const Vec3 hip = b.At((std::string("Thigh") + s).c_str());
        // Thigh, shin and foot each follow a single bone, so the leg hinges between solids and
        // nothing stretches.
        Builder::Add(body, P::Cylinder(0.032f, 0.2f, 8), Place(hip + Vec3(0.0f, -0.1f, 0.0f)), legs,
                     [thigh](const Vec3&) { return Rigid(thigh); });
        Builder::Add(body, P::Cylinder(0.026f, 0.14f, 8), Place(hip + Vec3(0.0f, -0.26f, 0.0f)), legs,
                     [shin](const Vec3&) { return Rigid(shin); });
        Builder::Add(body, P::Sphere(1.0f, 10, 6),
                     Place(b.At((std::string("Foot") + s).c_str()) + Vec3(0.0f, 0.0f, 0.04f), {0.05f, 0.025f, 0.08f}),
                     legs, [foot](const Vec3&) { return Rigid(foot); });
    }
    // Tail: a little fan of three feathers.
    const Vec3 t = b.At("Tail");
    // The yaw also sets the sideways shift: 28 degrees moves a feather by 0.056.
    for (const float yaw : {-28.0f, 0.0f, 28.0f})
        Builder::Add(body, P::Sphere(1.0f, 10, 6),
                     Place(t + Vec3(yaw * 0.002f, 0.03f, -0.06f), {0.05f, 0.02f, 0.12f}, {-25.0f, yaw, 0.0f}),
                     darkFeathers, [tail](const Vec3&) { return Rigid(tail); });

    // Vest: a band around the torso (the outfit's texture goes here).
    Anim::ModelMesh& vest = b.Mesh("Vest", "Vest", true);
    {
        Geometry::MeshData shell = P::Sphere(1.0f, 22, 16);
        Geometry::MeshData band;
        // Maps a shell vertex to its copy in the band, -1 meaning not copied yet, so triangles
        // sharing a vertex keep sharing it. The 64-bit type holds any index beside the -1.
        std::vector<std::int64_t> remap(shell.Positions.size(), -1);
        for (std::size_t i = 0; i + 2 < shell.Indices.size(); i += 3) {
            bool keep = true;
            for (int k = 0; k < 3; ++k) {
                const float y = shell.Positions[shell.Indices[i + static_cast<std::size_t>(k)]].y;
                // A triangle stays only if all three corners lie inside the limits. These are
                // heights on the unit sphere; the placement below turns them into about 0.48 and
                // 0.80 on the bird.
                keep = keep && y > -0.55f && y < 0.62f;
            }
            if (!keep)
                continue;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t v = shell.Indices[i + static_cast<std::size_t>(k)];
                if (remap[v] < 0)
                    remap[v] = band.AddVertex(shell.Positions[v], shell.Normals[v], shell.Uvs[v]);
                band.Indices.push_back(static_cast<std::uint32_t>(remap[v]));
            }
        }
        // Slightly wider than the body, 0.238 against 0.23, so it lies over the feathers, and the
        // same torso weights make both bend together.
        Builder::Add(vest, band, Place({0.0f, 0.63f, 0.0f}, {0.238f, 0.275f, 0.222f}), white, torso);
    }
    vest.BaseColour = Vec4(1.0f);

    // Boots round the feet (their texture is the boots' print).
    for (const char* s : {"L", "R"}) {
        const int foot = b.Bone((std::string("Foot") + s).c_str());
        Anim::ModelMesh& boot =
            b.Mesh(s[0] == 'L' ? "BootLeft" : "BootRight", s[0] == 'L' ? "BootLeft" : "BootRight", true);
        const Vec3 at = b.At((std::string("Foot") + s).c_str());
        // Larger than the foot on every axis and tied to the same bone, so the foot stays covered
        // as it moves.
        Builder::Add(boot, P::Sphere(1.0f, 14, 10), Place(at + Vec3(0.0f, 0.015f, 0.03f), {0.065f, 0.05f, 0.1f}), white,
                     [foot](const Vec3&) { return Rigid(foot); });
        Builder::Add(boot, P::Cylinder(0.045f, 0.08f, 12), Place(at + Vec3(0.0f, 0.06f, 0.0f)), white,
                     [foot](const Vec3&) { return Rigid(foot); });
    }

    // The board: a flat rounded plank along Z, drawn rigidly on its bone.
    Anim::ModelMesh& board = b.Mesh("Board", "Board", false);
    {
        Geometry::MeshData plank = P::Capsule(0.14f, 0.92f, 20, 6);
        // The capsule must be laid along Z before it is flattened; scaling Y first would shorten
        // the plank instead of thinning it.
        plank.Transform(glm::rotate(Mat4(1.0f), glm::radians(90.0f), Vec3(1, 0, 0)));
        plank.Transform(glm::scale(Mat4(1.0f), Vec3(1.0f, 0.14f, 1.0f)));
        plank.Colours.assign(plank.Positions.size(), white);
        // Set directly, without Add: the plank stays centred on its node's origin and has no
        // weights, so the Board bone alone places it.
        board.Data = plank;
    }
    return b.Take();
}

} // namespace RiderContent
