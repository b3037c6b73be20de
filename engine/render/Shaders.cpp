/*
 * Holds the GLSL of the lit, shadow depth, sky, upscale and stream programs, and compiles it in
 * one constructor per program. The lit and sky painting sources contain switches: lines of #define
 * are put in front of the text before compiling, so a variant carries only the inputs and work it
 * needs. Each constructor then looks up its uniform locations once and keeps them in fields,
 * through which the drawing code uploads values. The names looked up must match the GLSL
 * declarations letter for letter, and a GL context must be current.
 */
#include "engine/render/Shaders.h"

#include <string>

namespace Engine::Render {

namespace {

// The lit shaders are one source with switches (LitFeature); the defines
// in front of it say which variant this is. PIXEL_LIGHT, PIXEL_FOG and
// VERTEX_LIGHT (lit, not per pixel) follow from the features (LitDefines below).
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
uniform vec4 u_colour;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColour;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
uniform vec3 u_cameraPosition;
uniform vec2 u_fogRange;
#ifdef VERTEX_LIGHT
// The vertex colour is folded into the light: its ambient share with its
// alpha, and its sunlit share with the fog. Two varyings fewer than colour,
// ambient, sun and fog apiece, which a software rasteriser sets up for every
// triangle and interpolates for every pixel.
out vec4 v_base;
out vec4 v_lit;
#else
out vec4 v_colour;
#endif
#ifdef TEXTURED
out vec2 v_uv;
#endif
#ifdef SHADOWED
out vec3 v_shadow;
#endif
#if defined(PIXEL_LIGHT) || defined(PIXEL_FOG)
out vec3 v_world;
#endif
#ifdef PIXEL_LIGHT
out vec3 v_normal;
#endif
#if !defined(PIXEL_FOG) && !defined(VERTEX_LIGHT)
out float v_fog;
#endif
#ifdef GLINT
out vec2 v_glint; // strength, view phase
#endif
void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    vec4 colour = a_colour * u_colour;
#ifndef VERTEX_LIGHT
    v_colour = colour;
#endif
#ifdef TEXTURED
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
#endif
#ifdef SHADOWED
    v_shadow = (u_shadowMatrix * world).xyz;
#endif
#if defined(PIXEL_LIGHT) || defined(PIXEL_FOG)
    v_world = world.xyz;
#endif
#ifndef PIXEL_FOG
    float fog = clamp((distance(world.xyz, u_cameraPosition) - u_fogRange.x) * u_fogRange.y, 0.0, 1.0);
#endif
#ifdef PIXEL_LIGHT
    v_normal = u_normalMatrix * a_normal;
#elif defined(VERTEX_LIGHT)
    vec3 n = normalize(u_normalMatrix * a_normal);
    v_base = vec4(colour.rgb * mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5), colour.a);
    v_lit = vec4(colour.rgb * u_lightColour * max(dot(n, u_lightDirection), 0.0), fog);
#endif
#if !defined(PIXEL_FOG) && !defined(VERTEX_LIGHT)
    v_fog = fog;
#endif
#ifdef GLINT
    // Ice crystals catch the sun anywhere it shines, most where the snow
    // mirrors it towards the eye. Worked out per vertex: the pixel only picks
    // the crystals (the texture's alpha ids) that match the view's phase, so
    // they twinkle as the eye moves and cost one compare each.
    vec3 gn = normalize(u_normalMatrix * a_normal);
    vec3 toEye = normalize(u_cameraPosition - world.xyz);
    float mirror = max(dot(gn, normalize(u_lightDirection + toEye)), 0.0);
    mirror *= mirror;
    mirror *= mirror;
    mirror *= mirror;
    v_glint = vec2((0.6 + 3.0 * mirror) * max(dot(gn, u_lightDirection), 0.0), dot(toEye, vec3(37.0, 23.0, 31.0)));
#endif
    gl_Position = u_viewProjection * world;
}
)";

