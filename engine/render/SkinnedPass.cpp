/*
 * Draws skinned meshes by blending bone matrices in the vertex shader, once for the camera's lit
 * view and once for the sun's depth map. Both passes walk the scene's dynamic list, pick out the
 * skinned renderers, and get their buffers from GpuFor, which builds them on first use and
 * rebuilds them when the mesh version or skin changes. Bone matrices are fetched anew for each
 * draw, so animation costs a uniform upload and leaves the vertex buffers alone. Purge removes
 * cache entries whose mesh has died. The shadow map must already be bound to texture unit 1 when
 * Draw runs.
 */
#include "engine/render/SkinnedPass.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/RendererDetail.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/Texture.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <string>

namespace Engine::Render {

namespace {

// The lit vertex stage with four-bone skinning; the fragment stage is the
// lit shader's own, so skinned and rigid surfaces are shaded alike.
// The lit look of the static meshes, for the skinned vertex stage's varyings.
// u_flags: x flat shading, y unlit, z receives shadows, w shadow strength.
constexpr const char* c_skinnedFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec4 v_colour;
in vec2 v_uv;
in vec3 v_shadow;
uniform sampler2D u_mainTexture;
uniform sampler2DShadow u_shadowMap;
uniform vec4 u_colour;
uniform vec4 u_flags;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColour;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColour;
uniform vec2 u_fogRange;
out vec4 o_colour;

float Sunlight() {
    if (u_flags.z < 0.5) return 1.0;
    vec3 p = v_shadow;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float lit = texture(u_shadowMap, vec3(p.xy, p.z - 0.002));
    return mix(1.0, lit, u_flags.w);
}

void main() {
    vec4 albedo = texture(u_mainTexture, v_uv) * u_colour * v_colour;
    vec3 n = normalize(v_normal);
    if (u_flags.x > 0.5) {
        // The face normal from screen-space derivatives, turned towards the eye
        // so it does not depend on the handedness of the derivatives.
        vec3 face = normalize(cross(dFdx(v_world), dFdy(v_world)));
        n = dot(face, u_cameraPosition - v_world) < 0.0 ? -face : face;
    }
    vec3 colour = albedo.rgb;
    if (u_flags.y < 0.5) {
        float diffuse = max(dot(n, u_lightDirection), 0.0) * Sunlight();
        vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
        colour = albedo.rgb * (ambient + u_lightColour * diffuse);
    }
    // Fog blends displayable colours: sunlit snow above 1.0 would stay white.
    colour = min(colour, vec3(1.0));
    float fog = clamp((distance(v_world, u_cameraPosition) - u_fogRange.x) * u_fogRange.y, 0.0, 1.0);
    o_colour = vec4(mix(colour, u_fogColour, fog), albedo.a);
}
)";

constexpr const char* c_skinnedVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_uv;
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;
uniform mat4 u_bones[48];
uniform mat4 u_viewProjection;
uniform mat4 u_shadowMatrix;
uniform vec4 u_uvTransform;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_colour;
out vec2 v_uv;
out vec3 v_shadow;
void main() {
    mat4 skin = u_bones[int(a_joints.x)] * a_weights.x + u_bones[int(a_joints.y)] * a_weights.y
              + u_bones[int(a_joints.z)] * a_weights.z + u_bones[int(a_joints.w)] * a_weights.w;
    vec4 world = skin * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(skin) * a_normal;
    v_colour = a_colour;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    v_shadow = (u_shadowMatrix * world).xyz;
    gl_Position = u_viewProjection * world;
}
)";

// Uses the same attribute locations (0, 4, 5) as the lit stage, so both passes share one vertex
// array. The blend must also stay the same as the lit one, or shadows would part from the mesh
// that casts them.
constexpr const char* c_skinnedDepthVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;
uniform mat4 u_bones[48];
uniform mat4 u_lightViewProjection;
void main() {
    mat4 skin = u_bones[int(a_joints.x)] * a_weights.x + u_bones[int(a_joints.y)] * a_weights.y
              + u_bones[int(a_joints.z)] * a_weights.z + u_bones[int(a_joints.w)] * a_weights.w;
    gl_Position = u_lightViewProjection * (skin * vec4(a_position, 1.0));
}
)";

// Depth is written without any fragment output, but a GLES program still needs a fragment stage to
// link.
constexpr const char* c_emptyFragment = R"(
void main() {}
)";

