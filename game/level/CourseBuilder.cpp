/*
 * Turns a checked course into the JSON text of an engine scene and can build that scene straight
 * into a world. BuildCourseScene() validates the course first and hands it to a SceneWriter, which
 * places each feature through one CoursePath and appends the result to one shared list of objects.
 * BuildCourse() takes that text, parses it again and passes it to the scene loader, so both ways
 * in share the same scene description. Objects refer to each other by id ("camera", "course",
 * "halfpipe_1"), so an id changed in one method must change where it is referenced too. Random
 * numbers come from one generator seeded by the course, so the order of the draws is part of the
 * result.
 */
#include "game/level/CourseBuilder.h"

#include "engine/core/SceneFile.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Random.h"
#include "engine/math/Rotation.h"
#include "game/level/CourseCheck.h"
#include "game/level/CoursePath.h"

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace Game::Level {
namespace {

using Engine::Math::Vec3;
using Json = nlohmann::ordered_json;

// Physics layers (assets/settings/PhysicsLayers.json).
constexpr int c_groundLayer = 8;
constexpr int c_obstaclesLayer = 9;
constexpr int c_railsLayer = 10;
constexpr int c_pickupsLayer = 13;
// The rider every level spawns.
constexpr const char* c_riderTemplate = "prefabs/Rider";
// The ride's touch controls.
constexpr const char* c_rideHudTemplate = "prefabs/RideHud";

Json Vector(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
Json Colour(float r, float g, float b) { return Json::array({r, g, b, 1.0f}); }

// What a surface changes in its strip: the name in the object's title, the tint of the snow
// texture and the friction of the collider.
struct SurfaceLook {
    const char* Name;
    Json Tint;
    float Friction;
};

// Friction runs from 0.02 on ice through 0.06 on snow to 0.12 on powder. Snow leaves the switch
// and takes the last return, which would also serve a value outside the enum.
SurfaceLook LookOf(SurfaceTypes surface)
{
    switch (surface) {
    case SurfaceTypes::Ice:
        return {"Ice", Colour(0.80f, 0.90f, 1.00f), 0.02f};
    case SurfaceTypes::Powder:
        return {"Powder", Colour(0.98f, 0.98f, 1.00f), 0.12f};
    case SurfaceTypes::Snow:
        break;
    }
    return {"Snow", Colour(0.95f, 0.97f, 1.00f), 0.06f};
}

// How the snow of a surface is made: the groomed run has corduroy, the
// banks and fields are fresh, wind-worked snow.
struct SnowKind {
    float Relief;
    int Cells;
    // Written into the texture description as "period".
    float Grooves; ///< groove width in pixels, 0 for none
    float Sparkles;
    int Seed;
};

// Divides a strip's width and uvLength in SnowMaterial(), so a larger value stretches the grain on
// every snow surface at once.
constexpr float c_snowTileMetres = 3.5f; // one texture repeat
constexpr SnowKind c_groomed{0.16f, 6, 5.0f, 0.45f, 3};
constexpr SnowKind c_fresh{0.28f, 5, 0.0f, 0.55f, 9};

// Snow up close: a 256-pixel tile of grain with relief, sparkles in its
// alpha for the glint, repeating every few metres. `across` is how many
// metres the strip's u runs over (its width), `along` its uvLength.
Json SnowMaterial(const Json& tint, const SnowKind& kind, float across, float along)
{
    // The scale counts texture repeats per unit of u and v. A strip 35 m wide with a uvLength of 6
    // gets 35 / 3.5 = 10 across and 6 / 3.5 = 1.71 along. `along` must equal the mesh's uvLength,
    // or the grain is stretched in one direction.
    return {{"colour", tint},
            {"textureScale", Json::array({across / c_snowTileMetres, along / c_snowTileMetres})},
            {"generated",
             {{"pattern", "Snow"},
              {"width", 256},
              {"height", 256},
              {"first", Colour(1.0f, 1.0f, 1.0f)},
              {"second", Colour(0.74f, 0.81f, 0.95f)},
              {"relief", kind.Relief},
              {"cells", kind.Cells},
              {"period", kind.Grooves},
              {"sparkles", kind.Sparkles},
              {"seed", kind.Seed}}}};
}

// Collects the scene's objects for one course and dumps them once. It keeps a reference to the
// course, so the course must outlive it. Write() appends to _objects and advances _random without
// resetting either, so a writer serves a single Write().
class SceneWriter {
public:
    SceneWriter(const Course& course, std::string file)
        : _course(course),
          _file(std::move(file)),
          _path(course.Slope.Points),
          _random(static_cast<std::uint64_t>(course.Scenery.Seed))
    {
    }

    // Only Scenery() draws random numbers and links between objects go by id, so moving the other
    // steps changes the order of the objects but not their contents. Banks() also writes the edge
    // walls and the safety net.
    std::string Write()
    {
        Camera();
        Lighting();
        CourseRoot();
        Slope();
        Banks();
        Kickers();
        Rails();
        Halfpipes();
        Boxes();
        Walls();
        Areas();
        Coins();
        Letters();
        Spawners();
        Finish();
        Scenery();
        LevelObject();
        // dump() writes NaN and infinity as null, so a division by zero in any step shows up as a
        // null position or rotation in the text.
        return Json{{"objects", _objects}}.dump();
    }

private:
    // Asks the main registry at the time of the call, so the types a scene may use must be
    // registered before it is written.
    static bool Registered(const char* type) { return Engine::Core::TypeRegistry::Main().Find(type) != nullptr; }

    // Appends an object with an empty component list and returns a reference into _objects. The
    // next append can move the array's storage, so finish one object before starting the next; the
    // callers here do. With a frame the object takes the frame's position and the slope's
    // orientation turned by yaw; without one, yaw is ignored and the caller sets position and
    // rotation itself.
    Json& Object(std::string name, const SlopeFrame* frame = nullptr, float yaw = 0.0f, const char* parent = "course")
    {
        Json object{{"name", std::move(name)}};
        if (parent != nullptr) {
            object["parent"] = parent;
        }
        if (frame != nullptr) {
            object["position"] = Vector(frame->Position);
            object["rotation"] = Vector(Engine::Math::EulerAngles(_path.Rotation(*frame, yaw)));
        }
        object["components"] = Json::array();
        _objects.push_back(std::move(object));
        return _objects.back();
    }

    // Takes the mesh by value, so a caller can give the same description to Solid() and have the
    // collider match what is seen. Static and shadow-casting unless told otherwise; the big snow
    // strips switch their shadows off.
    static void Mesh(Json& object, Json mesh, Json material, bool isStatic = true, bool shadows = true)
    {
        object["components"].push_back({{"type", "MeshRenderer"},
                                        {"isStatic", isStatic},
                                        {"castShadows", shadows},
                                        {"mesh", mesh},
                                        {"material", std::move(material)}});
    }

    // Collides with the mesh itself rather than a box around it. The default friction of 0.06 is
    // that of plain snow in LookOf(), so kickers and halfpipes ride like the run.
    static void Solid(Json& object, Json mesh, float friction = 0.06f, float bounciness = 0.15f)
    {
        object["components"].push_back(
            {{"type", "MeshCollider"}, {"mesh", std::move(mesh)}, {"friction", friction}, {"bounciness", bounciness}});
    }

    // `centre` is in the object's own space. It lets the finish gate stand on the snow while its
    // volume reaches upwards.
    static void Trigger(Json& object, const Vec3& size, const Vec3& centre = Vec3(0.0f))
    {
        object["components"].push_back(
            {{"type", "BoxCollider"}, {"isTrigger", true}, {"size", Vector(size)}, {"center", Vector(centre)}});
    }

    // Adds a component only when its type is registered and otherwise drops it silently, leaving
    // the object with its mesh, collider and tag. A program without the game's component types
    // therefore still gets the whole course's geometry. MeshRenderer, colliders, lights and the
    // camera are written without this check.
    static void Add(Json& object, const char* type, Json properties = Json::object())
    {
        if (Registered(type)) {
            properties["type"] = type;
            object["components"].push_back(std::move(properties));
        }
    }

    // The start view stands 4 m above and 8 m behind the first point along the world's axes,
    // whichever way the slope heads. Until something else drives the rig, its follow point is the
    // start and its look point lies 20 m down the slope. The id "camera" is what LevelObject()
    // refers to, and the camera has no parent, so it is not part of the course.
    void Camera()
    {
        const SlopeFrame start = _path.At(0.0f);
        Json camera{{"id", "camera"},
                    {"name", "Main Camera"},
                    {"tag", "MainCamera"},
                    {"position", Vector(start.Position + Vec3(0.0f, 4.0f, -8.0f))},
                    {"components", Json::array()}};
        camera["components"].push_back({{"type", "Camera"}, {"fieldOfView", 62}, {"nearClip", 0.3}, {"farClip", 900}});
        camera["components"].push_back({{"type", "CameraRig"},
                                        {"offsetIn", "TargetYaw"},
                                        {"offset", Json::array({0.0, 3.2, -7.0})},
                                        {"positionSharpness", 4},
                                        {"rotationSharpness", 7},
                                        {"followPoint", Vector(start.Position)},
                                        {"lookPoint", Vector(_path.At(20.0f).Position)}});
        _objects.push_back(std::move(camera));
    }

    // The intensity is the course's own times 0.85, so the default 0.95 becomes 0.8075. The sky's
    // alpha is dropped. Mountains are not objects: the count, taken as zero if negative, is
    // doubled and given to the atmosphere, so the default 8 asks for 16 ranges. The scenery seed
    // also seeds the sky.
    void Lighting()
    {
        const CourseSky& sky = _course.Sky;
        _objects.push_back({{"name", "Sun"},
                            {"rotation", Vector(_course.Light.Rotation)},
                            {"components", Json::array({{{"type", "DirectionalLight"},
                                                         {"colour", Json::array({1.0, 0.93, 0.82})},
                                                         // Sunlit snow stays just under white, so its grain,
                                                         // the glint and the shading of the slope still show.
                                                         {"intensity", _course.Light.Intensity * 0.85f},
                                                         {"castShadows", true},
                                                         {"shadowStrength", 0.6},
                                                         {"shadowDistance", 45}}})}});
        _objects.push_back(
            {{"name", "Atmosphere"},
             {"components", Json::array({{{"type", "Atmosphere"},
                                          {"skyZenith", Json::array({sky.Zenith.r, sky.Zenith.g, sky.Zenith.b})},
                                          {"skyHorizon", Json::array({sky.Horizon.r, sky.Horizon.g, sky.Horizon.b})},
                                          {"groundColour", Json::array({0.8, 0.84, 0.9})},
                                          {"ambientSky", Json::array({0.45, 0.53, 0.68})},
                                          {"ambientGround", Json::array({0.36, 0.38, 0.46})},
                                          {"fog", true},
                                          {"fogStart", sky.FogStart},
                                          {"fogEnd", sky.FogEnd},
                                          {"clouds", 0.42},
                                          {"ranges", std::max(0, _course.Scenery.Mountains) * 2},
                                          {"rangeHeight", 7.0},
                                          {"skySeed", _course.Scenery.Seed}}})}});
    }

    // Object() names the id "course" as parent by default and LevelObject() uses it as the level's
    // location, so the three must agree. It is pushed directly because Object() would make it its
    // own parent.
    void CourseRoot()
    {
        Json root{{"id", "course"}, {"name", "Course"}, {"components", Json::array()}};
        Add(root, "LocationController");
        _objects.push_back(std::move(root));
    }

    // One strip per run of points with the same surface; neighbouring runs
    // share their boundary point so the snow has no seam.
    void Slope()
    {
        // A point's surface covers the stretch that starts at it. With Snow, Snow, Ice, Ice, Snow
        // the first run is points 0 to 2 and takes in the first ice point as its end; the second
        // is points 2 to 4. Then first is 4 and the loop stops, so the last point's surface never
        // makes a strip of its own.
        const std::vector<SlopePoint>& points = _course.Slope.Points;
        std::size_t first = 0;
        int index = 0;
        while (first + 1 < points.size()) {
            std::size_t last = first + 1;
            while (last + 1 < points.size() && points[last].Surface == points[first].Surface) {
                ++last;
            }
            Json path = Json::array();
            // The plain average of the points' widths, used for the texture scale only; the mesh
            // takes each point's own width. Points 30 and 40 m wide give 35 m. A run has at least
            // two points, so the divisor is never zero.
            float widths = 0.0f;
            for (std::size_t i = first; i <= last; ++i) {
                path.push_back(
                    {{"position", Vector(points[i].Position)}, {"width", points[i].Width}, {"bank", points[i].Bank}});
                widths += points[i].Width;
            }
            const float width = widths / static_cast<float>(last - first + 1);
            const SurfaceLook look = LookOf(points[first].Surface);
            const Json mesh{{"shape", "TerrainStrip"}, {"across", 14}, {"uvLength", 6}, {"path", path}};
            Json& strip = Object(std::string("Slope ") + look.Name + " " + std::to_string(++index));
            strip["tag"] = "Ground";
            strip["layer"] = c_groundLayer;
            // Ice shares the groomed relief with snow and differs by tint and friction; only
            // powder takes the fresh kind. The 6 passed here is the mesh's uvLength.
            Mesh(strip, mesh,
                 SnowMaterial(look.Tint, points[first].Surface == SurfaceTypes::Powder ? c_fresh : c_groomed, width,
                              6.0f),
                 true, false);
            Solid(strip, mesh, look.Friction);
            first = last;
        }
    }

    // Raised snow banks along both edges keep the rider on the run, and a wide
    // field beyond each gives the trees something to stand on.
    void Banks()
    {
        const float height = _course.Slope.BankHeight;
        // A height of zero or less leaves out more than the banks: the fields, the edge walls and
        // the safety net are written further down in this method and go with them.
        if (height <= 0.0f) {
            return;
        }
        constexpr float c_bankWidth = 10.0f;
        constexpr float c_fieldWidth = 90.0f;
        // The bank rises `height` over 10 m, so the default 4 m gives about 21.8 degrees.
        const float bankAngle = glm::degrees(std::atan2(height, c_bankWidth));
        // The banks and fields beyond share one fresh snow (one texture, fewer batches).
        const Json bankTint = Colour(0.95f, 0.97f, 1.0f);
        for (const float side : {-1.0f, 1.0f}) {
            Json bank = Json::array();
            Json field = Json::array();
            for (const SlopePoint& point : _course.Slope.Points) {
                const SlopeFrame frame = FrameAtPoint(point);
                const Vec3 edgePosition = frame.Position + frame.Right * (side * point.Width * 0.5f);
                // The slope's right-hand direction with its tilt removed. Bank and field are laid
                // out along it, so they keep their shape where the run itself is banked. Right
                // must not point straight up or down, or there is nothing left to normalise.
                const Vec3 horizontalRight = glm::normalize(Vec3(frame.Right.x, 0.0f, frame.Right.z));
                const Vec3 bankCentre =
                    edgePosition + horizontalRight * (side * c_bankWidth * 0.5f) + Vec3(0.0f, height * 0.5f, 0.0f);
                // The centre lies half the bank's run outwards and half its height up, so the
                // inner edge meets the slope's edge. The width is the sloping length plus 0.2 m,
                // which overlaps the neighbours by 0.1 m on each side: for 4 m, 10.77 + 0.2 =
                // 10.97. A positive bank lifts the right edge, so multiplying by side lifts the
                // outer edge on both sides.
                bank.push_back({{"position", Vector(bankCentre)},
                                {"width", std::hypot(c_bankWidth, height) + 0.2f},
                                {"bank", side * bankAngle}});
                // The field is level across and covers 10 to 100 m beyond the slope's edge at the
                // top of the bank: its centre is 10 + 45 = 55 m out. Scenery() places trees and
                // rocks within that band, so narrowing the field means narrowing their ranges too.
                const Vec3 fieldCentre = edgePosition + horizontalRight * (side * (c_bankWidth + c_fieldWidth * 0.5f)) +
                                         Vec3(0.0f, height, 0.0f);
                field.push_back({{"position", Vector(fieldCentre)}, {"width", c_fieldWidth}, {"bank", 0.0f}});
            }
            const char* name = side < 0 ? "Left" : "Right";
            const Json bankMesh{{"shape", "TerrainStrip"}, {"across", 3}, {"uvLength", 6}, {"path", bank}};
            Json& bankObject = Object(std::string(name) + " Bank");
            bankObject["tag"] = "Ground";
            bankObject["layer"] = c_groundLayer;
            Mesh(bankObject, bankMesh, SnowMaterial(bankTint, c_fresh, std::hypot(c_bankWidth, height), 6.0f), true,
                 false);
            // Friction grows outwards, 0.2 on the bank and 0.3 on the field against 0.06 on plain
            // snow, so leaving the run costs speed.
            Solid(bankObject, bankMesh, 0.2f);
            const Json fieldMesh{{"shape", "TerrainStrip"}, {"across", 6}, {"uvLength", 12}, {"path", field}};
            Json& fieldObject = Object(std::string(name) + " Field");
            fieldObject["layer"] = c_groundLayer;
            Mesh(fieldObject, fieldMesh, SnowMaterial(bankTint, c_fresh, c_fieldWidth, 12.0f), true, false);
            Solid(fieldObject, fieldMesh, 0.3f);
        }
        EdgeWalls();
        SafetyNet();
    }

    // Invisible walls at the foot of both banks keep the rider on the run: it
    // bounces off them as off any wall. One box per stretch between two points.
    void EdgeWalls()
    {
        constexpr float c_height = 2.5f;
        const std::vector<SlopePoint>& points = _course.Slope.Points;
        int index = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const SlopeFrame a = FrameAtPoint(points[i]);
            const SlopeFrame b = FrameAtPoint(points[i + 1]);
            for (const float side : {-1.0f, 1.0f}) {
                // The box is 0.6 m thick and its centre runs 0.3 m outside the edge, so its inner
                // face lies on the edge and takes no width from the run.
                const Vec3 from = a.Position + a.Right * (side * (points[i].Width * 0.5f + 0.3f));
                const Vec3 to = b.Position + b.Right * (side * (points[i + 1].Width * 0.5f + 0.3f));
                const Vec3 along = to - from;
                // Used as a divisor below, so two neighbouring points must not coincide.
                const float length = glm::length(along);
                Json& wall = Object("Edge Wall " + std::to_string(++index));
                wall["tag"] = "Wall";
                wall["layer"] = c_obstaclesLayer;
                // Lifting the centre by 1.25 - 0.3 = 0.95 m makes the wall reach from 0.3 m below
                // the line between the two points to 2.2 m above it. The buried part closes the
                // gap under the wall where the snow dips.
                wall["position"] = Vector((from + to) * 0.5f + Vec3(0.0f, c_height * 0.5f - 0.3f, 0.0f));
                wall["rotation"] = Vector(Engine::Math::EulerAngles(Engine::Math::LookRotation(along / length)));
                // The extra 0.6 m of length runs 0.3 m past both ends, so neighbouring boxes
                // overlap where the slope turns and leave no slit at the joint.
                wall["components"].push_back({{"type", "BoxCollider"},
                                              {"size", Json::array({0.6f, c_height, length + 0.6f})},
                                              {"friction", 0.1},
                                              {"bounciness", 0.0}});
            }
        }
    }

    // Far below the course: whatever falls off the world crashes there and
    // the rider stands up again at the nearest spawner.
    void SafetyNet()
    {
        // Starting from 0 means a course lying wholly above zero still gets its net at -40. With a
        // lowest point of -120 the net's centre is at -160 and, being 20 m thick, its top at -150.
        float lowest = 0.0f;
        for (const SlopePoint& point : _course.Slope.Points) {
            lowest = std::min(lowest, point.Position.y);
        }
        // Centred between the first and last points, the net reaches 2000 m each way, so a course
        // must stay within that distance of its middle. front() and back() need at least one
        // point.
        const Vec3 middle = (_course.Slope.Points.front().Position + _course.Slope.Points.back().Position) * 0.5f;
        Json& net = Object("Safety Net");
        net["tag"] = "Killer";
        net["layer"] = c_obstaclesLayer;
        net["position"] = Vector(Vec3(middle.x, lowest - 40.0f, middle.z));
        Trigger(net, Vec3(4000.0f, 20.0f, 4000.0f));
    }

    // Finds the point by address, so it must be an element of the course's own list; a copy would
    // match nothing and yield the distance of the last point. For points 50 m apart, asking for
    // the second adds 50 once and stops, and the first gives 0. Each call walks the list from the
    // start, so calling it for every point costs the square of their number.
    SlopeFrame FrameAtPoint(const SlopePoint& point) const
    {
        // The frame at a slope point: the path's own at that point's distance.
        float at = 0.0f;
        const std::vector<SlopePoint>& points = _course.Slope.Points;
        for (std::size_t i = 1; i < points.size() && &points[i - 1] != &point; ++i) {
            at += glm::length(points[i].Position - points[i - 1].Position);
        }
        return _path.At(at);
    }

    // A kicker's `at` is its take-off edge: one 6 m long with `at` 100 has its frame at 94. Mesh
    // and collider share one description, with the default snow friction.
    void Kickers()
    {
        int index = 0;
        for (const CourseKicker& kicker : _course.Kickers) {
            const Vec3 size = KickerDimensions(kicker.Size);
            // Its lip at `at`: the ramp begins `length` further up.
            const SlopeFrame frame = _path.At(kicker.At - size.z, kicker.Offset);
            const Json mesh{{"shape", "Kicker"}, {"size", Vector(size)}, {"steps", 10}};
            Json& object = Object("Kicker " + std::to_string(++index), &frame, kicker.Yaw);
            object["tag"] = "Ground";
            object["layer"] = c_groundLayer;
            // A deeper blue than the snow and its shadows, so a kicker reads from far away.
            Mesh(object, mesh, {{"colour", Colour(0.32f, 0.58f, 0.98f)}, {"shading", "Flat"}});
            Solid(object, mesh);
            // An orange lip line, so the take-off reads from far away.
            const SlopeFrame lip = _path.At(kicker.At - 0.05f, kicker.Offset, size.y + 0.02f);
            // Reuses the number of the ramp just written. The line sits 0.05 m before the edge and
            // 0.02 m above the top so that it shows over the ramp's surface. It has no collider,
            // so it does not disturb the take-off.
            Json& line = Object("Kicker " + std::to_string(index) + " Lip", &lip, kicker.Yaw);
            Mesh(line, {{"shape", "Box"}, {"size", Json::array({size.x, 0.06, 0.12})}},
                 {{"colour", Colour(1.0f, 0.55f, 0.1f)}, {"unlit", true}});
        }
    }

    void Rails()
    {
        for (const CourseRail& rail : _course.Rails) {
            // The origin is on the snow under the rail's first point, as no height is passed; the
            // points below carry their own heights. Each rail needs at least one point.
            const SlopeFrame first = _path.At(rail.Points.front().x, rail.Points.front().y);
            Json path = Json::array();
            Json vpath = Json::array();
            for (const Vec3& point : rail.Points) {
                // A rail point holds at, offset and height in x, y and z. Each is put on the slope
                // by itself and then made relative to the origin, still along the world's axes.
                // That is why the rail's object gets a position but no rotation, which would turn
                // the path a second time.
                const Vec3 at = _path.At(point.x, point.y, point.z).Position - first.Position;
                path.push_back({{"position", Vector(at)}});
                vpath.push_back(Vector(at));
            }
            const Json mesh{{"shape", "Tube"}, {"radius", rail.Radius}, {"segments", 10}, {"path", path}};
            Json& object = Object(rail.Name);
            object["position"] = Vector(first.Position);
            object["tag"] = "Rails";
            object["layer"] = c_railsLayer;
            Mesh(object, mesh, {{"colour", Colour(0.9f, 0.18f, 0.16f)}});
            Solid(object, mesh, 0.02f, 0.0f);
            // The component takes the same points as the tube, as bare arrays instead of objects
            // with a "position". Both lists are filled in one loop, so what is ridden stays in
            // line with what is seen.
            Add(object, "Rails", {{"path", vpath}});
            // Posts down to the snow at both ends.
            for (const Vec3* end : {&rail.Points.front(), &rail.Points.back()}) {
                // Half the rail's height puts the post's middle halfway, so it spans from the snow
                // to the rail's centre line. Posts have no collider.
                const SlopeFrame foot = _path.At(end->x, end->y, end->z * 0.5f);
                Json& post = Object(rail.Name + " Post", &foot);
                post["layer"] = c_obstaclesLayer;
                const Json postMesh{{"shape", "Cylinder"}, {"radius", 0.07}, {"height", end->z}, {"segments", 8}};
                Mesh(post, postMesh, {{"colour", Colour(0.3f, 0.3f, 0.34f)}});
            }
        }
    }

    void Halfpipes()
    {
        int index = 0;
        for (const CourseHalfpipe& pipe : _course.Halfpipes) {
            // `at` is the upper end, while the object sits at the middle of its length: `at` 100
            // with a length of 40 puts it at 120. The pipe is one straight piece with the slope's
            // direction at that middle.
            const SlopeFrame frame = _path.At(pipe.At + pipe.Length * 0.5f);
            constexpr float c_deckWidth = 2.5f;
            const Json mesh{{"shape", "Halfpipe"},   {"length", pipe.Length},    {"flatWidth", pipe.FlatWidth},
                            {"radius", pipe.Radius}, {"deckWidth", c_deckWidth}, {"steps", 12}};
            Json& object = Object(pipe.Name.empty() ? "Halfpipe" : pipe.Name, &frame);
            // Built from a counter and not from the name, which may be empty or repeated; the
            // copings below find their parent by it.
            const std::string id = "halfpipe_" + std::to_string(++index);
            object["id"] = id;
            object["tag"] = "HalfpipeWall";
            object["layer"] = c_groundLayer;
            // Groomed snow like the run (u runs over the whole profile, v every 10 m).
            const float profile = pipe.FlatWidth + 3.1416f * pipe.Radius + 2.0f * c_deckWidth;
            Mesh(object, mesh, SnowMaterial(Colour(0.90f, 0.95f, 1.0f), c_groomed, profile, 10.0f));
            Solid(object, mesh);
            // Orange coping along both lips, the edge line every take-off has.
            for (const float side : {-1.0f, 1.0f}) {
                // The position is in the pipe's own space. With the defaults the lips are 3.5 +
                // 4.5 = 8 m to either side and 4.5 m up, and the bar's centre is 0.04 m above
                // that. These pushes can move the array, so `object` must not be used after them.
                _objects.push_back(
                    {{"name", "Coping"},
                     {"parent", id},
                     {"position",
                      Json::array({side * (pipe.FlatWidth * 0.5f + pipe.Radius), pipe.Radius + 0.04f, 0.0f})},
                     {"components",
                      Json::array({{{"type", "MeshRenderer"},
                                    {"isStatic", true},
                                    {"mesh", {{"shape", "Box"}, {"size", Json::array({0.16, 0.1, pipe.Length})}}},
                                    {"material", {{"colour", Colour(1.0f, 0.55f, 0.1f)}, {"unlit", true}}}}})}});
            }
        }
    }

    void Boxes()
    {
        int index = 0;
        for (const CourseBox& box : _course.Trampolines) {
            // Lifted by half its height, the box rests with its underside on the snow; the default
            // 0.5 m is lifted 0.25 m.
            const SlopeFrame frame = _path.At(box.At, box.Offset, box.Size.y * 0.5f);
            Json& object = Object("Trampoline " + std::to_string(++index), &frame);
            object["tag"] = "Trampoline";
            object["layer"] = c_groundLayer;
            Mesh(object, {{"shape", "Box"}, {"size", Vector(box.Size)}},
                 {{"colour", Colour(0.95f, 0.3f, 0.45f)},
                  {"generated",
                   {{"pattern", "Stripes"},
                    {"width", 64},
                    {"height", 64},
                    {"first", Colour(1, 1, 1)},
                    {"period", 16}}}});
            object["components"].push_back({{"type", "BoxCollider"},
                                            {"size", Vector(box.Size)},
                                            {"friction", 0.3},
                                            {"bounciness", box.Bounciness}});
        }
        // Killers share CourseBox with the trampolines but ignore its bounciness. They get a
        // trigger and no mesh, so they are invisible and do not stop the rider by themselves; the
        // "Killer" tag marks them, as it does the safety net.
        index = 0;
        for (const CourseBox& box : _course.Killers) {
            const SlopeFrame frame = _path.At(box.At, box.Offset, box.Size.y * 0.5f);
            Json& object = Object("Killer " + std::to_string(++index), &frame);
            object["tag"] = "Killer";
            object["layer"] = c_obstaclesLayer;
            Trigger(object, box.Size);
        }
    }

    void Walls()
    {
        int index = 0;
        for (const CourseWall& wall : _course.Walls) {
            // Straight pieces of at most 8 m follow the slope's turns.
            const int pieces = std::max(1, static_cast<int>(std::ceil((wall.To - wall.From) / 8.0f)));
            const float length = (wall.To - wall.From) / static_cast<float>(pieces);
            for (int p = 0; p < pieces; ++p) {
                const float at = wall.From + length * (static_cast<float>(p) + 0.5f);
                const SlopeFrame frame = _path.At(at, wall.Offset, wall.Height * 0.5f);
                Json& object = Object("Wall " + std::to_string(++index), &frame);
                object["tag"] = "Wall";
                object["layer"] = c_obstaclesLayer;
                // The 0.05 m of extra length overlaps neighbouring pieces slightly, which hides
                // the joints on a straight stretch. The collider uses the same size as the mesh.
                const Vec3 size(0.3f, wall.Height, length + 0.05f);
                Mesh(object, {{"shape", "Box"}, {"size", Vector(size)}},
                     {{"colour", Colour(0.95f, 0.45f, 0.1f)},
                      {"generated",
                       {{"pattern", "Stripes"},
                        {"width", 64},
                        {"height", 64},
                        {"first", Colour(1, 1, 1)},
                        {"period", 16}}}});
                object["components"].push_back(
                    {{"type", "BoxCollider"}, {"size", Vector(size)}, {"friction", 0.1}, {"bounciness", 0.4}});
            }
        }
    }

    void Areas()
    {
        for (const CourseArea& area : _course.Areas) {
            const float at = (area.From + area.To) * 0.5f;
            // The volume is 4 m high and its centre 2 m up, so it starts at the snow. It is a
            // single straight box turned like the slope at its middle, so a long area does not
            // follow a bend.
            const SlopeFrame frame = _path.At(at, area.Offset, 2.0f);
            // A width of 0 takes the slope's width at the area's middle, for the whole length of
            // the area.
            const float width = area.Width > 0.0f ? area.Width : frame.Width;
            Json& object = Object(area.Name, &frame);
            object["tag"] = "Area";
            object["layer"] = c_pickupsLayer;
            Trigger(object, Vec3(width, 4.0f, area.To - area.From));
        }
    }

    void Coins()
    {
        // Apples, pumpkins and cheese: red, orange and yellow, each a size bigger.
        static constexpr const char* c_kindNames[] = {"Apple", "Pumpkin", "Cheese"};
        static const Json c_colours[] = {Colour(0.9f, 0.16f, 0.14f), Colour(1.0f, 0.5f, 0.1f),
                                         Colour(1.0f, 0.85f, 0.2f)};
        static constexpr float c_radius[] = {0.32f, 0.4f, 0.5f};
        int index = 0;
        for (const CourseCoins& group : _course.Coins) {
            const auto kind = static_cast<std::size_t>(group.Kind);
            for (int i = 0; i < group.Count; ++i) {
                // Runs from 0 at the first coin to 1 at the last. A single coin counts as the
                // middle, which avoids dividing by zero and gives it the full arc.
                const float t = group.Count > 1 ? static_cast<float>(i) / static_cast<float>(group.Count - 1) : 0.5f;
                // A parabola that is 0 at both ends and reaches Arc at the middle. Five coins with
                // an arc of 2 are lifted 0, 1.5, 2, 1.5 and 0 m; with an even count no coin stands
                // exactly at the peak.
                const float lift = group.Arc * 4.0f * t * (1.0f - t);
                const SlopeFrame frame =
                    _path.At(group.At + group.Spacing * static_cast<float>(i), group.Offset, group.Height + lift);
                Json& object = Object(std::string("Coin ") + c_kindNames[kind] + " " + std::to_string(++index), &frame);
                object["tag"] = "Coin";
                object["layer"] = c_pickupsLayer;
                // Replaces the slope's rotation that Object() wrote, so coins face the same way
                // wherever the slope turns or banks; only the position comes from the frame.
                object["rotation"] = Json::array({90.0, 0.0, 0.0});
                // Static: coins stand still, and the renderer rebuilds only the
                // batch cell of one that is picked up.
                Mesh(object, {{"shape", "Cylinder"}, {"radius", c_radius[kind]}, {"height", 0.08}, {"segments", 20}},
                     {{"colour", c_colours[kind]}}, true, true);
                // The trigger is 0.15 m larger than the coin, so an apple of 0.32 m is picked up
                // from 0.47 m.
                object["components"].push_back(
                    {{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", c_radius[kind] + 0.15f}});
                Add(object, "Coin", {{"CoinType", c_kindNames[kind]}});
            }
        }
    }

    // Letters are built from cubes on a 5 x 5 grid, so they read from afar
    // without a font on the slope.
    void Letters()
    {
        // Each glyph is 25 characters, five rows of five from the top down, where the literals
        // join into one string. A row of another length would shift the rows after it.
        static const std::map<char, const char*> c_glyphs = {{'G', "01111"
                                                                   "10000"
                                                                   "10011"
                                                                   "10001"
                                                                   "01111"},
                                                             {'L', "10000"
                                                                   "10000"
                                                                   "10000"
                                                                   "10000"
                                                                   "11111"},
                                                             {'A', "01110"
                                                                   "10001"
                                                                   "11111"
                                                                   "10001"
                                                                   "10001"},
                                                             {'C', "01111"
                                                                   "10000"
                                                                   "10000"
                                                                   "10000"
                                                                   "01111"},
                                                             {'E', "11111"
                                                                   "10000"
                                                                   "11110"
                                                                   "10000"
                                                                   "11111"},
                                                             {'M', "10001"
                                                                   "11011"
                                                                   "10101"
                                                                   "10001"
                                                                   "10001"},
                                                             {'U', "10001"
                                                                   "10001"
                                                                   "10001"
                                                                   "10001"
                                                                   "01110"},
                                                             {'T', "11111"
                                                                   "00100"
                                                                   "00100"
                                                                   "00100"
                                                                   "00100"}};
        for (const CourseLetter& letter : _course.Letters) {
            // Only the first character picks the glyph, while the id, the name and the component
            // take the whole string. A character that is not in the table, a lower-case one
            // included, is passed over without an object, and so is an empty string, which looks
            // up '?'.
            const auto glyph = c_glyphs.find(letter.Letter.empty() ? '?' : letter.Letter[0]);
            if (glyph == c_glyphs.end()) {
                continue;
            }
            SlopeFrame frame = _path.At(letter.At, letter.Offset, letter.Height);
            const std::string id = "letter_" + letter.Letter;
            Json& object = Object("Letter " + letter.Letter, &frame);
            object["id"] = id;
            object["layer"] = c_pickupsLayer;
            object["components"].push_back({{"type", "SphereCollider"}, {"isTrigger", true}, {"radius", 0.9}});
            Add(object, "LetterObject", {{"letter", letter.Letter}});
            // The readable face looks along -Z with +X to the reader's right (the
            // letter turns its back to the camera, see LetterObject). The blocks
            // are one mesh: a letter turns every frame, so it is one draw.
            constexpr float c_cell = 0.22f;
            Json rows = Json::array();
            for (int row = 0; row < 5; ++row) {
                // Takes five characters from row * 5 on: row 2 of 'L' is characters 10 to 14,
                // "10000".
                rows.push_back(std::string(glyph->second + row * 5, 5));
            }
            // Written here and not through Mesh(), which would mark the renderer static by
            // default; a letter turns every frame.
            object["components"].push_back(
                {{"type", "MeshRenderer"},
                 {"mesh", {{"shape", "BlockGrid"}, {"rows", rows}, {"size", Json::array({c_cell, c_cell, c_cell})}}},
                 {"material", {{"colour", Colour(0.2f, 0.45f, 1.0f)}}}});
        }
    }

    void Spawners()
    {
        int index = 0;
        for (const CourseSpawner& spawner : _course.Spawners) {
            const SlopeFrame frame = _path.At(spawner.At, spawner.Offset, 0.3f);
            // The counter moves only for spawners other than the start, so those are numbered from
            // 1 without gaps. No frame is passed, as it would tilt the object with the slope.
            Json& object = Object(spawner.Start ? "Start" : "Spawner " + std::to_string(++index));
            // Upright and heading down the slope: the rider takes the spawner's orientation.
            object["position"] = Vector(frame.Position);
            // Takes only the heading from the slope's direction: forward along +Z gives 0 degrees
            // and halfway between +X and +Z gives 45. Pitch and banking are left out.
            object["rotation"] = Json::array({0.0f, glm::degrees(std::atan2(frame.Forward.x, frame.Forward.z)), 0.0f});
            Add(object, "PlayerSpawner", {{"startingPoint", spawner.Start}});
        }
    }

    void Finish()
    {
        const SlopeFrame frame = _path.At(_course.Finish.At);
        Json& gate = Object("Finish", &frame);
        gate["tag"] = "Finish";
        gate["layer"] = c_pickupsLayer;
        // Four metres wider than the run and 8 m high, raised by 4 m so that it starts at the
        // snow: a rider close to the edge or in the air still passes through it.
        Trigger(gate, Vec3(frame.Width + 4.0f, 8.0f, 1.5f), Vec3(0.0f, 4.0f, 0.0f));
        // An arch: two posts and a chequered banner across the run.
        const float half = frame.Width * 0.5f - 0.5f;
        for (const float side : {-1.0f, 1.0f}) {
            const SlopeFrame post = _path.At(_course.Finish.At, side * half, 2.5f);
            Json& object = Object("Finish Post", &post);
            Mesh(object, {{"shape", "Box"}, {"size", Json::array({0.5, 5.0, 0.5})}},
                 {{"colour", Colour(0.15f, 0.2f, 0.35f)}});
        }
        const SlopeFrame banner = _path.At(_course.Finish.At, 0.0f, 5.2f);
        Json& object = Object("Finish Banner", &banner);
        Mesh(object, {{"shape", "Box"}, {"size", Json::array({frame.Width - 0.5f, 1.2, 0.2})}},
             {{"colour", Colour(1, 1, 1)},
              {"generated",
               {{"pattern", "Dots"},
                {"width", 64},
                {"height", 16},
                {"first", Colour(0.1f, 0.1f, 0.12f)},
                {"period", 8}}}});
    }

    // Trees and rocks draw from the same generator in turn, so an added or removed draw, or
    // another tree count, changes everything placed after it. Flags use no random numbers and
    // depend only on their count and the slope.
    void Scenery()
    {
        const CourseScenery& scenery = _course.Scenery;
        const float length = _path.Length();
        // `side` is -1 or 1 and `out` is metres beyond the slope's edge, measured level. The path
        // is asked twice because the width at `at` must be known before the edge can be found. The
        // bank's height lifts the point to the level of the field.
        auto fieldPoint = [&](float side, float at, float out) {
            // A point on the field beside the banks: the slope's edge frame, pushed out.
            const SlopeFrame edge = _path.At(at, side * _path.At(at).Width * 0.5f);
            const Vec3 horizontal = glm::normalize(Vec3(edge.Right.x, 0.0f, edge.Right.z));
            return edge.Position + horizontal * (side * out) + Vec3(0.0f, _course.Slope.BankHeight, 0.0f);
        };
        // Trees grow in groves: most stand a few metres from the last one, a
        // few start a new grove; tall spruces with many tiers among squat firs,
        // each with its own load of snow.
        float side = 1.0f;
        float at = 0.0f;
        float out = 20.0f;
        for (int i = 0; i < scenery.Trees; ++i) {
            // The first tree always starts a grove, so the starting values above are never used
            // for placing. Since || stops early, that tree also draws no number for this test.
            if (i == 0 || _random.Value() < 0.35f) {
                side = _random.Value() < 0.5f ? -1.0f : 1.0f;
                at = _random.Range(0.0f, length);
                // The product of two random factors favours small values: distances run from 11 to
                // 66 m but average about 25, so trees crowd near the run and thin out behind. The
                // bank ends at 10 m, so 11 keeps the trunks off it.
                out = 11.0f + _random.Range(0.0f, 1.0f) * _random.Range(0.0f, 55.0f);
            } else {
                // Steps from the previous tree, so a grove can wander; the limits keep it beside
                // the course and on the field.
                at = std::clamp(at + _random.Range(-9.0f, 9.0f), 0.0f, length);
                out = std::clamp(out + _random.Range(-6.0f, 6.0f), 11.0f, 80.0f);
            }
            const bool spruce = _random.Value() < 0.4f;
            const float height = spruce ? _random.Range(7.0f, 12.0f) : _random.Range(3.5f, 8.0f);
            const auto seed = static_cast<int>(_random.Range(0, 1000));
            const float snow = _random.Range(0.3f, 0.6f);
            Json& tree = Object("Tree " + std::to_string(i + 1));
            tree["position"] = Vector(fieldPoint(side, at, out) - Vec3(0.0f, 0.1f, 0.0f));
            tree["rotation"] = Json::array({0.0, _random.Range(0.0f, 360.0f), 0.0});
            // The seed also varies the tiers: spruces get 5 to 7 and firs 3 or 4. A spruce with
            // seed 500 has 5 + 500 % 3 = 7.
            const Json mesh{{"shape", "Tree"},
                            {"height", height},
                            {"tiers", spruce ? 5 + seed % 3 : 3 + seed % 2},
                            {"seed", seed},
                            {"snow", snow}};
            Mesh(tree, mesh, {{"colour", Colour(1, 1, 1)}, {"shading", "Flat"}});
        }
        // Rocks lie alone or in small heaps; warm and cool greys, snow on top.
        for (int i = 0; i < scenery.Rocks; ++i) {
            // `side`, `at` and `out` carry over from the trees, so the first rock must draw its
            // own place; otherwise it would lean on the last tree.
            if (i == 0 || _random.Value() < 0.5f) {
                side = _random.Value() < 0.5f ? -1.0f : 1.0f;
                at = _random.Range(0.0f, length);
                out = _random.Range(10.5f, 40.0f);
            } else {
                at = std::clamp(at + _random.Range(-2.5f, 2.5f), 0.0f, length);
                out = std::clamp(out + _random.Range(-2.0f, 2.0f), 10.5f, 60.0f);
            }
            Json& rock = Object("Rock " + std::to_string(i + 1));
            // Sunk 0.15 m into the snow, a little more than the trees' 0.1 m, so that no underside
            // shows on uneven ground.
            rock["position"] = Vector(fieldPoint(side, at, out) - Vec3(0.0f, 0.15f, 0.0f));
            rock["rotation"] = Json::array({0.0, _random.Range(0.0f, 360.0f), 0.0});
            const float grey = _random.Range(0.4f, 0.55f);
            const Json mesh{{"shape", "Rock"},
                            {"radius", _random.Range(0.5f, 2.2f)},
                            {"seed", i + 7},
                            {"detail", 1},
                            {"snow", _random.Range(0.35f, 0.7f)}};
            Mesh(rock, mesh, {{"colour", Colour(grey, grey * 1.02f, grey * 1.08f)}, {"shading", "Flat"}});
        }
        // Slalom flags along both edges, alternating colours.
        for (int i = 0; i < scenery.Flags; ++i) {
            const float side = i % 2 == 0 ? -1.0f : 1.0f;
            // Puts each flag at the middle of its equal share of the course: 20 flags on 400 m
            // stand at 10, 30, 50 and so on, none right at the start or the end.
            const float at = length * (static_cast<float>(i) + 0.5f) / static_cast<float>(std::max(1, scenery.Flags));
            const SlopeFrame pole = _path.At(at, side * (_path.At(at).Width * 0.5f - 0.8f), 0.9f);
            Json& flag = Object("Flag " + std::to_string(i + 1), &pole);
            Mesh(flag, {{"shape", "Cylinder"}, {"radius", 0.04}, {"height", 1.8}, {"segments", 6}},
                 {{"colour", Colour(0.2f, 0.2f, 0.22f)}});
            // The cloth is 0.6 m wide and its centre 0.3 m nearer the middle of the run than the
            // pole, so its outer edge touches the pole. Poles stand 0.8 m inside the slope's edge.
            const SlopeFrame cloth = _path.At(at, side * (_path.At(at).Width * 0.5f - 0.8f) - side * 0.3f, 1.5f);
            Json& banner = Object("Flag Cloth", &cloth);
            // Sides alternate with every flag and colours with every second one: flags 0 and 1 are
            // red, left and right, and 2 and 3 are blue. Along either edge the colours therefore
            // take turns.
            Mesh(banner, {{"shape", "Box"}, {"size", Json::array({0.6, 0.4, 0.03})}},
                 {{"colour", i % 4 < 2 ? Colour(0.9f, 0.15f, 0.15f) : Colour(0.15f, 0.35f, 0.9f)}});
        }
        // The distant ranges are painted into the sky (Lighting).
    }

    void LevelObject()
    {
        // The ride's controls, the same on every course: the on-screen joystick
        // and buttons (keys and pads drive them too) and the balance bar.
        if (Registered("RideInput")) {
            _objects.push_back({{"name", "Ride HUD"}, {"template", c_rideHudTemplate}});
        }
        // The ride's scoring when the course is opened without the level state
        // (`--scene`, the headless harness); beside the level state's own
        // score manager the host does nothing.
        if (Registered("ScoreManagerHost")) {
            _objects.push_back({{"name", "Scoring"}, {"components", Json::array({{{"type", "ScoreManagerHost"}}})}});
        }
        // The references must match the ids written by Camera() and CourseRoot(). The rider is
        // named as a template for the level, so no rider object is written here. If Level is not
        // registered, the object stays with an empty component list.
        Json level{{"name", "Level"}, {"components", Json::array()}};
        Add(level, "Level",
            {{"playerPrefab", {{"template", c_riderTemplate}}},
             {"cameraRig", {{"ref", "camera"}}},
             {"location", {{"ref", "course"}}}});
        _objects.push_back(std::move(level));
    }

    const Course& _course;
    std::string _file;
    CoursePath _path;
    Engine::Math::Random _random;
    // Object() hands out references into this array, so every append may invalidate the earlier
    // ones.
    Json _objects = Json::array();
};

} // namespace

// Only the first problem found is reported, with its path in the course file. The check must come
// before the writer, which takes the first and last slope and rail points without testing for
// empty lists.
std::string BuildCourseScene(const Course& course, const std::string& file)
{
    const std::vector<CourseProblem> problems = ValidateCourse(course);
    if (!problems.empty()) {
        throw Engine::Core::DataError(file, problems.front().Path, problems.front().Message);
    }
    return SceneWriter(course, file).Write();
}

// Goes through the text so that a built course passes the same parser and loader as a scene held
// in JSON. `document` must stay alive during BuildScene(), which reads from its root. If
// validation or parsing fails, a DataError is thrown before the world is touched.
void BuildCourse(const Course& course, const std::string& file, Engine::Core::World& world)
{
    const std::string text = BuildCourseScene(course, file);
    std::string error;
    const std::optional<Engine::Core::JsonDocument> document = Engine::Core::JsonDocument::Parse(text, error);
    if (!document) {
        throw Engine::Core::DataError(file, "", "the built scene does not parse: " + error);
    }
    Engine::Core::SceneFile::BuildScene(file, document->Root(), world);
}

} // namespace Game::Level