// Sunlight() gives 1 outside the shadow map, so surfaces beyond it stay lit. Inside, the depth is
// pulled 0.002 towards the sun before the compare, so that a surface does not shade itself; full
// shadow at strength 0.8 leaves 0.2 of the sun. Ambient light is never shadowed. A glint needs the
// texture's alpha within 1/8 of a phase that lies between 0.3 and 1.0, so alpha 0 cannot match.
// The output alpha is then taken from the vertex colour, because the texture's alpha was an id.
constexpr const char* c_litFragment = R"(
#ifdef VERTEX_LIGHT
in vec4 v_base;
in vec4 v_lit;
#else
in vec4 v_colour;
#endif
#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D u_mainTexture;
#endif
#ifdef SHADOWED
in vec3 v_shadow;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowStrength;
#endif
#if defined(PIXEL_LIGHT) || defined(PIXEL_FOG)
in vec3 v_world;
uniform vec3 u_cameraPosition;
#endif
#ifdef PIXEL_LIGHT
in vec3 v_normal;
uniform vec3 u_lightDirection;
uniform vec3 u_lightColour;
uniform vec3 u_ambientSky;
uniform vec3 u_ambientGround;
#endif
#ifdef PIXEL_FOG
uniform vec2 u_fogRange;
#elif !defined(VERTEX_LIGHT)
in float v_fog;
#endif
#ifdef GLINT
in vec2 v_glint;
#ifndef PIXEL_LIGHT
uniform vec3 u_lightColour;
#endif
#endif
uniform vec3 u_fogColour;
out vec4 o_colour;

float Sunlight() {
#ifdef SHADOWED
    vec3 p = v_shadow;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    float z = p.z - 0.002;
    float lit = texture(u_shadowMap, vec3(p.xy, z));
    return mix(1.0, lit, u_shadowStrength);
#else
    return 1.0;
#endif
}

void main() {
#ifdef VERTEX_LIGHT
    // The colour is in v_base and v_lit already; here only its alpha.
    vec4 albedo = vec4(1.0, 1.0, 1.0, v_base.a);
#else
    vec4 albedo = v_colour;
#endif
#ifdef TEXTURED
    albedo *= texture(u_mainTexture, v_uv);
#endif
    vec3 colour = albedo.rgb;
    float sun = Sunlight();
#ifdef PIXEL_LIGHT
    vec3 n = normalize(v_normal);
#ifdef FLAT_DERIVATIVES
    // The face normal from screen-space derivatives, turned towards the eye
    // so it does not depend on the handedness of the derivatives.
    vec3 face = normalize(cross(dFdx(v_world), dFdy(v_world)));
    n = dot(face, u_cameraPosition - v_world) < 0.0 ? -face : face;
#endif
    float diffuse = max(dot(n, u_lightDirection), 0.0) * sun;
    vec3 ambient = mix(u_ambientGround, u_ambientSky, n.y * 0.5 + 0.5);
    colour = albedo.rgb * (ambient + u_lightColour * diffuse);
#elif defined(VERTEX_LIGHT)
    colour = albedo.rgb * (v_base.rgb + v_lit.rgb * sun);
#endif
#ifdef GLINT
    // The alpha channel holds the crystals' ids (0: none), not coverage.
    float crystal = clamp(1.0 - abs(albedo.a - (0.3 + 0.7 * fract(v_glint.y))) * 8.0, 0.0, 1.0);
    colour += u_lightColour * (v_glint.x * crystal * sun);
#ifdef VERTEX_LIGHT
    albedo.a = v_base.a;
#else
    albedo.a = v_colour.a;
#endif
#endif
    // Fog blends displayable colours: sunlit snow above 1.0 would stay white.
    colour = min(colour, vec3(1.0));
#ifdef PIXEL_FOG
    float fog = clamp((distance(v_world, u_cameraPosition) - u_fogRange.x) * u_fogRange.y, 0.0, 1.0);
#elif defined(VERTEX_LIGHT)
    float fog = v_lit.a;
#else
    float fog = v_fog;
#endif
    o_colour = vec4(mix(colour, u_fogColour, fog), albedo.a);
}
)";

// Turns feature bits into the switches the two lit sources test. Textured with Shadowed gives
// TEXTURED, SHADOWED and VERTEX_LIGHT; Unlit with PerPixel gives UNLIT and PIXEL_FOG. Both stages
// must get the same text, since the switches decide which varyings one writes and the other reads.
std::string LitDefines(unsigned features)
{
    std::string defines;
    const bool unlit = (features & LitFeature::Unlit) != 0;
    const bool perPixel = (features & LitFeature::PerPixel) != 0;
    const bool flat = (features & LitFeature::FlatDerivatives) != 0;
    if ((features & LitFeature::Textured) != 0)
        defines += "#define TEXTURED\n";
    if (unlit)
        defines += "#define UNLIT\n";
    // An unlit colour uses no sunlight, so the shadow varying, sampler and lookup would be wasted
    // on it.
    if (!unlit && (features & LitFeature::Shadowed) != 0)
        defines += "#define SHADOWED\n";
    // Flat shading needs light per pixel even without PerPixel: its normal comes from screen-space
    // derivatives, which exist only in the fragment shader. Fog then stays per vertex, in v_fog.
    if (!unlit && (perPixel || flat))
        defines += "#define PIXEL_LIGHT\n";
    if (!unlit && flat)
        defines += "#define FLAT_DERIVATIVES\n";
    // The exact opposite of PIXEL_LIGHT among lit variants. It also excludes PIXEL_FOG, which the
    // shaders rely on: the vertex stage computes fog only without PIXEL_FOG, and here it travels
    // in v_lit's alpha.
    if (!unlit && !perPixel && !flat)
        defines += "#define VERTEX_LIGHT\n";
    // The crystals' ids are in the texture's alpha, so without a texture there is nothing to
    // match.
    if (!unlit && (features & LitFeature::Textured) != 0 && (features & LitFeature::Glint) != 0)
        defines += "#define GLINT\n";
    // Not tied to lighting: an unlit surface can have fog per pixel too.
    if (perPixel)
        defines += "#define PIXEL_FOG\n";
    return defines;
}