// One vertex's entry in the second vertex buffer: 8 bytes of indices, then 16 of weights, a stride
// of 24.
struct SkinVertex {
    std::uint16_t Joints[4];
    float Weights[4];
};

} // namespace

// The GPU copy of one mesh with its skin, plus what is needed to tell whether it is out of date
// (Version, Weights) or orphaned (Owner).
struct SkinnedPass::GpuSkinnedMesh {
    Gl::VertexArray Vao;
    Gl::Buffer Vertices{GL_ARRAY_BUFFER, GL_STATIC_DRAW};
    Gl::Buffer Skin{GL_ARRAY_BUFFER, GL_STATIC_DRAW};
    Gl::Buffer Indices{GL_ELEMENT_ARRAY_BUFFER, GL_STATIC_DRAW};
    GLsizei IndexCount = 0;
    std::uint64_t Version = 0;
    // Compared as an address only and never dereferenced; the cache does not keep the skin alive.
    const SkinWeights* Weights = nullptr;
    // Weak, so the cache does not prolong the mesh's life; Purge tests it for expiry.
    std::weak_ptr<const void> Owner;
};

SkinnedPass::SkinnedPass()
    : _lit{Gl::ShaderProgram::Compile("lit skinned", c_skinnedVertex, c_skinnedFragment)},
      _depth{Gl::ShaderProgram::Compile("shadow depth skinned", c_skinnedDepthVertex, c_emptyFragment)},
      _white(Gl::Texture::Solid(glm::vec4(1.0f)))
{
    Gl::ShaderProgram& p = _lit.Program;
    _lit.ViewProjection = p.Uniform("u_viewProjection");
    _lit.ShadowMatrix = p.Uniform("u_shadowMatrix");
    _lit.UvTransform = p.Uniform("u_uvTransform");
    _lit.Bones = p.Uniform("u_bones");
    _lit.MainTexture = p.Uniform("u_mainTexture");
    _lit.ShadowMap = p.Uniform("u_shadowMap");
    _lit.Colour = p.Uniform("u_colour");
    _lit.Flags = p.Uniform("u_flags");
    _lit.LightDirection = p.Uniform("u_lightDirection");
    _lit.LightColour = p.Uniform("u_lightColour");
    _lit.AmbientSky = p.Uniform("u_ambientSky");
    _lit.AmbientGround = p.Uniform("u_ambientGround");
    _lit.CameraPosition = p.Uniform("u_cameraPosition");
    _lit.FogColour = p.Uniform("u_fogColour");
    _lit.FogRange = p.Uniform("u_fogRange");
    _depth.LightViewProjection = _depth.Program.Uniform("u_lightViewProjection");
    _depth.Bones = _depth.Program.Uniform("u_bones");
    // glUniform1i writes to the program in use, so this must come first. Sampler units stay with
    // the program, so setting them once is enough.
    p.Use();
    glUniform1i(_lit.MainTexture, 0);
    glUniform1i(_lit.ShadowMap, 1);
}

// Defined here because destroying the cache's unique_ptrs needs the complete GpuSkinnedMesh, which
// the header only declares.
SkinnedPass::~SkinnedPass() = default;

