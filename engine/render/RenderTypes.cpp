/*
 * Teaches the type registry the names scene files use for render enums, records and components,
 * and builds meshes, materials and render targets while a file is being read. For those three, a
 * PropertyTraits specialisation first reads a plain description through its registered record,
 * then makes the object and hands it over in a small Source struct, which a component's setter
 * moves into place. A description that cannot be built becomes a read error at that point.
 * Textures are shared through two caches of weak pointers, so they live only as long as something
 * uses them.
 */
#include "engine/render/RenderTypes.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTextureDisplay.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/demo/BenchFrameBuilder.h"
#include "engine/render/demo/DemoMover.h"
#include "engine/geometry/MeshDesc.h"
#include "engine/render/texture/TextureDesc.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine::Render {

namespace {

// Scene-file values that build something when read, so that a bad parameter
// fails with the file and the field rather than later in Awake.
struct MeshSource {
    // Filled by the traits' Read below and moved into the renderer by the "mesh" setter.
    std::shared_ptr<Mesh> Built;
};

// The plain values of a material, read before anything is built. The defaults give an opaque,
// smooth-shaded, lit material in white with no texture file. If both Texture and Generated are
// given, Texture wins.
struct MaterialDesc {
    Math::Vec4 Colour{1.0f};
    std::string Texture; ///< Resource path of a PNG, "" for none.
    TextureDesc Generated;
    Math::Vec2 TextureScale{1.0f};
    Math::Vec2 TextureOffset{0.0f};
    Shading ShadingMode = Shading::Smooth;
    BlendMode Blend = BlendMode::Opaque;
    bool Unlit = false;
};

struct MaterialSource {
    // A new material for each read: two renderers with equal descriptions get separate materials,
    // though their textures may be the same object.
    std::shared_ptr<Material> Built;
};

struct TargetSource {
    // Building this needs no GL, since RenderTexture creates its framebuffer later, so a scene
    // with targets can be read headless.
    std::shared_ptr<RenderTexture> Built;
};

// PNGs are decoded once per path and shared by every material that names them.
std::shared_ptr<TextureSource> LoadTexture(const std::string& path, Core::ReadContext& context)
{
    // Weak pointers, so the cache does not keep a texture alive. Once the last material lets go,
    // the entry stays but is empty, and the next material naming that path decodes the file again.
    static std::map<std::string, std::weak_ptr<Texture2D>> loaded;
    // The lookup also inserts an empty entry for a new path. That is harmless: locking it gives
    // null, so a path that failed before is simply tried again.
    if (auto found = loaded[path].lock())
        return found;
    // The path is checked before FileOf turns it into a file name, so a refused path never reaches
    // the loader. This function counts on Fail not returning: neither here nor in the catch below
    // is there a return after it.
    if (const auto refused = Core::Resources::CheckPath(path))
        context.Fail(*refused);
    const std::string file = Core::Resources::FileOf(path, ".png");
    try {
        auto texture = Texture2D::Load(file);
        loaded[path] = texture;
        return texture;
    } catch (const std::exception& error) {
        // Whatever standard exception the load throws is turned into a read error, so the message
        // comes with its place in the scene file.
        context.Fail(error.what());
    }
}

// Generated textures are made once per description and shared while in use:
// a course's snow strips all name the same snow, which then costs one
// generation and merges into fewer batches.
std::shared_ptr<TextureSource> GeneratedTexture(const TextureDesc& desc)
{
    // The whole description is the key, so TextureDesc needs an ordering that covers every field
    // that changes the picture. A field left out of it would let two different descriptions share
    // whichever texture was made first.
    static std::map<TextureDesc, std::weak_ptr<Texture2D>> generated;
    if (auto found = generated[desc].lock())
        return found;
    // If BuildTexture throws, the entry is still empty, so the next request generates again. The
    // caller, MaterialSource's Read, turns std::invalid_argument into a read error.
    auto texture = std::make_shared<Texture2D>("generated", BuildTexture(desc), Gl::TextureParams{}, HasSparkles(desc));
    generated[desc] = texture;
    return texture;
}

} // namespace
} // namespace Engine::Render

