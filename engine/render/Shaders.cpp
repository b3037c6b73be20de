#include "engine/render/Shaders.h"

namespace Engine::Render {

namespace {

constexpr const char* c_litVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform mat4 u_shadowMatrix;
uniform vec4 u_uvTransform;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_colour;
out vec2 v_uv;
out vec3 v_shadow;
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_colour = a_colour;
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    v_shadow = (u_shadowMatrix * world).xyz;
    gl_Position = u_viewProjection * world;
}
)";

// u_flags: x flat shading, y unlit, z receives shadows, w shadow strength.
constexpr const char* c_litFragment = R"(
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

constexpr const char* c_depthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProjection;
void main() {
    gl_Position = u_lightViewProjection * (u_model * vec4(a_position, 1.0));
}
)";

constexpr const char* c_depthFragment = R"(
void main() {}
)";

constexpr const char* c_skyVertex = R"(
out vec2 v_ndc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    v_ndc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

constexpr const char* c_skyFragment = R"(
in vec2 v_ndc;
uniform mat4 u_inverseViewProjection;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
out vec4 o_colour;
void main() {
    vec4 far = u_inverseViewProjection * vec4(v_ndc, 1.0, 1.0);
    vec4 near = u_inverseViewProjection * vec4(v_ndc, -1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - near.xyz / near.w);
    float h = direction.y;
    vec3 colour = h >= 0.0 ? mix(u_horizon, u_zenith, pow(h, 0.6)) : mix(u_horizon, u_ground, pow(-h, 0.4));
    o_colour = vec4(colour, 1.0);
}
)";

constexpr const char* c_streamVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec2 v_uv;
out vec4 v_colour;
void main() {
    v_world = a_position;
    v_uv = a_uv;
    v_colour = a_colour;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

constexpr const char* c_streamFragment = R"(
in vec3 v_world;
in vec2 v_uv;
in vec4 v_colour;
uniform sampler2D u_mainTexture;
uniform vec3 u_cameraPosition;
uniform vec3 u_fogColour;
uniform vec2 u_fogRange;
uniform float u_additive;
out vec4 o_colour;
void main() {
    vec4 c = texture(u_mainTexture, v_uv) * v_colour;
    float fog = clamp((distance(v_world, u_cameraPosition) - u_fogRange.x) * u_fogRange.y, 0.0, 1.0);
    // Added light fades out in fog; blended colour fades to the fog colour.
    c.rgb = u_additive > 0.5 ? c.rgb * (1.0 - fog) : mix(c.rgb, u_fogColour, fog);
    o_colour = c;
}
)";

} // namespace

const char* LitFragmentSource()
{
    return c_litFragment;
}

LitProgram::LitProgram()
    : Program(Gl::ShaderProgram::Compile("lit", c_litVertex, c_litFragment))
{
    Model = Program.Uniform("u_model");
    NormalMatrix = Program.Uniform("u_normalMatrix");
    ViewProjection = Program.Uniform("u_viewProjection");
    ShadowMatrix = Program.Uniform("u_shadowMatrix");
    UvTransform = Program.Uniform("u_uvTransform");
    MainTexture = Program.Uniform("u_mainTexture");
    ShadowMap = Program.Uniform("u_shadowMap");
    Colour = Program.Uniform("u_colour");
    Flags = Program.Uniform("u_flags");
    LightDirection = Program.Uniform("u_lightDirection");
    LightColour = Program.Uniform("u_lightColour");
    AmbientSky = Program.Uniform("u_ambientSky");
    AmbientGround = Program.Uniform("u_ambientGround");
    CameraPosition = Program.Uniform("u_cameraPosition");
    FogColour = Program.Uniform("u_fogColour");
    FogRange = Program.Uniform("u_fogRange");
}

DepthProgram::DepthProgram()
    : Program(Gl::ShaderProgram::Compile("shadow depth", c_depthVertex, c_depthFragment))
{
    Model = Program.Uniform("u_model");
    LightViewProjection = Program.Uniform("u_lightViewProjection");
}

SkyProgram::SkyProgram()
    : Program(Gl::ShaderProgram::Compile("sky", c_skyVertex, c_skyFragment))
{
    InverseViewProjection = Program.Uniform("u_inverseViewProjection");
    Zenith = Program.Uniform("u_zenith");
    Horizon = Program.Uniform("u_horizon");
    Ground = Program.Uniform("u_ground");
}

StreamProgram::StreamProgram()
    : Program(Gl::ShaderProgram::Compile("stream", c_streamVertex, c_streamFragment))
{
    ViewProjection = Program.Uniform("u_viewProjection");
    MainTexture = Program.Uniform("u_mainTexture");
    CameraPosition = Program.Uniform("u_cameraPosition");
    FogColour = Program.Uniform("u_fogColour");
    FogRange = Program.Uniform("u_fogRange");
    Additive = Program.Uniform("u_additive");
}

} // namespace Engine::Render