// Returns the cached buffers for the renderer's mesh, building them if needed, or null if the mesh
// cannot be drawn skinned. The pointer stays good until the entry is rebuilt or purged.
const SkinnedPass::GpuSkinnedMesh* SkinnedPass::GpuFor(const SkinnedMeshRenderer& r)
{
    const std::shared_ptr<Mesh>& mesh = r.GetMesh();
    const SkinWeights* skin = r.Skin().get();
    // Joints and weights are fetched with the same index as the position, so all three need one
    // entry per vertex; a shorter array would be read past its end.
    if (!mesh || skin == nullptr || skin->Joints.size() != mesh->Data().VertexCount() ||
        skin->Weights.size() != skin->Joints.size())
        return nullptr;
    // A mesh seen for the first time gets a null entry here, which is filled below before anything
    // else looks at it.
    std::unique_ptr<GpuSkinnedMesh>& entry = _meshes[mesh->Id()];
    if (entry && entry->Version == mesh->Version() && entry->Weights == skin)
        return entry.get();
    entry = std::make_unique<GpuSkinnedMesh>();
    std::vector<Gl::PackedVertex> vertices;
    // Vertices are packed with an identity matrix, white and an unscaled UV transform, because
    // placement comes from the bones, and colour and UV transform are uniforms set per draw.
    Gl::PackVertices(mesh->Data(), Math::Mat4(1.0f), Math::Vec4(1.0f), Math::Vec4(1.0f, 1.0f, 0.0f, 0.0f), vertices);
    std::vector<SkinVertex> weights(skin->Joints.size());
    for (std::size_t i = 0; i < weights.size(); ++i)
        for (int k = 0; k < 4; ++k) {
            // A bone past the renderer's list would read outside the uniform array.
            const bool valid = skin->Joints[i][k] < r.Bones().size();
            // Index 0 keeps the lookup in range and the zero weight cancels its effect. With 20
            // bones, index 19 passes and index 20 becomes bone 0 at weight 0; the vertex's other
            // weights are left as they are.
            weights[i].Joints[k] = valid ? skin->Joints[i][k] : 0;
            weights[i].Weights[k] = valid ? skin->Weights[i][k] : 0.0f;
        }
    // The vertex array records the attribute layout and the index buffer binding, so it has to be
    // bound before either is set up.
    entry->Vao.Bind();
    entry->Vertices.Upload(vertices.data(), vertices.size() * sizeof(Gl::PackedVertex));
    using V = Gl::PackedVertex;
    // Each attribute captures the array buffer bound at that moment, so locations 0 to 3 are set
    // before the skin buffer is uploaded, and 4 and 5 after it.
    Gl::VertexArray::FloatAttribute(0, 3, sizeof(V), offsetof(V, Position));
    Gl::VertexArray::FloatAttribute(1, 3, sizeof(V), offsetof(V, Normal));
    Gl::VertexArray::FloatAttribute(2, 4, sizeof(V), offsetof(V, Colour), GL_UNSIGNED_BYTE, true);
    Gl::VertexArray::FloatAttribute(3, 2, sizeof(V), offsetof(V, Uv));
    entry->Skin.Upload(weights.data(), weights.size() * sizeof(SkinVertex));
    // Not normalised, so joint 5 reaches the shader as 5.0 and int() recovers it exactly. The
    // colour bytes above are normalised instead, 255 becoming 1.0.
    Gl::VertexArray::FloatAttribute(4, 4, sizeof(SkinVertex), offsetof(SkinVertex, Joints), GL_UNSIGNED_SHORT, false);
    Gl::VertexArray::FloatAttribute(5, 4, sizeof(SkinVertex), offsetof(SkinVertex, Weights));
    entry->Indices.Upload(mesh->Data().Indices.data(), mesh->Data().Indices.size() * sizeof(std::uint32_t));
    entry->IndexCount = static_cast<GLsizei>(mesh->Data().Indices.size());
    // Unbound so that later index buffer bindings do not alter this vertex array.
    glBindVertexArray(0);
    entry->Version = mesh->Version();
    entry->Weights = skin;
    entry->Owner = mesh;
    return entry.get();
}

void SkinnedPass::Purge()
{
    // erase returns the following iterator, so the loop advances only when an entry is kept.
    for (auto it = _meshes.begin(); it != _meshes.end();)
        it = it->second->Owner.expired() ? _meshes.erase(it) : std::next(it);
}

