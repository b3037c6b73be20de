/*
 * Builds the wearable items as small rigid models and the clothing prints as generated images.
 * Tables of specs give each item a name, a kind and two colours; a builder for hats, glasses or
 * packs switches on the kind and adds primitives to an Item, which bakes placement and colour into
 * the vertices of one mesh. Each part is placed in the frame of the bone named beside the finished
 * model, so geometry and bone name have to change together. The textures take a separate path: one
 * list of generator calls with fixed sizes and colours. No state is kept between calls.
 */
#include "tools/rider-content/OutfitBuilder.h"

#include "engine/geometry/Primitives.h"
#include "engine/render/texture/TextureGenerator.h"

#include <glm/gtc/matrix_transform.hpp>

namespace RiderContent {

using namespace Engine;
using Math::Mat4;
using Math::Vec3;
using Math::Vec4;
namespace P = Geometry::Primitives;

namespace {

// Unpacks 0xRRGGBB into floats from 0 to 1 with alpha fixed at 1. For example 0xFF7A1A gives
// 255/255 = 1.0, 122/255 = 0.478 and 26/255 = 0.102. Bits above the lowest 24 are masked away.
Vec4 Hex(unsigned rgb)
{
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1.0f};
}

// Composes translate * Y * X * Z * scale, so a vertex is scaled first, then turned about Z, X and
// Y, and moved last. The scale therefore acts along the part's own axes, before any turn. Angles
// are in degrees.
Mat4 Place(const Vec3& at, const Vec3& scale = Vec3(1.0f), const Vec3& euler = Vec3(0.0f))
{
    Mat4 m = glm::translate(Mat4(1.0f), at);
    m = glm::rotate(m, glm::radians(euler.y), Vec3(0, 1, 0));
    m = glm::rotate(m, glm::radians(euler.x), Vec3(1, 0, 0));
    m = glm::rotate(m, glm::radians(euler.z), Vec3(0, 0, 1));
    return glm::scale(m, scale);
}

/// A one-node model holding one rigid mesh.
class Item {
public:
    // The single node refers to mesh 0, which is created here still empty. The name is moved only
    // in the last statement because AddBone has to read it first.
    explicit Item(std::string name)
    {
        _model.Nodes.AddBone(name, -1, {});
        _model.NodeContent.push_back({0, -1});
        _model.Meshes.emplace_back().Name = std::move(name);
    }
    // Takes the part by value, so the transform works on this call's own copy. Colours are sized
    // from the positions, giving exactly one per vertex, before the part is merged into mesh 0.
    // Returning the item allows calls to be chained.
    Item& Add(Geometry::MeshData part, const Mat4& place, const Vec4& colour)
    {
        part.Transform(place);
        part.Colours.assign(part.Positions.size(), colour);
        _model.Meshes[0].Data.Append(part);
        return *this;
    }
    // Gives the model away, so it has to be the last call on an item: Add needs Meshes[0] to be
    // there.
    Anim::ModelData Take() { return std::move(_model); }
    // Drops the mesh and also resets the node's mesh index, which would otherwise still point at
    // the removed mesh 0.
    Anim::ModelData TakeEmpty()
    {
        _model.Meshes.clear();
        _model.NodeContent[0].Mesh = -1;
        return std::move(_model);
    }

private:
    Anim::ModelData _model;
};

/// The top half of a sphere (a cap), y >= cut of the unit sphere.
Geometry::MeshData Dome(float cut = 0.0f)
{
    Geometry::MeshData s = P::Sphere(1.0f, 18, 12);
    Geometry::MeshData out;
    // Maps each sphere vertex to its index in the dome, -1 while it has not been copied. Vertices
    // shared by several triangles are thus copied once and stay shared.
    std::vector<std::int64_t> remap(s.Positions.size(), -1);
    // Testing i + 2 against the size avoids a subtraction that would wrap on an empty index list,
    // and skips an incomplete last triangle.
    for (std::size_t i = 0; i + 2 < s.Indices.size(); i += 3) {
        // A triangle stays only if all three corners reach the cut. The 1e-4 tolerance keeps a
        // ring lying on the cut itself when rounding puts it slightly below.
        bool keep = true;
        for (int k = 0; k < 3; ++k)
            keep = keep && s.Positions[s.Indices[i + static_cast<std::size_t>(k)]].y >= cut - 1e-4f;
        // Triangles crossing the cut are dropped whole, not clipped, so the rim follows the
        // sphere's own rings. The underside stays open.
        if (!keep)
            continue;
        for (int k = 0; k < 3; ++k) {
            const std::uint32_t v = s.Indices[i + static_cast<std::size_t>(k)];
            if (remap[v] < 0)
                remap[v] = out.AddVertex(s.Positions[v], s.Normals[v], s.Uvs[v]);
            out.Indices.push_back(static_cast<std::uint32_t>(remap[v]));
        }
    }
    return out;
}

// Head frame: origin at the Head bone, the head a ball of about 0.17 round
// (0, 0, 0.01); the face looks along +Z.
constexpr float c_top = 0.1f;

// Beanie and Bobble give the same shape here; the pom-pom is a separate object added by the
// template builder. BuildHat has no default case, so a new kind without its own case yields an
// item whose mesh is empty.
enum class HatKind {
    Beanie,
    Hair,
    Bobble,
    EarFlaps,
    Cap,
    Top,
    Cone,
    Crown,
    Helmet,
    Band,
    Cowboy,
    Beret,
    Viking,
    Chef,
    Bucket,
    Antlers
};

// Name becomes the node name here and the item name in BuildOutfitModels. Main and Trim are
// 0xRRGGBB values for Hex.
struct HatSpec {
    const char* Name;
    HatKind Kind;
    unsigned Main;
    unsigned Trim;
};

// Adds the parts for one kind in the Head frame, then hands over the finished model. Parts may
// overlap freely, since they are appended to the mesh and not cut against each other.
Anim::ModelData BuildHat(const HatSpec& h)
{
    Item item(h.Name);
    const Vec4 main = Hex(h.Main);
    const Vec4 trim = Hex(h.Trim);
    // Centre of the domes that wrap the head, a little above the head's own centre. A dome scaled
    // by 0.2 in height tops out at 0.05 + 0.2 = 0.25, clear of the head's top at about 0.17.
    const Vec3 crown(0.0f, 0.05f, 0.01f);
    switch (h.Kind) {
    case HatKind::Beanie:
    case HatKind::Bobble:
    case HatKind::EarFlaps:
        // The cut of -0.1 carries the dome slightly below its widest ring. The -8 degree pitch
        // lifts the rim over the face (+Z) and lowers it at the back.
        item.Add(Dome(-0.1f), Place(crown, {0.19f, 0.2f, 0.19f}, {-8.0f, 0.0f, 0.0f}), main);
        item.Add(P::Torus(0.175f, 0.03f, 20, 8),
                 Place(crown + Vec3(0.0f, 0.0f, -0.005f), Vec3(1.0f), {-8.0f, 0.0f, 0.0f}), trim);
        if (h.Kind == HatKind::EarFlaps)
            for (const float s : {-1.0f, 1.0f})
                item.Add(P::Sphere(1.0f, 10, 8), Place(Vec3(s * 0.16f, -0.07f, 0.0f), {0.03f, 0.08f, 0.06f}), trim);
        break;
    case HatKind::Hair:
        // With i - 2 running from -2 to 2, the spikes span x from -0.06 to 0.06 and the outermost
        // sit 0.04 further back than the middle one. Colours alternate, starting and ending with
        // trim.
        for (int i = 0; i < 5; ++i)
            item.Add(P::Cone(0.035f, 0.17f, 8),
                     Place(Vec3((i - 2) * 0.03f, 0.2f, -0.02f - 0.02f * std::abs(i - 2)), Vec3(1.0f),
                           {-30.0f + i * 4.0f, 0.0f, (i - 2) * 18.0f}),
                     i % 2 ? main : trim);
        break;
    case HatKind::Cap:
        item.Add(Dome(0.0f), Place(crown + Vec3(0.0f, 0.06f, 0.0f), {0.18f, 0.13f, 0.18f}), main);
        // The brim is centred at z = 0.2 with a depth radius of 0.12 * 0.9 = 0.108, so its rear
        // edge tucks under the dome, which reaches z = 0.19. The pitch raises its front edge.
        item.Add(P::Cylinder(0.12f, 0.012f, 16),
                 Place(Vec3(0.0f, 0.07f, 0.2f), {1.0f, 1.0f, 0.9f}, {-8.0f, 0.0f, 0.0f}), trim);
        break;
    case HatKind::Top:
        item.Add(P::Cylinder(0.22f, 0.015f, 20), Place(Vec3(0.0f, c_top + 0.04f, 0.0f)), main);
        item.Add(P::Cylinder(0.12f, 0.22f, 18), Place(Vec3(0.0f, c_top + 0.15f, 0.0f)), main);
        // The band's radius of 0.123 against the body's 0.12 keeps it just outside, so the two
        // surfaces do not coincide and flicker.
        item.Add(P::Cylinder(0.123f, 0.04f, 18), Place(Vec3(0.0f, c_top + 0.07f, 0.0f)), trim);
        break;
    case HatKind::Cone:
        item.Add(P::Cone(0.14f, 0.32f, 16), Place(Vec3(0.0f, c_top + 0.17f, 0.0f), Vec3(1.0f), {-10.0f, 0.0f, 8.0f}),
                 main);
        item.Add(P::Sphere(0.035f, 10, 8), Place(Vec3(0.025f, c_top + 0.34f, -0.03f)), trim);
        break;
    case HatKind::Crown:
        item.Add(P::Cylinder(0.14f, 0.08f, 20), Place(Vec3(0.0f, c_top + 0.07f, 0.0f)), main);
        // Six points stand 60 degrees apart, the first at the front because sine drives x and
        // cosine drives z. For i = 1 the point is at x = 0.113, z = 0.065. The gems are centred at
        // 0.145, just outside the wall's 0.14, so they stand out from it.
        for (int i = 0; i < 6; ++i) {
            const float a = glm::radians(i * 60.0f);
            item.Add(P::Cone(0.03f, 0.08f, 6), Place(Vec3(std::sin(a) * 0.13f, c_top + 0.15f, std::cos(a) * 0.13f)),
                     main);
            item.Add(P::Sphere(0.018f, 8, 6), Place(Vec3(std::sin(a) * 0.145f, c_top + 0.07f, std::cos(a) * 0.145f)),
                     trim);
        }
        break;
    case HatKind::Helmet:
        item.Add(Dome(-0.15f), Place(crown, {0.2f, 0.2f, 0.2f}), main);
        item.Add(P::Box({0.03f, 0.03f, 0.3f}), Place(Vec3(0.0f, 0.21f, 0.0f)), trim);
        break;
    case HatKind::Band:
        item.Add(P::Torus(0.172f, 0.022f, 20, 8), Place(Vec3(0.0f, 0.06f, 0.01f), Vec3(1.0f), {-10.0f, 0.0f, 0.0f}),
                 main);
        item.Add(P::Sphere(1.0f, 10, 8), Place(Vec3(0.12f, 0.12f, 0.12f), {0.05f, 0.035f, 0.02f}), trim);
        break;
    case HatKind::Cowboy:
        item.Add(P::Cylinder(0.3f, 0.015f, 24), Place(Vec3(0.0f, c_top + 0.03f, 0.0f), {1.0f, 1.0f, 0.85f}), main);
        // The cut of -0.6 keeps much of the lower half, letting the crown run down to the brim:
        // its lowest possible rim is 0.18 - 0.6 * 0.12 = 0.108, while the brim lies at 0.13.
        item.Add(Dome(-0.6f), Place(Vec3(0.0f, c_top + 0.08f, 0.0f), {0.14f, 0.12f, 0.16f}), main);
        item.Add(P::Cylinder(0.125f, 0.03f, 18), Place(Vec3(0.0f, c_top + 0.05f, 0.0f)), trim);
        break;
    case HatKind::Beret:
        // A flattened ball shifted toward +X and rolled by -12 degrees, so it droops on that side.
        item.Add(P::Sphere(1.0f, 18, 10),
                 Place(Vec3(0.03f, c_top + 0.04f, 0.0f), {0.2f, 0.05f, 0.19f}, {0.0f, 0.0f, -12.0f}), main);
        item.Add(P::Cylinder(0.012f, 0.05f, 6), Place(Vec3(0.03f, c_top + 0.09f, 0.0f)), trim);
        break;
    case HatKind::Viking:
        item.Add(Dome(-0.1f), Place(crown, {0.19f, 0.19f, 0.19f}), main);
        // A roll of -s * 50 tips the upper end of each horn outward on its own side: a negative
        // turn about Z leans +Y toward +X.
        for (const float s : {-1.0f, 1.0f})
            item.Add(P::Cone(0.04f, 0.16f, 10),
                     Place(Vec3(s * 0.2f, 0.12f, 0.0f), Vec3(1.0f), {0.0f, 0.0f, -s * 50.0f}), trim);
        break;
    case HatKind::Chef:
        item.Add(P::Cylinder(0.13f, 0.1f, 18), Place(Vec3(0.0f, c_top + 0.06f, 0.0f)), main);
        item.Add(P::Sphere(1.0f, 16, 10), Place(Vec3(0.0f, c_top + 0.15f, 0.0f), {0.17f, 0.09f, 0.17f}), main);
        item.Add(P::Torus(0.132f, 0.012f, 18, 6), Place(Vec3(0.0f, c_top + 0.02f, 0.0f)), trim);
        break;
    case HatKind::Bucket:
        item.Add(P::Cone(0.24f, 0.06f, 20), Place(Vec3(0.0f, c_top + 0.02f, 0.0f)), trim);
        item.Add(P::Cylinder(0.15f, 0.12f, 18), Place(Vec3(0.0f, c_top + 0.08f, 0.0f)), main);
        break;
    case HatKind::Antlers:
        item.Add(P::Torus(0.17f, 0.015f, 20, 6), Place(Vec3(0.0f, 0.08f, 0.0f), Vec3(1.0f), {0.0f, 0.0f, 90.0f}), trim);
        // Each side gets a stem tipped 20 degrees outward and a shorter branch tipped 60 degrees.
        // The sign of s mirrors both position and roll.
        for (const float s : {-1.0f, 1.0f}) {
            item.Add(P::Cylinder(0.018f, 0.2f, 6),
                     Place(Vec3(s * 0.1f, 0.24f, 0.0f), Vec3(1.0f), {0.0f, 0.0f, -s * 20.0f}), main);
            item.Add(P::Cylinder(0.014f, 0.1f, 6),
                     Place(Vec3(s * 0.16f, 0.28f, 0.0f), Vec3(1.0f), {0.0f, 0.0f, -s * 60.0f}), main);
        }
        break;
    }
    return item.Take();
}

// Most kinds are drawn once per eye. Monocle draws on one side only, and Visor is a single piece
// added after the loop.
enum class GlassKind { Round, Goggles, Star, Heart, Square, Monocle, Visor };

// Both colours are 0xRRGGBB. A Visor is drawn with Lens alone.
struct GlassSpec {
    const char* Name;
    GlassKind Kind;
    unsigned Frame;
    unsigned Lens;
};

// Runs the switch once for each eye, mirrored by s, then adds whatever belongs to the pair as a
// whole.
Anim::ModelData BuildGlasses(const GlassSpec& g)
{
    Item item(g.Name);
    const Vec4 frame = Hex(g.Frame);
    Vec4 lens = Hex(g.Lens);
    const float z = 0.165f;
    const float y = 0.005f;
    for (const float s : {-1.0f, 1.0f}) {
        // Eye centres come out at x = -0.078 and 0.078, z = 0.185. The head ball reaches z = 0.18
        // at its foremost point, so the lenses sit in front of the face.
        const Vec3 at(s * 0.078f, y, z + 0.02f);
        switch (g.Kind) {
        case GlassKind::Round:
            item.Add(P::Torus(0.052f, 0.009f, 16, 6), Place(at, Vec3(1.0f), {90.0f, 0.0f, 0.0f}), frame);
            item.Add(P::Cylinder(0.048f, 0.006f, 16), Place(at, Vec3(1.0f), {90.0f, 0.0f, 0.0f}), lens);
            break;
        case GlassKind::Goggles:
            item.Add(P::Sphere(1.0f, 14, 8), Place(at, {0.065f, 0.05f, 0.03f}), lens);
            item.Add(P::Torus(0.06f, 0.012f, 16, 6), Place(at, {1.05f, 0.8f, 1.0f}, {90.0f, 0.0f, 0.0f}), frame);
            break;
        case GlassKind::Star:
            // Five cones share one centre and are turned in steps of 72 degrees. They are
            // flattened along Z before turning about Z, so the star stays flat toward the front.
            for (int k = 0; k < 5; ++k)
                item.Add(P::Cone(0.02f, 0.06f, 4), Place(at, {1.0f, 1.0f, 0.3f}, {0.0f, 0.0f, k * 72.0f}), frame);
            item.Add(P::Cylinder(0.035f, 0.008f, 10), Place(at, Vec3(1.0f), {90.0f, 0.0f, 0.0f}), lens);
            break;
        case GlassKind::Heart:
            item.Add(P::Sphere(1.0f, 10, 8), Place(at + Vec3(-0.018f, 0.012f, 0.0f), {0.03f, 0.03f, 0.012f}), lens);
            item.Add(P::Sphere(1.0f, 10, 8), Place(at + Vec3(0.018f, 0.012f, 0.0f), {0.03f, 0.03f, 0.012f}), lens);
            // Turned by 180 degrees about X so that the cone points down and forms the tip below
            // the two round lobes.
            item.Add(P::Cone(0.042f, 0.05f, 10),
                     Place(at + Vec3(0.0f, -0.018f, 0.0f), {1.0f, 1.0f, 0.3f}, {180.0f, 0.0f, 0.0f}), lens);
            break;
        case GlassKind::Square:
            item.Add(P::Box({0.1f, 0.075f, 0.012f}), Place(at), frame);
            // The lens is smaller than the frame but thicker and 0.002 further forward, so it
            // stands out of the frame instead of being hidden inside it.
            item.Add(P::Box({0.085f, 0.06f, 0.016f}), Place(at + Vec3(0.0f, 0.0f, 0.002f)), lens);
            break;
        case GlassKind::Monocle:
            // Only the +X eye gets the ring, the lens and the cord; the pass for the other eye
            // adds nothing.
            if (s > 0) {
                item.Add(P::Torus(0.05f, 0.008f, 16, 6), Place(at, Vec3(1.0f), {90.0f, 0.0f, 0.0f}), frame);
                item.Add(P::Cylinder(0.046f, 0.004f, 16), Place(at, Vec3(1.0f), {90.0f, 0.0f, 0.0f}), lens);
                item.Add(P::Cylinder(0.004f, 0.16f, 4),
                         Place(at + Vec3(0.03f, -0.1f, -0.01f), Vec3(1.0f), {0.0f, 0.0f, 12.0f}), frame);
            }
            break;
        case GlassKind::Visor:
            break;
        }
    }
    // The visor spans both eyes and is added once here; inside the loop it would be doubled. The
    // remaining kinds get a bridge between the lenses, except the monocle, which has nothing to
    // join.
    if (g.Kind == GlassKind::Visor)
        item.Add(P::Sphere(1.0f, 18, 8), Place(Vec3(0.0f, y, z), {0.17f, 0.055f, 0.05f}), lens);
    else if (g.Kind != GlassKind::Monocle)
        item.Add(P::Box({0.05f, 0.012f, 0.012f}), Place(Vec3(0.0f, y + 0.01f, z + 0.025f)), frame);
    return item.Take();
}

enum class PackKind { None, Round, Box, Wings, Rocket, Shell, Star, Barrel, Balloon };

// Main and Trim are 0xRRGGBB values; the None kind draws nothing and ignores them.
struct PackSpec {
    const char* Name;
    PackKind Kind;
    unsigned Main;
    unsigned Trim;
};

// Chest frame: the bag hangs behind, about 0.2 back and a little low.
Anim::ModelData BuildPack(const PackSpec& p)
{
    Item item(p.Name);
    const Vec4 main = Hex(p.Main);
    const Vec4 trim = Hex(p.Trim);
    const Vec3 back(0.0f, -0.05f, -0.22f);
    switch (p.Kind) {
    // The item is still returned under its name because the templates refer to a model for every
    // entry in the list.
    case PackKind::None:
        // Nothing to wear: the slot's model is a bare node.
        return item.TakeEmpty();
    case PackKind::Round:
        item.Add(P::Sphere(1.0f, 14, 10), Place(back, {0.13f, 0.15f, 0.08f}), main);
        // The pocket has to poke through the bag: it reaches z = -0.28 - 0.04 = -0.32, while the
        // bag ends at -0.22 - 0.08 = -0.30.
        item.Add(P::Sphere(1.0f, 10, 6), Place(back + Vec3(0.0f, -0.05f, -0.06f), {0.08f, 0.06f, 0.04f}), trim);
        break;
    case PackKind::Box:
        item.Add(P::Box({0.22f, 0.26f, 0.12f}), Place(back), main);
        item.Add(P::Box({0.16f, 0.08f, 0.03f}), Place(back + Vec3(0.0f, -0.05f, -0.07f)), trim);
        break;
    case PackKind::Wings:
        // The roll of s * 25 raises the outer end of each wing, and the inner ends meet at the
        // middle of the back.
        for (const float s : {-1.0f, 1.0f})
            item.Add(P::Sphere(1.0f, 12, 8),
                     Place(back + Vec3(s * 0.14f, 0.08f, 0.0f), {0.16f, 0.1f, 0.02f}, {0.0f, 0.0f, s * 25.0f}), main);
        item.Add(P::Sphere(0.05f, 10, 8), Place(back), trim);
        break;
    case PackKind::Rocket:
        // Offsets stack the parts end to end: half the tube (0.12) plus half the nose (0.04) gives
        // 0.16, and 0.12 plus half the nozzle (0.03) gives 0.15 below. The nozzle colour is fixed
        // and does not come from the spec.
        for (const float s : {-1.0f, 1.0f}) {
            item.Add(P::Cylinder(0.05f, 0.24f, 12), Place(back + Vec3(s * 0.06f, 0.0f, 0.0f)), main);
            item.Add(P::Cone(0.05f, 0.08f, 12), Place(back + Vec3(s * 0.06f, 0.16f, 0.0f)), trim);
            item.Add(P::Cone(0.04f, 0.06f, 10),
                     Place(back + Vec3(s * 0.06f, -0.15f, 0.0f), Vec3(1.0f), {180.0f, 0.0f, 0.0f}), Hex(0xFF7A1A));
        }
        break;
    case PackKind::Shell:
        // The -90 degree pitch turns the dome's top toward -Z, away from the back. As scaling
        // comes first, the 0.19 becomes depth and the 0.12 half the height: the shell runs from z
        // = -0.17 to -0.36.
        item.Add(Dome(0.0f), Place(back + Vec3(0.0f, 0.0f, 0.05f), {0.17f, 0.19f, 0.12f}, {-90.0f, 0.0f, 0.0f}), main);
        item.Add(P::Torus(0.12f, 0.015f, 16, 6),
                 Place(back + Vec3(0.0f, 0.0f, -0.04f), Vec3(1.0f), {90.0f, 0.0f, 0.0f}), trim);
        break;
    case PackKind::Star:
        for (int k = 0; k < 5; ++k)
            item.Add(P::Cone(0.05f, 0.14f, 4), Place(back, {1.0f, 1.0f, 0.5f}, {0.0f, 0.0f, k * 72.0f}), main);
        item.Add(P::Sphere(0.05f, 10, 8), Place(back + Vec3(0.0f, 0.0f, -0.02f)), trim);
        break;
    case PackKind::Barrel:
        // The 90 degree roll lays the barrel across the back along X; the hoops need the same roll
        // to go round it.
        item.Add(P::Cylinder(0.09f, 0.24f, 14), Place(back, Vec3(1.0f), {0.0f, 0.0f, 90.0f}), main);
        for (const float s : {-1.0f, 1.0f})
            item.Add(P::Torus(0.09f, 0.012f, 14, 6),
                     Place(back + Vec3(s * 0.08f, 0.0f, 0.0f), Vec3(1.0f), {0.0f, 0.0f, 90.0f}), trim);
        break;
    case PackKind::Balloon:
        // The string ends 0.3 above the pack's centre, inside the balloon, whose underside is at
        // 0.38 - 0.13 = 0.25, so no gap shows.
        item.Add(P::Cylinder(0.004f, 0.3f, 4), Place(back + Vec3(0.0f, 0.15f, 0.0f)), trim);
        item.Add(P::Sphere(1.0f, 14, 10), Place(back + Vec3(0.0f, 0.38f, 0.0f), {0.11f, 0.13f, 0.11f}), main);
        break;
    }
    return item.Take();
}

} // namespace