// Places casters as the sun sees them. The brackets make this two matrix-by-vector products
// instead of a full matrix product for each vertex. Only the position is read, at location 0 as in
// the lit shader, so the meshes' vertex arrays serve both passes.
constexpr const char* c_depthVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_lightViewProjection;
void main() {
    gl_Position = u_lightViewProjection * (u_model * vec4(a_position, 1.0));
}
)";

// The pass needs only depth, which OpenGL writes without help from the shader. The empty stage is
// still required, as OpenGL ES does not link a program without a fragment shader.
constexpr const char* c_depthFragment = R"(
void main() {}
)";

// The view ray is worked out per vertex: across the far plane it is linear
// in screen position, so interpolating it is exact and each pixel only
// normalises it.
constexpr const char* c_skyVertex = R"(
uniform mat4 u_inverseViewProjection;
out vec3 v_direction;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vec4 far = u_inverseViewProjection * vec4(p, 1.0, 1.0);
    vec4 near = u_inverseViewProjection * vec4(p, -1.0, 1.0);
    v_direction = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky is painted once into a cube map (SkyLayers) and looked up every
// frame: one texture read a pixel, whatever the painting costs. The painter
// covers one cube face per draw; its view ray comes from the face's axes.
constexpr const char* c_skyPaintVertex = R"(
uniform vec3 u_faceX;
uniform vec3 u_faceY;
uniform vec3 u_faceZ;
out vec3 v_direction;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    v_direction = u_faceZ + p.x * u_faceX + p.y * u_faceY;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// The direction is not normalised, because a cube map lookup depends only on where the vector
// points and not on its length.
constexpr const char* c_skyCubeFragment = R"(
in vec3 v_direction;
uniform samplerCube u_sky;
out vec4 o_colour;
void main() {
    o_colour = vec4(texture(u_sky, v_direction).rgb, 1.0);
}
)";

// Over the gradient: a glow and a disc around the sun (powers by squaring),
// the cloud layer seen as a plane overhead (one texture read, thinning to the
// horizon), and two distant ranges from a row of ridge heights around the
// horizon (one more read): snowy tops, rock below, the sunward faces lit,
// the far range and the feet of both lost in haze. The ranges' band reaches
// as far below the horizon as above it: seen from a mountain, far valleys
// lie below eye level.
constexpr const char* c_skyFragment = R"(
in vec3 v_direction;
uniform vec3 u_zenith;
uniform vec3 u_horizon;
uniform vec3 u_ground;
uniform vec3 u_toSun;
uniform vec3 u_sunColour;
uniform vec2 u_rangeBand;
uniform sampler2D u_clouds;
uniform sampler2D u_ranges;
out vec4 o_colour;

vec3 Range(float e, float ridge, float facing, float haze) {
    // Snow above a line that follows the ridge, lower on the shaded faces.
    float snow = clamp((e - ridge * (0.72 - 0.3 * facing)) * 30.0, 0.0, 1.0);
    vec3 rock = mix(u_zenith, vec3(0.25, 0.27, 0.32), 0.55) * (0.75 + 0.5 * facing);
    vec3 snowColour = mix(vec3(0.72, 0.79, 0.92), vec3(1.0, 0.98, 0.95), facing);
    vec3 c = mix(rock, snowColour, snow);
    return mix(c, u_horizon, clamp(haze + 0.6 * (1.0 - e * 2.0), 0.0, 1.0));
}

