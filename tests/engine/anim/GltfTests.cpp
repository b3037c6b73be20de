/*
 * Checks the glTF binary reader and writer against each other, against a shipped asset and against
 * damaged input. SmallModel builds one model in memory, and the round trip exports it, imports it
 * again and compares the result part by part, then samples its clip. Most of the refusal tests
 * spoil that same model before export, or its bytes after export. ErrorOf then turns the thrown
 * DataError into text, so that each test can look for the reason it expects.
 */
#include "engine/anim/offline/GltfImport.h"

#include "engine/core/data/DataError.h"
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Engine::Anim {
namespace {

using Math::Vec3;
using Math::Vec4;

/// Two bones, a skinned triangle strip over both, a rigid mesh on the second
/// bone and a clip with linear, step and scale keys.
ModelData SmallModel()
{
    ModelData m;
    // The second bone is both moved and turned, so a lost rotation or a swapped axis shows in its
    // rest pose and in its inverse bind matrix.
    BoneTransform upper;
    upper.Translation = Vec3(0.3f, 1.0f, -0.2f);
    upper.Rotation = Math::AngleAxis(20.0f, Vec3(0, 0, 1));
    m.Nodes.AddBone("Hip", -1, {});
    m.Nodes.AddBone("Knee", 0, upper);
    // One entry per node, holding a mesh index and a skin index. Node 0 draws mesh 0 with skin 0,
    // while node 1 draws mesh 1 with -1, which means no skin.
    m.NodeContent = {{0, 0}, {1, -1}};
    ModelMesh skinned;
    skinned.Name = "Leg";
    // The weight moves from the first joint to the second by a quarter per vertex: vertex 2 has
    // 0.5 and 0.5, vertex 3 has 0.25 and 0.75. Each pair sums to one, as the importer demands.
    for (int i = 0; i < 4; ++i) {
        skinned.Data.AddVertex(Vec3(0.1f * i, 0.5f * i, 0.2f), Vec3(0, 0, 1), Math::Vec2(0.25f * i, 0.5f),
                               Vec4(0.2f * i, 0.5f, 1.0f, 1.0f));
        // These numbers index the skin's joint list, not the nodes. The two agree here only
        // because the skin lists nodes 0 and 1 in that order.
        skinned.Skin.Joints.emplace_back(0, 1, 0, 0);
        skinned.Skin.Weights.emplace_back(1.0f - 0.25f * i, 0.25f * i, 0.0f, 0.0f);
    }
    skinned.Data.Indices = {0, 1, 2, 2, 1, 3};
    skinned.BaseColour = Vec4(0.9f, 0.8f, 0.7f, 1.0f);
    ModelMesh rigid;
    rigid.Name = "Kneecap";
    rigid.Data.AddVertex(Vec3(0, 0, 0), Vec3(0, 1, 0), Math::Vec2(0));
    rigid.Data.AddVertex(Vec3(1, 0, 0), Vec3(0, 1, 0), Math::Vec2(0));
    rigid.Data.AddVertex(Vec3(0, 0, 1), Vec3(0, 1, 0), Math::Vec2(0));
    rigid.Data.Indices = {0, 1, 2};
    m.Meshes = {skinned, rigid};
    ModelSkin skin;
    skin.Name = "LegSkin";
    skin.Joints = {0, 1};
    // The hip rests at the identity, so the knee's local matrix is also its model-space matrix and
    // can be inverted directly. Giving the hip a rest transform would mean multiplying it in here.
    skin.InverseBind = {Math::Mat4(1.0f), glm::inverse(upper.ToMatrix())};
    m.Skins = {skin};
    Clip clip;
    clip.Name = "Kick";
    BoneTrack knee;
    knee.Bone = 1;
    knee.Rotation.Times = {0.0f, 0.5f, 1.0f};
    knee.Rotation.Values = {Math::AngleAxis(0.0f, Vec3(1, 0, 0)), Math::AngleAxis(60.0f, Vec3(1, 0, 0)),
                            Math::AngleAxis(10.0f, Vec3(0, 1, 0))};
    // Only the translation is switched to step keys. Rotation and scale keep the default mode, so
    // one clip covers both kinds of interpolation.
    knee.Translation.Mode = Interpolation::Step;
    knee.Translation.Times = {0.0f, 0.25f};
    knee.Translation.Values = {Vec3(0.3f, 1.0f, -0.2f), Vec3(-0.5f, 1.1f, 0.4f)};
    knee.Scale.Times = {0.0f, 1.0f};
    knee.Scale.Values = {Vec3(1.0f), Vec3(1.2f, 0.9f, 1.0f)};
    clip.Tracks.push_back(knee);
    // The duration has to be taken after the track is added; the last key is at 1.0, and the round
    // trip expects that value.
    clip.UpdateDuration();
    m.Clips = {clip};
    return m;
}

// Measures the distance between the two points, so the tolerance covers the whole vector and not
// each axis. A failure prints only the first argument, so pass the value under test first.
void ExpectNear(const Vec3& a, const Vec3& b)
{
    EXPECT_NEAR(glm::length(a - b), 0.0f, 1e-5f) << a.x << "," << a.y << "," << a.z;
}

// Counts are asserted before anything is indexed, so a short result ends the test instead of being
// read past its end. Names, indices and key times must match exactly; computed floats get a small
// tolerance.
TEST(Gltf, AWrittenModelReadsBackWithTheSameJointsWeightsAndKeys)
{
    const ModelData source = SmallModel();
    const std::vector<std::uint8_t> glb = ExportGlb(source);
    const ModelData back = ImportGlb(glb, "memory.glb");

    ASSERT_EQ(back.Nodes.BoneCount(), 2u);
    EXPECT_EQ(back.Nodes.Name(1), "Knee");
    EXPECT_EQ(back.Nodes.Parent(1), 0);
    ExpectNear(back.Nodes.RestPose()[1].Translation, source.Nodes.RestPose()[1].Translation);
    EXPECT_TRUE(Math::ApproxEqual(back.Nodes.RestPose()[1].Rotation, source.Nodes.RestPose()[1].Rotation));

    ASSERT_EQ(back.Meshes.size(), 2u);
    const ModelMesh& leg = back.Meshes[0];
    EXPECT_EQ(leg.Name, "Leg");
    ASSERT_EQ(leg.Data.VertexCount(), 4u);
    EXPECT_EQ(leg.Data.Indices, source.Meshes[0].Data.Indices) << "winding survives the space change both ways";
    for (std::size_t v = 0; v < 4; ++v) {
        ExpectNear(leg.Data.Positions[v], source.Meshes[0].Data.Positions[v]);
        ExpectNear(leg.Data.Normals[v], source.Meshes[0].Data.Normals[v]);
        EXPECT_EQ(leg.Skin.Joints[v], source.Meshes[0].Skin.Joints[v]);
        EXPECT_NEAR(glm::length(leg.Skin.Weights[v] - source.Meshes[0].Skin.Weights[v]), 0.0f, 1e-6f);
        EXPECT_NEAR(glm::length(leg.Data.Colours[v] - source.Meshes[0].Data.Colours[v]), 0.0f, 1e-6f);
        EXPECT_NEAR(glm::length(leg.Data.Uvs[v] - source.Meshes[0].Data.Uvs[v]), 0.0f, 1e-6f);
    }
    EXPECT_NEAR(leg.BaseColour.g, 0.8f, 1e-6f);
    // A rigid mesh must come back with no skin data at all, not with joints and weights filled in.
    EXPECT_TRUE(back.Meshes[1].Skin.Empty());
    EXPECT_EQ(back.NodeContent[0].Skin, 0);
    EXPECT_EQ(back.NodeContent[1].Skin, -1);
    EXPECT_EQ(back.NodeContent[1].Mesh, 1);

    ASSERT_EQ(back.Skins.size(), 1u);
    EXPECT_EQ(back.Skins[0].Joints, (std::vector<int>{0, 1}));
    // Compares the matrix column by column, using joint 1 because the inverse bind of joint 0 is
    // just the identity.
    for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(glm::length(back.Skins[0].InverseBind[1][c] - source.Skins[0].InverseBind[1][c]), 0.0f, 1e-5f);

    ASSERT_EQ(back.Clips.size(), 1u);
    const Clip& kick = back.Clips[0];
    EXPECT_EQ(kick.Name, "Kick");
    EXPECT_FLOAT_EQ(kick.Duration, 1.0f);
    ASSERT_EQ(kick.Tracks.size(), 1u);
    const BoneTrack& track = kick.Tracks[0];
    EXPECT_EQ(track.Bone, 1);
    EXPECT_EQ(track.Rotation.Times, source.Clips[0].Tracks[0].Rotation.Times);
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_TRUE(Math::ApproxEqual(track.Rotation.Values[k], source.Clips[0].Tracks[0].Rotation.Values[k]));
    EXPECT_EQ(track.Translation.Mode, Interpolation::Step);
    ExpectNear(track.Translation.Values[1], Vec3(-0.5f, 1.1f, 0.4f));
    ExpectNear(track.Scale.Values[1], Vec3(1.2f, 0.9f, 1.0f));
}

// Samples the imported clip, not the source, so the key modes must survive the file as well. The
// job writes into the pose passed to it, which starts out as the rest pose.
TEST(Gltf, SampledKeysFollowTheirInterpolation)
{
    const ModelData back = ImportGlb(ExportGlb(SmallModel()), "memory.glb");
    std::vector<BoneTransform> pose(back.Nodes.RestPose().begin(), back.Nodes.RestPose().end());
    SamplingJob job{&back.Clips[0], 0.2f, pose};
    ASSERT_TRUE(job.Validate());
    job.Run();
    ExpectNear(pose[1].Translation, Vec3(0.3f, 1.0f, -0.2f)); // step: held until 0.25
    EXPECT_LT(Math::Angle(pose[1].Rotation, Math::AngleAxis(24.0f, Vec3(1, 0, 0))), 1.0f)
        << "linear: 0.4 of 60 degrees";
    // Scale runs from 0 to 1 s, so 0.2 s is a fifth of the way: 1 + 0.2 * 0.2 = 1.04 and 1 - 0.2 *
    // 0.1 = 0.98.
    ExpectNear(pose[1].Scale, Vec3(1.04f, 0.98f, 1.0f));
    SamplingJob{&back.Clips[0], 5.0f, pose}.Run();
    EXPECT_TRUE(Math::ApproxEqual(pose[1].Rotation, Math::AngleAxis(10.0f, Vec3(0, 1, 0)))) << "clamped to the end";
}

TEST(Gltf, TheShippedBirdHasTheSkeletonTheRideNeeds)
{
    std::ifstream file(GLACEMUT_ASSETS_DIR "/models/Bird.glb", std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const ModelData bird = ImportGlb(bytes, "assets/models/Bird.glb");
    // Find answers with a negative index for a name it does not know, so each missing bone is
    // reported by name and the loop goes on.
    for (const char* bone : {"Pelvis", "Belly", "Chest", "Head", "UpperWingL", "LowerWingL", "UpperWingR", "LowerWingR",
                             "ThighL", "ShinL", "ThighR", "ShinR", "Board", "Tail"})
        EXPECT_GE(bird.Nodes.Find(bone), 0) << bone;
    EXPECT_EQ(bird.Nodes.MirrorOf(static_cast<std::size_t>(bird.Nodes.Find("UpperWingL"))),
              bird.Nodes.Find("UpperWingR"));
    for (const char* clip : {"Idle", "Ride", "Brake", "Jump", "Grab_Indy", "Rail_Slide5050_Front_L", "SwitchRun"})
        EXPECT_NE(bird.FindClip(clip), nullptr) << clip;
    // Keeps the shipped model within 2 MiB, counted on the file as read.
    EXPECT_LE(bytes.size(), 2u * 1024u * 1024u);
}

// --- Broken files ---------------------------------------------------------------------

/// A .glb container around a JSON document and a binary chunk.
std::vector<std::uint8_t> Glb(std::string json, std::vector<std::uint8_t> bin = {})
{
    // Chunks must end on a four-byte boundary. Spaces are harmless after JSON, and zeros fill the
    // binary part. Padding comes first because the lengths written below include it.
    while (json.size() % 4 != 0)
        json += ' ';
    while (bin.size() % 4 != 0)
        bin.push_back(0);
    std::vector<std::uint8_t> out;
    // Writes the low byte first whatever the host's byte order, so 2 becomes 02 00 00 00.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // The file header takes 12 bytes and each chunk header 8. The binary chunk counts only if it
    // is written below, so both places must test for it in the same way.
    const std::uint32_t total = 12 + 8 + static_cast<std::uint32_t>(json.size()) +
                                (bin.empty() ? 0 : 8 + static_cast<std::uint32_t>(bin.size()));
    out.insert(out.end(), {'g', 'l', 'T', 'F'});
    u32(2);
    u32(total);
    // A chunk is its length, its type and then its data, and the JSON chunk has to come first.
    u32(static_cast<std::uint32_t>(json.size()));
    u32(0x4E4F534A);
    out.insert(out.end(), json.begin(), json.end());
    if (!bin.empty()) {
        u32(static_cast<std::uint32_t>(bin.size()));
        u32(0x004E4942);
        out.insert(out.end(), bin.begin(), bin.end());
    }
    return out;
}

// Returns the message of the DataError, after checking that it names the file passed in. If the
// import succeeds the text is "no error", so the caller's search fails with something readable.
// Exceptions of other types are not caught and fail the test by themselves.
std::string ErrorOf(const std::vector<std::uint8_t>& bytes)
{
    try {
        ImportGlb(bytes, "assets/models/Broken.glb", "/nonexistent");
    } catch (const Core::DataError& error) {
        EXPECT_EQ(error.File(), "assets/models/Broken.glb");
        return error.what();
    }
    return "no error";
}

// Two kinds of damage: bare JSON without the container around it, and a container cut in half,
// whose header promises more bytes than follow. For the second only the file name prefix is
// checked, not the reason.
TEST(Gltf, NotAGlbFileIsRefused)
{
    const std::string text = "{\"asset\":{\"version\":\"2.0\"}}";
    EXPECT_NE(ErrorOf({text.begin(), text.end()}).find("not a binary glTF file"), std::string::npos);
    std::vector<std::uint8_t> truncated = ExportGlb(SmallModel());
    truncated.resize(truncated.size() / 2);
    EXPECT_NE(ErrorOf(truncated).find("assets/models/Broken.glb: "), std::string::npos);
}

TEST(Gltf, ASkinWithoutJointsIsRefused)
{
    ModelData m = SmallModel();
    m.Skins[0].Joints.clear();
    // Emptied together with the joints so that the two lists still have equal lengths and the
    // missing joints are the only fault.
    m.Skins[0].InverseBind.clear();
    const std::string error = ErrorOf(ExportGlb(m));
    EXPECT_NE(error.find("skins[0].joints: a skin needs joints"), std::string::npos) << error;
}

TEST(Gltf, WeightsThatDoNotSumToOneAreRefused)
{
    ModelData m = SmallModel();
    // 0.5 + 0.2 gives 0.7. Changing vertex 2 rather than vertex 0 also proves that the message
    // carries the right index.
    m.Meshes[0].Skin.Weights[2] = Vec4(0.5f, 0.2f, 0.0f, 0.0f);
    const std::string error = ErrorOf(ExportGlb(m));
    EXPECT_NE(error.find("meshes[0].primitives[0].WEIGHTS_0: vertex 2: weights sum to 0.7"), std::string::npos)
        << error;
}

TEST(Gltf, AJointPastTheSkinIsRefused)
{
    ModelData m = SmallModel();
    // The skin has two joints, so 0 and 1 are the valid indices.
    m.Meshes[0].Skin.Joints[1] = glm::u16vec4(0, 7, 0, 0);
    EXPECT_NE(ErrorOf(ExportGlb(m)).find("names joint 7 of a skin with 2"), std::string::npos);
}

TEST(Gltf, AMissingTextureIsNamed)
{
    // One triangle whose material's base colour texture is a file that is not there.
    std::vector<std::uint8_t> bin(36 + 12);
    // Nine floats take 36 bytes and three indices take 12. The offsets and lengths in the JSON
    // below repeat these sizes, so change them together.
    const float positions[9] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::uint32_t indices[3] = {0, 1, 2};
    std::memcpy(bin.data(), positions, 36);
    std::memcpy(bin.data() + 36, indices, 12);
    const std::string json = R"({"asset":{"version":"2.0"},"buffers":[{"byteLength":48}],
        "bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":36},{"buffer":0,"byteOffset":36,"byteLength":12}],
        "accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3","min":[0,0,0],"max":[1,1,0]},
                     {"bufferView":1,"componentType":5125,"count":3,"type":"SCALAR"}],
        "images":[{"uri":"feathers.png"}],"textures":[{"source":0}],
        "materials":[{"pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],
        "meshes":[{"primitives":[{"attributes":{"POSITION":0},"indices":1,"material":0}]}],
        "nodes":[{"mesh":0}],"scenes":[{"nodes":[0]}]})";
    const std::string error = ErrorOf(Glb(json, bin));
    EXPECT_NE(error.find("texture image feathers.png is missing"), std::string::npos) << error;
}

// Patches the exported bytes in place. The replacement is padded with a space outside the quotes
// to the same eight characters, so the JSON stays valid and no length in the container has to
// change.
TEST(Gltf, CubicSplineKeysAreRefused)
{
    std::vector<std::uint8_t> glb = ExportGlb(SmallModel());
    const std::string linear = "\"LINEAR\"";
    const std::string cubic = "\"CUBIC\" ";
    auto at = std::search(glb.begin(), glb.end(), linear.begin(), linear.end());
    // Stops before the copy if the exporter wrote no such text, since there would be nowhere to
    // copy to.
    ASSERT_NE(at, glb.end());
    std::copy(cubic.begin(), cubic.end(), at);
    EXPECT_NE(ErrorOf(glb).find("interpolation CUBIC is not supported"), std::string::npos) << ErrorOf(glb);
}

} // namespace
} // namespace Engine::Anim