std::vector<OutfitModel> BuildOutfitModels()
{
    // Names have to be unique: they become file names, object ids and decorator fields. The trim
    // colours of HatBeanie, Hat_3 and Hat_17 are repeated as pom-pom colours in the template
    // builder, so change both together.
    const HatSpec hats[] = {
        {"HatBeanie", HatKind::Beanie, 0xE23B3B, 0xFFFFFF}, {"HatHair", HatKind::Hair, 0xFFC93C, 0xFF8A1E},
        {"Hat_3", HatKind::Bobble, 0x36B37E, 0xFFF3C4},     {"Hat_4", HatKind::EarFlaps, 0x8E5A2B, 0xF2E6D0},
        {"Hat_5", HatKind::Cap, 0x2D6CDF, 0xFFFFFF},        {"Hat_6", HatKind::Top, 0x222222, 0xC0392B},
        {"Hat_7", HatKind::Cone, 0xA05CE0, 0xFFE14D},       {"Hat_8", HatKind::Crown, 0xF5C518, 0xE0245E},
        {"Hat_9", HatKind::Helmet, 0xF0F0F0, 0xFF5A1F},     {"Hat_10", HatKind::Band, 0xFF4FA3, 0xFFFFFF},
        {"Hat_11", HatKind::Cowboy, 0xB5803C, 0x5A3A1A},    {"Hat_12", HatKind::Beret, 0x1F1F3A, 0x1F1F3A},
        {"Hat_13", HatKind::Viking, 0x9AA3AD, 0xF4EBD0},    {"Hat_14", HatKind::Chef, 0xFFFFFF, 0xDDDDDD},
        {"Hat_15", HatKind::Bucket, 0x7CB342, 0x558B2F},    {"Hat_16", HatKind::Antlers, 0x8D6E63, 0x4E342E},
        {"Hat_17", HatKind::Beanie, 0xFF9800, 0x3E2723},    {"Hat_18", HatKind::Cap, 0xE53935, 0x212121},
        {"Hat_19", HatKind::Top, 0x6A1B9A, 0xFFD54F},       {"Hat_20", HatKind::Helmet, 0x00ACC1, 0xFFFFFF},
        {"Hat_21", HatKind::Cone, 0xFFFFFF, 0xE53935},
    };
    const GlassSpec glasses[] = {
        {"GlassesRed", GlassKind::Round, 0xD32F2F, 0x6EC6FF},  {"GlassesGray", GlassKind::Square, 0x616161, 0x263238},
        {"Glasses_3", GlassKind::Goggles, 0xFF6F00, 0xFFD54F}, {"Glasses_4", GlassKind::Star, 0xFFEB3B, 0xFF4081},
        {"Glasses_5", GlassKind::Heart, 0xE91E63, 0xFF5C8A},   {"Glasses_6", GlassKind::Monocle, 0xC9A227, 0xCFEFFF},
        {"Glasses_7", GlassKind::Visor, 0x212121, 0x7C4DFF},
    };
    const PackSpec packs[] = {
        {"NoBackpack", PackKind::None, 0, 0},
        {"Backpack_1", PackKind::Round, 0xE53935, 0xFFCDD2},
        {"Backpack_2", PackKind::Box, 0x1E88E5, 0xBBDEFB},
        {"Backpack_3", PackKind::Wings, 0xFFFFFF, 0xFFD54F},
        {"Backpack_4", PackKind::Rocket, 0xB0BEC5, 0xE53935},
        {"Backpack_5", PackKind::Shell, 0x43A047, 0x1B5E20},
        {"Backpack_6", PackKind::Star, 0xFFC107, 0xFF6F00},
        {"Backpack_7", PackKind::Barrel, 0x8D6E63, 0x424242},
        {"Backpack_8", PackKind::Balloon, 0xFF4081, 0x9E9E9E},
        {"Backpack_9", PackKind::Box, 0x5E35B1, 0xFFEB3B},
        {"Backpack_10", PackKind::Round, 0x00897B, 0xFFFFFF},
        {"Backpack_11", PackKind::Wings, 0x212121, 0xE53935},
        {"Backpack_12", PackKind::Rocket, 0xFFD600, 0x212121},
        {"Backpack_13", PackKind::Shell, 0xFF7043, 0xFFE0B2},
        {"Backpack_14", PackKind::Balloon, 0x29B6F6, 0x9E9E9E},
        {"Backpack_15", PackKind::Barrel, 0xC62828, 0xFFD54F},
    };
    std::vector<OutfitModel> items;
    // The bone has to be the one whose frame the builder used: Head for hats and glasses, Chest
    // for packs.
    for (const HatSpec& h : hats)
        items.push_back({h.Name, "Head", BuildHat(h)});
    for (const GlassSpec& g : glasses)
        items.push_back({g.Name, "Head", BuildGlasses(g)});
    for (const PackSpec& p : packs)
        items.push_back({p.Name, "Chest", BuildPack(p)});
    return items;
}