namespace Engine::Core {

// Reads a MeshDesc and builds its mesh in the same step. Expected() passes on the MeshDesc's text
// because that is what the file really holds.
template <>
struct PropertyTraits<Render::MeshSource> {
    static std::string Expected() { return PropertyTraits<Geometry::MeshDesc>::Expected(); }
    static void Read(const Json& json, Render::MeshSource& value, ReadContext& context)
    {
        Geometry::MeshDesc desc;
        PropertyTraits<Geometry::MeshDesc>::Read(json, desc, context);
        try {
            // The mesh is named after its shape as the file writes it, or "Box" when the key is
            // missing. The description has already been read by now, so a wrong "shape" value is
            // reported there first.
            value.Built = Render::Mesh::Make(json.value("shape", "Box"), Geometry::BuildMesh(desc));
            // Only some descriptions have a far version; for the others the result is empty and
            // the mesh keeps its full data at every distance. It is built inside the try, so a
            // failure here is reported like one of the main mesh.
            if (std::optional<Geometry::MeshData> far = Geometry::BuildFarMesh(desc))
                value.Built->SetFarData(std::move(*far));
        } catch (const std::invalid_argument& error) {
            context.Fail(error.what());
        }
    }
};

// Reads a MaterialDesc, copies its values into a new material and then finds or makes its texture.
// The result is handed over last, so a failed texture leaves the value without a half-made
// material.
template <>
struct PropertyTraits<Render::MaterialSource> {
    static std::string Expected() { return PropertyTraits<Render::MaterialDesc>::Expected(); }
    static void Read(const Json& json, Render::MaterialSource& value, ReadContext& context)
    {
        Render::MaterialDesc desc;
        PropertyTraits<Render::MaterialDesc>::Read(json, desc, context);
        // The texture's path doubles as the material's name. One with a generated texture, or
        // none, is called just "Material".
        auto material = std::make_shared<Render::Material>(desc.Texture.empty() ? "Material" : desc.Texture);
        material->SetColour(desc.Colour);
        material->SetTextureScale(desc.TextureScale);
        material->SetTextureOffset(desc.TextureOffset);
        material->SetShading(desc.ShadingMode);
        material->SetBlend(desc.Blend);
        material->SetUnlit(desc.Unlit);
        // At most one texture is set: a file first, otherwise a generated one unless its pattern
        // is None. With neither, the material gets no main texture.
        if (!desc.Texture.empty()) {
            // The record has already been read, so the field's name is put back on the context's
            // path for as long as this block lasts. An error from LoadTexture then points at
            // "texture" and not just at the material.
            PathScope scope(context, "texture");
            material->SetMainTexture(Render::LoadTexture(desc.Texture, context));
        } else if (desc.Generated.Pattern != Render::TexturePattern::None) {
            PathScope scope(context, "generated");
            // The try sits inside the scope so that Fail is called while "generated" is still on
            // the path.
            try {
                material->SetMainTexture(Render::GeneratedTexture(desc.Generated));
            } catch (const std::invalid_argument& error) {
                context.Fail(error.what());
            }
        }
        value.Built = std::move(material);
    }
};

// Reads the size and makes a target from it. Each read makes its own, so two cameras with equal
// sizes do not draw into one texture.
template <>
struct PropertyTraits<Render::TargetSource> {
    static std::string Expected() { return PropertyTraits<Render::RenderTextureDesc>::Expected(); }
    static void Read(const Json& json, Render::TargetSource& value, ReadContext& context)
    {
        Render::RenderTextureDesc desc;
        PropertyTraits<Render::RenderTextureDesc>::Read(json, desc, context);
        // The size limits live in RenderTexture's constructor: a width of 5000 throws there and
        // becomes a read error here.
        try {
            value.Built = std::make_shared<Render::RenderTexture>(desc);
        } catch (const std::invalid_argument& error) {
            context.Fail(error.what());
        }
    }
};

} // namespace Engine::Core