void main() {
    vec3 d = v_direction * inversesqrt(dot(v_direction, v_direction));
    float h = d.y;
#ifdef CURVED_SKY
    vec3 colour = h >= 0.0 ? mix(u_horizon, u_zenith, pow(h, 0.6)) : mix(u_horizon, u_ground, pow(-h, 0.4));
#else
    // Polynomials within a few percent of the curves above, without pow().
    float up = max(h, 0.0);
    float down = 1.0 - max(-h, 0.0);
    vec3 colour = h >= 0.0 ? mix(u_horizon, u_zenith, up * (2.0 - up))
                           : mix(u_horizon, u_ground, 1.0 - down * down * down);
#endif
    float toward = max(dot(d, u_toSun), 0.0);
    float t2 = toward * toward;
    float t8 = t2 * t2;
    t8 *= t8;
    float t64 = t8 * t8;
    t64 *= t64;
    t64 *= t64;
    vec3 glow = u_sunColour * (0.12 * t8 + 0.35 * t64);
    colour += glow;

    vec4 cloud = texture(u_clouds, d.xz / (max(h, 0.0) + 0.12) * 0.22 + vec2(0.31, 0.77));
    vec3 cloudColour = cloud.rgb * mix(u_horizon, vec3(1.0), 0.85) + glow * 1.5;
    colour = mix(colour, cloudColour, cloud.a * clamp(h * 5.0, 0.0, 1.0));

    vec4 ridge = texture(u_ranges, vec2(atan(d.x, d.z) * 0.1591549 + 0.5, 0.5));
    float e = (h - u_rangeBand.x) * u_rangeBand.y;
    // The sunward side of a ridge rising with the azimuth faces the other way.
    float side = clamp(dot(vec2(d.z, -d.x), u_toSun.xz) * -4.0, -1.0, 1.0);
    vec2 facing = clamp(0.5 + (ridge.ba - 0.5) * side * 2.0, 0.0, 1.0);
    colour = mix(colour, Range(e, ridge.r, facing.x, 0.55), clamp((ridge.r - e) * 60.0, 0.0, 1.0) * step(0.03, ridge.r));
    colour = mix(colour, Range(e, ridge.g, facing.y, 0.2), clamp((ridge.g - e) * 60.0, 0.0, 1.0) * step(0.03, ridge.g));
    o_colour = vec4(min(colour, vec3(1.0)), 1.0);
}
)";

// Makes one triangle from the vertex number alone, so no vertex buffer is needed. Numbers 0, 1 and
// 2 give (-1,-1), (3,-1) and (-1,3), which covers the whole -1..1 square; the rest is clipped. On
// screen p * 0.5 + 0.5 runs from 0 to 1, so a scale of 0.5 reads 0 to 0.5, the part of the buffer
// the view was drawn into.
constexpr const char* c_upscaleVertex = R"(
uniform vec2 u_uvScale;
out vec2 v_uv;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    v_uv = (p * 0.5 + 0.5) * u_uvScale;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Alpha is set to 1 so that whatever blending left in the offscreen alpha does not reach the
// window.
constexpr const char* c_upscaleFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
out vec4 o_colour;
void main() {
    o_colour = vec4(texture(u_source, v_uv).rgb, 1.0);
}
)";

// Trail and particle vertices are already in world space, so there is no model matrix. The
// position is also passed on for the fog, which is worked out per pixel. Here uv is at location 1
// and colour at 2, unlike the lit shader's 3 and 2; the stream's vertex array has to follow this
// order.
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

// Two fog rules are needed because of the blending DrawStreams sets. An additive draw is added to
// the picture, so mixing in the fog colour would brighten the fog behind it; scaling towards black
// makes it vanish instead. At fog 0.75 a quarter of its light is left. Alpha is not fogged in
// either case, so a blended particle keeps its shape and only changes colour.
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