int SkinnedPass::Draw(const SceneLists& scene, const Camera& camera, const SkinnedLight& frame, std::size_t& triangles)
{
    int calls = 0;
    bool prepared = false;
    for (const MeshRenderer* base : scene.Dynamic) {
        const auto* r = dynamic_cast<const SkinnedMeshRenderer*>(base);
        if (r == nullptr || !OnLayer(camera, r->GetGameObject()))
            continue;
        const Material* material = r->DrawnMaterial();
        if (material != nullptr && material->IsBlended())
            continue;
        const GpuSkinnedMesh* gpu = GpuFor(*r);
        if (gpu == nullptr)
            continue;
        // Frame-wide uniforms wait for the first drawable mesh, so a view with no skinned meshes
        // changes no program state. They hold for the rest of the loop.
        if (!prepared) {
            prepared = true;
            _lit.Program.Use();
            glUniformMatrix4fv(_lit.ViewProjection, 1, GL_FALSE, glm::value_ptr(frame.ViewProjection));
            glUniformMatrix4fv(_lit.ShadowMatrix, 1, GL_FALSE, glm::value_ptr(frame.ShadowMatrix));
            glUniform3fv(_lit.LightDirection, 1, glm::value_ptr(frame.ToSun));
            glUniform3fv(_lit.LightColour, 1, glm::value_ptr(frame.SunColour));
            glUniform3fv(_lit.AmbientSky, 1, glm::value_ptr(frame.Air->AmbientSky));
            glUniform3fv(_lit.AmbientGround, 1, glm::value_ptr(frame.Air->AmbientGround));
            glUniform3fv(_lit.CameraPosition, 1, glm::value_ptr(frame.Eye));
            glUniform3fv(_lit.FogColour, 1, glm::value_ptr(frame.Air->SkyHorizon));
            // x is the distance where fog starts and y its growth per unit: with (50, 0.01), a
            // point 100 away is half fogged.
            const Math::Vec2 fog = FogRange(*frame.Air);
            glUniform2f(_lit.FogRange, fog.x, fog.y);
        }
        const std::span<const Math::Mat4> bones = r->BoneMatrices();
        if (bones.empty())
            continue;
        glUniformMatrix4fv(_lit.Bones, static_cast<GLsizei>(bones.size()), GL_FALSE, glm::value_ptr(bones[0]));
        // Packed in the shader's u_flags order. Without a material the mesh is smooth, lit, white
        // and untextured.
        glUniform4f(_lit.Flags, material && material->GetShading() == Shading::Flat ? 1.0f : 0.0f,
                    material && material->Unlit() ? 1.0f : 0.0f, r->ReceiveShadows ? 1.0f : 0.0f, frame.ShadowStrength);
        const Math::Vec4 colour = material ? material->Colour() : Math::Vec4(1.0f);
        glUniform4fv(_lit.Colour, 1, glm::value_ptr(colour));
        const Gl::Texture* texture = nullptr;
        if (material != nullptr) {
            glUniform4f(_lit.UvTransform, material->TextureScale().x, material->TextureScale().y,
                        material->TextureOffset().x, material->TextureOffset().y);
            if (material->MainTexture())
                texture = material->MainTexture()->GlTexture();
        } else {
            // Uniforms persist between draws, so the previous mesh's UV transform has to be
            // replaced even when there is no material.
            glUniform4f(_lit.UvTransform, 1.0f, 1.0f, 0.0f, 0.0f);
        }
        (texture != nullptr ? *texture : *_white).Bind(0);
        gpu->Vao.Bind();
        glDrawElements(GL_TRIANGLES, gpu->IndexCount, GL_UNSIGNED_INT, nullptr);
        triangles += static_cast<std::size_t>(gpu->IndexCount) / 3;
        ++calls;
    }
    return calls;
}

int SkinnedPass::DrawShadows(const SceneLists& scene, const Math::Mat4& lightViewProjection, std::size_t& triangles)
{
    int calls = 0;
    bool prepared = false;
    for (const MeshRenderer* base : scene.Dynamic) {
        const auto* r = dynamic_cast<const SkinnedMeshRenderer*>(base);
        // No camera layer test here, unlike Draw: a mesh the camera leaves out can still cast a
        // shadow.
        if (r == nullptr || !r->CastShadows)
            continue;
        const Material* material = r->DrawnMaterial();
        if (material != nullptr && material->IsBlended())
            continue;
        const GpuSkinnedMesh* gpu = GpuFor(*r);
        if (gpu == nullptr)
            continue;
        if (!prepared) {
            prepared = true;
            _depth.Program.Use();
            glUniformMatrix4fv(_depth.LightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
        }
        // Computed again rather than kept from the other pass, so each pass uses the bones as they
        // stand when it runs.
        const std::span<const Math::Mat4> bones = r->BoneMatrices();
        if (bones.empty())
            continue;
        glUniformMatrix4fv(_depth.Bones, static_cast<GLsizei>(bones.size()), GL_FALSE, glm::value_ptr(bones[0]));
        gpu->Vao.Bind();
        glDrawElements(GL_TRIANGLES, gpu->IndexCount, GL_UNSIGNED_INT, nullptr);
        triangles += static_cast<std::size_t>(gpu->IndexCount) / 3;
        ++calls;
    }
    return calls;
}

} // namespace Engine::Render