namespace Engine::Render {

// Enums come first, then records, then components, so each type is registered before the ones
// whose fields use it. The strings are what scene files contain: a C++ member can be renamed
// freely, but changing its string breaks the files that use it.
void RegisterRenderTypes(Core::TypeRegistry& types)
{
    using Core::GameObject;
    using Core::Handle;

    // A new shape needs its name here before a scene file can ask for it. The same name also
    // becomes the built mesh's name.
    types.Enum<Geometry::MeshShape>("Geometry::MeshShape", {{"Box", Geometry::MeshShape::Box},
                                                            {"Sphere", Geometry::MeshShape::Sphere},
                                                            {"Capsule", Geometry::MeshShape::Capsule},
                                                            {"Cylinder", Geometry::MeshShape::Cylinder},
                                                            {"Cone", Geometry::MeshShape::Cone},
                                                            {"Torus", Geometry::MeshShape::Torus},
                                                            {"Plane", Geometry::MeshShape::Plane},
                                                            {"TerrainStrip", Geometry::MeshShape::TerrainStrip},
                                                            {"Tube", Geometry::MeshShape::Tube},
                                                            {"Kicker", Geometry::MeshShape::Kicker},
                                                            {"Halfpipe", Geometry::MeshShape::Halfpipe},
                                                            {"Tree", Geometry::MeshShape::Tree},
                                                            {"Rock", Geometry::MeshShape::Rock},
                                                            {"BlockGrid", Geometry::MeshShape::BlockGrid}});
    // None is a real choice and not an error: MaterialSource takes it to mean that no texture is
    // generated.
    types.Enum<TexturePattern>("TexturePattern", {{"None", TexturePattern::None},
                                                  {"Stripes", TexturePattern::Stripes},
                                                  {"Dots", TexturePattern::Dots},
                                                  {"Gradient", TexturePattern::Gradient},
                                                  {"Noise", TexturePattern::Noise},
                                                  {"Snow", TexturePattern::Snow}});
    types.Enum<Shading>("Shading", {{"Smooth", Shading::Smooth}, {"Flat", Shading::Flat}});
    types.Enum<BlendMode>(
        "BlendMode",
        {{"Opaque", BlendMode::Opaque}, {"Transparent", BlendMode::Transparent}, {"Additive", BlendMode::Additive}});
    types.Enum<CameraRig::OffsetSpace>(
        "OffsetSpace", {{"World", CameraRig::OffsetSpace::World}, {"TargetYaw", CameraRig::OffsetSpace::TargetYaw}});
    // The registered name differs from the C++ one here and for SimulationSpace below, so search
    // for both when changing either.
    types.Enum<TrailRenderer::Align>("TrailAlignment",
                                     {{"View", TrailRenderer::Align::View}, {"Flat", TrailRenderer::Align::Flat}});
    types.Enum<ParticleSystem::Space>(
        "SimulationSpace", {{"World", ParticleSystem::Space::World}, {"Local", ParticleSystem::Space::Local}});

    types.Record<Geometry::PathMeshes::StripPoint>("StripPoint")
        .Field("position", &Geometry::PathMeshes::StripPoint::Position)
        .Field("width", &Geometry::PathMeshes::StripPoint::Width)
        .Field("bank", &Geometry::PathMeshes::StripPoint::Bank);
    // One flat record serves every shape and does not check which fields the chosen shape uses. No
    // limits are set here either; values that BuildMesh refuses come back as a read error from
    // MeshSource.
    types.Record<Geometry::MeshDesc>("Geometry::MeshDesc")
        .Field("shape", &Geometry::MeshDesc::Shape)
        .Field("size", &Geometry::MeshDesc::Size)
        .Field("radius", &Geometry::MeshDesc::Radius)
        .Field("minorRadius", &Geometry::MeshDesc::MinorRadius)
        .Field("height", &Geometry::MeshDesc::Height)
        .Field("length", &Geometry::MeshDesc::Length)
        .Field("flatWidth", &Geometry::MeshDesc::FlatWidth)
        .Field("deckWidth", &Geometry::MeshDesc::DeckWidth)
        .Field("segments", &Geometry::MeshDesc::Segments)
        .Field("rings", &Geometry::MeshDesc::Rings)
        .Field("steps", &Geometry::MeshDesc::Steps)
        .Field("across", &Geometry::MeshDesc::Across)
        .Field("tiers", &Geometry::MeshDesc::Tiers)
        .Field("detail", &Geometry::MeshDesc::Detail)
        .Field("seed", &Geometry::MeshDesc::Seed)
        .Field("snow", &Geometry::MeshDesc::Snow)
        .Field("uvLength", &Geometry::MeshDesc::UvLength)
        .Field("caps", &Geometry::MeshDesc::Caps)
        .Field("path", &Geometry::MeshDesc::Path)
        .Field("rows", &Geometry::MeshDesc::Rows);
    // These fields are also the cache key of GeneratedTexture, so one added here must be added to
    // TextureDesc's ordering as well.
    types.Record<TextureDesc>("TextureDesc")
        .Field("pattern", &TextureDesc::Pattern)
        .Field("width", &TextureDesc::Width)
        .Field("height", &TextureDesc::Height)
        .Colour("first", &TextureDesc::First)
        .Colour("second", &TextureDesc::Second)
        .Field("period", &TextureDesc::Period)
        .Field("radius", &TextureDesc::Radius)
        .Field("angle", &TextureDesc::Angle)
        .Field("vertical", &TextureDesc::Vertical)
        .Field("staggered", &TextureDesc::Staggered)
        .Field("variation", &TextureDesc::Variation)
        .Field("cells", &TextureDesc::Cells)
        .Field("relief", &TextureDesc::Relief)
        .Field("sparkles", &TextureDesc::Sparkles)
        .Field("seed", &TextureDesc::Seed);
    // "generated" is a nested TextureDesc and is only read at this stage. Its picture is made
    // later, by MaterialSource, and not at all when "texture" names a file.
    types.Record<MaterialDesc>("MaterialDesc")
        .Colour("colour", &MaterialDesc::Colour)
        .Field("texture", &MaterialDesc::Texture)
        .Field("generated", &MaterialDesc::Generated)
        .Field("textureScale", &MaterialDesc::TextureScale)
        .Field("textureOffset", &MaterialDesc::TextureOffset)
        .Field("shading", &MaterialDesc::ShadingMode)
        .Field("blend", &MaterialDesc::Blend)
        .Field("unlit", &MaterialDesc::Unlit);
    // No range check here: the constructor of RenderTexture refuses sides outside 1..4096.
    types.Record<RenderTextureDesc>("RenderTextureDesc")
        .Field("width", &RenderTextureDesc::Width)
        .Field("height", &RenderTextureDesc::Height);

    // "targetTexture" needs a setter because the file gives a size while the camera holds a built
    // texture. RenderTextureDisplay looks for it in its Start and only once, so it has to be set
    // by then.
    types.Component<Camera>("Camera")
        .Field("fieldOfView", &Camera::FieldOfView)
        .Field("nearClip", &Camera::NearClip)
        .Field("farClip", &Camera::FarClip)
        .Field("depth", &Camera::Depth)
        .Field("clearWithSky", &Camera::ClearWithSky)
        .Colour("backgroundColour", &Camera::BackgroundColour)
        .Field("cullingMask", &Camera::CullingMask)
        .Setter<TargetSource>("targetTexture", [](Camera& camera, TargetSource target) {
            camera.TargetTexture = std::move(target.Built);
        });
    types.Component<CameraRig>("CameraRig")
        .Field("offset", &CameraRig::Offset)
        .Field("offsetIn", &CameraRig::OffsetIn)
        .Field("positionSharpness", &CameraRig::PositionSharpness)
        .Field("rotationSharpness", &CameraRig::RotationSharpness)
        .Setter<Handle<GameObject>>("followTarget",
                                    [](CameraRig& rig, Handle<GameObject> target) {
                                        // An empty handle has no transform to give, so the call is
                                        // skipped and the rig keeps the follow target it had.
                                        if (target)
                                            rig.SetFollowTarget(target->GetTransform());
                                    })
        .Setter<Handle<GameObject>>("lookTarget",
                                    [](CameraRig& rig, Handle<GameObject> target) {
                                        // Same rule as for the follow target: an empty handle
                                        // changes nothing.
                                        if (target)
                                            rig.SetLookTarget(target->GetTransform());
                                    })
        .Setter<Math::Vec3>("followPoint", [](CameraRig& rig, Math::Vec3 point) { rig.SetFollowPoint(point); })
        .Setter<Math::Vec3>("lookPoint", [](CameraRig& rig, Math::Vec3 point) { rig.SetLookPoint(point); });
    // RenderSystem uses only the light enabled first as the sun. "shadowDistance" is the reach
    // before the quality preset's ShadowDistanceScale multiplies it: 40 at a scale of 1 stays 40.
    types.Component<DirectionalLight>("DirectionalLight")
        .Field("colour", &DirectionalLight::Colour)
        .Field("intensity", &DirectionalLight::Intensity)
        .Field("castShadows", &DirectionalLight::CastShadows)
        .Field("shadowStrength", &DirectionalLight::ShadowStrength)
        .Field("shadowDistance", &DirectionalLight::ShadowDistance);
    // As with lights, only the atmosphere enabled first is used. "fogEnd" matters beyond the fog's
    // look: with a SmallPropDistance of 0, small props are drawn as far as that.
    types.Component<Atmosphere>("Atmosphere")
        .Field("skyZenith", &Atmosphere::SkyZenith)
        .Field("skyHorizon", &Atmosphere::SkyHorizon)
        .Field("groundColour", &Atmosphere::GroundColour)
        .Field("ambientSky", &Atmosphere::AmbientSky)
        .Field("ambientGround", &Atmosphere::AmbientGround)
        .Field("fog", &Atmosphere::Fog)
        .Field("fogStart", &Atmosphere::FogStart)
        .Field("fogEnd", &Atmosphere::FogEnd)
        .Field("clouds", &Atmosphere::Clouds)
        .Field("ranges", &Atmosphere::Ranges)
        .Field("rangeHeight", &Atmosphere::RangeHeight)
        .Field("skySeed", &Atmosphere::SkySeed);
    // "isStatic" may come before or after "mesh", because RenderSystem decides on merging anew
    // each frame. Mesh and material arrive already built, so their setters only pass them on.
    types.Component<MeshRenderer>("MeshRenderer")
        .Field("isStatic", &MeshRenderer::IsStatic)
        .Field("castShadows", &MeshRenderer::CastShadows)
        .Field("receiveShadows", &MeshRenderer::ReceiveShadows)
        .Setter<MeshSource>("mesh", [](MeshRenderer& r, MeshSource mesh) { r.SetMesh(std::move(mesh.Built)); })
        .Setter<MaterialSource>("material",
                                [](MeshRenderer& r, MaterialSource m) { r.SetSharedMaterial(std::move(m.Built)); });
    // The material goes straight into the public TrailMaterial member; if the file names none, the
    // setter is not what fills it.
    types.Component<TrailRenderer>("TrailRenderer")
        .Field("emitting", &TrailRenderer::Emitting)
        .Field("lifetime", &TrailRenderer::Lifetime)
        .Field("width", &TrailRenderer::Width)
        .Field("widthMultiplier", &TrailRenderer::WidthMultiplier)
        .Field("endWidthFraction", &TrailRenderer::EndWidthFraction)
        .Colour("startColour", &TrailRenderer::StartColour)
        .Colour("endColour", &TrailRenderer::EndColour)
        .Field("minVertexDistance", &TrailRenderer::MinVertexDistance)
        .Field("autoDestruct", &TrailRenderer::AutoDestruct)
        .Field("alignment", &TrailRenderer::Alignment)
        .Setter<MaterialSource>("material",
                                [](TrailRenderer& t, MaterialSource m) { t.TrailMaterial = std::move(m.Built); });
    // Three fields carry limits, checked as the file is read: a value of -1 is refused for
    // "maxParticles", "emissionRate" and "lifetime" alike. The other numbers have no check here,
    // so the particle system must cope with whatever the file says.
    types.Component<ParticleSystem>("ParticleSystem")
        .Field("playOnAwake", &ParticleSystem::PlayOnAwake)
        .Field("maxParticles", &ParticleSystem::MaxParticles,
               Core::Checks::CountBetween(0, ParticleSystem::c_maxParticles))
        .Field("emissionRate", &ParticleSystem::EmissionRate, Core::Checks::Between(0.0f, 100000.0f))
        .Field("lifetime", &ParticleSystem::Lifetime, Core::Checks::AtLeast(0.0f))
        .Field("startSpeed", &ParticleSystem::StartSpeed)
        .Field("speedVariation", &ParticleSystem::SpeedVariation)
        .Field("coneAngle", &ParticleSystem::ConeAngle)
        .Field("startSize", &ParticleSystem::StartSize)
        .Field("endSize", &ParticleSystem::EndSize)
        .Colour("startColour", &ParticleSystem::StartColour)
        .Colour("endColour", &ParticleSystem::EndColour)
        .Field("gravity", &ParticleSystem::Gravity)
        .Field("simulationSpace", &ParticleSystem::SimulationSpace)
        .Field("seed", &ParticleSystem::Seed)
        .Setter<MaterialSource>("material",
                                [](ParticleSystem& p, MaterialSource m) { p.ParticleMaterial = std::move(m.Built); });
    // Both flags are plain values; the turning itself happens when RenderSystem calls Face after
    // the updates.
    types.Component<Billboard>("Billboard")
        .Field("upright", &Billboard::Upright)
        .Field("screenAligned", &Billboard::ScreenAligned);
    // These three list their fields in their own Register functions, so a change to their
    // scene-file names belongs there. RenderTextureDisplay refers to a Camera, which is registered
    // by this point.
    RenderTextureDisplay::Register(types);
    DemoMover::Register(types);
    BenchFrameBuilder::Register(types);
}

} // namespace Engine::Render