std::vector<OutfitTexture> BuildOutfitTextures()
{
    using namespace Render::TextureGenerator;
    std::vector<OutfitTexture> out;
    // Each name becomes the PNG's file name, so a repeated name would overwrite the earlier print.
    auto add = [&](const char* name, Render::Image image) { out.push_back({name, std::move(image)}); };
    // Vests: uv u runs round the body, v from top to bottom.
    add("VestRed", Stripes(64, 64, Hex(0xE53935), Hex(0xC62828), 8.0f, 0.0f));
    add("VestYellow", Stripes(64, 64, Hex(0xFFD600), Hex(0xFFB300), 6.0f, 45.0f));
    add("VestGray", Noise(64, 64, Hex(0x9E9E9E), 0.12f, 8, 2));
    add("VestOrange", Dots(64, 64, Hex(0xFF7043), Hex(0xFFFFFF), 12.0f, 2.5f, true));
    add("VestWhite", Dots(64, 64, Hex(0xF5F5F5), Hex(0x90CAF9), 16.0f, 3.0f, true));
    add("VestArmor", Noise(64, 64, Hex(0x90A4AE), 0.18f, 6, 7));
    add("VestWater", Gradient(64, 64, Hex(0x4FC3F7), Hex(0x01579B)));
    add("VestWorker", Stripes(64, 64, Hex(0xFF6F00), Hex(0xFFEB3B), 8.0f, 0.0f));
    add("VestJeans", Noise(64, 64, Hex(0x3F51B5), 0.1f, 12, 4));
    add("VestBusiness", Stripes(64, 64, Hex(0x263238), Hex(0x37474F), 3.0f, 90.0f));
    add("VestLumberjack", Stripes(64, 64, Hex(0xB71C1C), Hex(0x111111), 8.0f, 90.0f));
    add("VestBusiness2", Stripes(64, 64, Hex(0x4E342E), Hex(0x6D4C41), 4.0f, 90.0f));
    add("VestCowboy", Dots(64, 64, Hex(0xA1887F), Hex(0x5D4037), 10.0f, 2.0f, true));
    add("VestBikers", Stripes(64, 64, Hex(0x212121), Hex(0xE53935), 16.0f, 30.0f));
    add("VestLeather", Noise(64, 64, Hex(0x6D4C41), 0.12f, 10, 11));
    // Boot prints are 32 x 32, a quarter of the pixels of the vest and board prints.
    add("BootsYellow", Gradient(32, 32, Hex(0xFFEB3B), Hex(0xF9A825)));
    add("BootsRed", Gradient(32, 32, Hex(0xEF5350), Hex(0xB71C1C)));
    add("BootsGray", Noise(32, 32, Hex(0x9E9E9E), 0.1f, 4, 5));
    add("BoardYellow", Stripes(64, 64, Hex(0xFFD600), Hex(0xFF6D00), 10.0f, 30.0f));
    add("BoardGreen", Stripes(64, 64, Hex(0x00C853), Hex(0x1B5E20), 12.0f, 0.0f));
    add("BoardGray", Noise(64, 64, Hex(0x78909C), 0.15f, 8, 9));
    add("BoardOrange", Dots(64, 64, Hex(0xFF6D00), Hex(0xFFFFFF), 14.0f, 3.5f, true));
    return out;
}

} // namespace RiderContent