// The feature bits are also put in the program's name as a number, so bits adding up to 5 make
// "lit 5". Uniform values belong to a program, so each variant has to be given the camera's values
// for itself.
LitProgram::LitProgram(unsigned features)
    : Program(Gl::ShaderProgram::Compile("lit " + std::to_string(features), LitDefines(features) + c_litVertex,
                                         LitDefines(features) + c_litFragment))
{
    // A variant does not contain all of these: u_shadowMap exists only with SHADOWED, for example.
    // OpenGL reports -1 for a name the linked program lacks, and ignores uploads to location -1.
    Model = Program.Uniform("u_model");
    NormalMatrix = Program.Uniform("u_normalMatrix");
    ViewProjection = Program.Uniform("u_viewProjection");
    ShadowMatrix = Program.Uniform("u_shadowMatrix");
    UvTransform = Program.Uniform("u_uvTransform");
    MainTexture = Program.Uniform("u_mainTexture");
    // Has to be given another unit than MainTexture. OpenGL rejects a draw when samplers of
    // different types, here a shadow and a plain one, point at the same unit.
    ShadowMap = Program.Uniform("u_shadowMap");
    Colour = Program.Uniform("u_colour");
    ShadowStrength = Program.Uniform("u_shadowStrength");
    LightDirection = Program.Uniform("u_lightDirection");
    LightColour = Program.Uniform("u_lightColour");
    AmbientSky = Program.Uniform("u_ambientSky");
    AmbientGround = Program.Uniform("u_ambientGround");
    CameraPosition = Program.Uniform("u_cameraPosition");
    FogColour = Program.Uniform("u_fogColour");
    FogRange = Program.Uniform("u_fogRange");
}

DepthProgram::DepthProgram() : Program(Gl::ShaderProgram::Compile("shadow depth", c_depthVertex, c_depthFragment))
{
    Model = Program.Uniform("u_model");
    LightViewProjection = Program.Uniform("u_lightViewProjection");
}

// Compiles the sky painter in one of two forms that differ only in the gradient: with CURVED_SKY
// it uses pow(), without it the cheaper polynomials. The glow, clouds and ranges are the same, and
// so are the uniforms, so the painting code can treat both alike.
SkyProgram::SkyProgram(bool curved)
    : Program(Gl::ShaderProgram::Compile(curved ? "sky painter" : "sky painter (straight)", c_skyPaintVertex,
                                         std::string(curved ? "#define CURVED_SKY\n" : "") + c_skyFragment))
{
    // The axes of the cube face being painted. The middle of the face looks along FaceZ, and the
    // corner at (1,1) along FaceZ + FaceX + FaceY.
    FaceX = Program.Uniform("u_faceX");
    FaceY = Program.Uniform("u_faceY");
    FaceZ = Program.Uniform("u_faceZ");
    Zenith = Program.Uniform("u_zenith");
    Horizon = Program.Uniform("u_horizon");
    Ground = Program.Uniform("u_ground");
    ToSun = Program.Uniform("u_toSun");
    SunColour = Program.Uniform("u_sunColour");
    RangeBand = Program.Uniform("u_rangeBand");
    Clouds = Program.Uniform("u_clouds");
    Ranges = Program.Uniform("u_ranges");
    // glUniform acts on the current program, so this must come first. The units then stay with the
    // program: whoever paints binds the clouds to unit 0 and the ranges to unit 1.
    Program.Use();
    glUniform1i(Clouds, 0);
    glUniform1i(Ranges, 1);
}

// The sky triangle lies exactly at depth 1. Over a depth buffer cleared to 1 a GL_LESS test would
// reject it, so it has to be drawn with GL_LEQUAL or without a depth test.
SkyCubeProgram::SkyCubeProgram() : Program(Gl::ShaderProgram::Compile("sky", c_skyVertex, c_skyCubeFragment))
{
    // Takes clip space back to world space. The vertex shader subtracts the near point from the
    // far one, which cancels the camera's position and leaves only a direction.
    InverseViewProjection = Program.Uniform("u_inverseViewProjection");
    Program.Use();
    // Set once and not kept in a field, as the unit does not change.
    glUniform1i(Program.Uniform("u_sky"), 0);
}

// Leaves the sampler's unit to SceneTarget::DrawToWindow, which sets it right after making this
// program.
UpscaleProgram::UpscaleProgram() : Program(Gl::ShaderProgram::Compile("upscale", c_upscaleVertex, c_upscaleFragment))
{
    Source = Program.Uniform("u_source");
    UvScale = Program.Uniform("u_uvScale");
}

StreamProgram::StreamProgram() : Program(Gl::ShaderProgram::Compile("stream", c_streamVertex, c_streamFragment))
{
    ViewProjection = Program.Uniform("u_viewProjection");
    // DrawStreams binds its textures to unit 0 and does not upload this, so the sampler has to
    // stay at 0, the value a newly linked program starts with.
    MainTexture = Program.Uniform("u_mainTexture");
    CameraPosition = Program.Uniform("u_cameraPosition");
    FogColour = Program.Uniform("u_fogColour");
    FogRange = Program.Uniform("u_fogRange");
    // A float used as a switch: the shader compares it with 0.5, and DrawStreams sends 1 or 0
    // along with the matching blend function. The two must change together.
    Additive = Program.Uniform("u_additive");
}

} // namespace Engine::Render
