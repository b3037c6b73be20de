/*
 * Holds the sizes of the kickers and describes the course data to the type registry. Enumerations
 * are registered first, then the records for the parts of a course, and last the Course asset that
 * gathers them. Each entry ties a name to a C++ member, so renaming a member leaves the registered
 * name alone, while editing the string changes the name the registry knows.
 */
#include "game/level/Course.h"

#include "engine/core/TypeRegistry.h"

namespace Game::Level {

Engine::Math::Vec3 KickerDimensions(KickerSizes size)
{
    // The middle component rises from 0.8 to 1.2 to 1.8. Large is the one size whose first and
    // third components differ, 5 and 6.
    switch (size) {
    case KickerSizes::Small:
        return {3.0f, 0.8f, 3.0f};
    case KickerSizes::Medium:
        return {4.0f, 1.2f, 4.0f};
    case KickerSizes::Large:
        return {5.0f, 1.8f, 6.0f};
    }
    // Reached for a value outside the three members, such as a cast integer. It repeats the Medium
    // numbers, so a change to Medium has to be made here too.
    return {4.0f, 1.2f, 4.0f};
}

void RegisterCourseTypes(Engine::Core::TypeRegistry& types)
{
    types.Enum<SurfaceTypes>(
        "SurfaceTypes", {{"Snow", SurfaceTypes::Snow}, {"Ice", SurfaceTypes::Ice}, {"Powder", SurfaceTypes::Powder}});
    // A fourth size needs an entry here and a case in KickerDimensions; without the case it would
    // get the fallback dimensions.
    types.Enum<KickerSizes>(
        "KickerSizes", {{"Small", KickerSizes::Small}, {"Medium", KickerSizes::Medium}, {"Large", KickerSizes::Large}});
    // The coins' kinds are the game's own; the scoring registers them too.
    if (types.FindEnum(typeid(Model::CoinType)) == nullptr) {
        // Skipped when the scoring registered the type first, so both places should list the same
        // names, or the result would depend on which ran first. CoinTypeFromName keeps a table of
        // these names too, and a new kind has to be added there for conditions to use it by name.
        types.Enum<Model::CoinType>("CoinType", {{"Apple", Model::CoinType::Apple},
                                                 {"Pumpkin", Model::CoinType::Pumpkin},
                                                 {"Cheese", Model::CoinType::Cheese}});
    }
    types.Record<SlopePoint>("SlopePoint")
        .Field("position", &SlopePoint::Position)
        .Field("width", &SlopePoint::Width)
        .Field("bank", &SlopePoint::Bank)
        .Field("surface", &SlopePoint::Surface);
    types.Record<CourseSlope>("CourseSlope")
        .Field("points", &CourseSlope::Points)
        .Field("bankHeight", &CourseSlope::BankHeight);
    // The placement names recur across the records. Kickers, boxes, coins, letters and spawners
    // have "at" with "offset"; halfpipes and the finish have "at" alone; walls and areas span
    // "from" and "to" with an "offset". Keeping to them lets a new part read like the others.
    types.Record<CourseKicker>("CourseKicker")
        .Field("at", &CourseKicker::At)
        .Field("offset", &CourseKicker::Offset)
        .Field("size", &CourseKicker::Size)
        .Field("yaw", &CourseKicker::Yaw);
    types.Record<CourseRail>("CourseRail")
        .Field("name", &CourseRail::Name)
        .Field("points", &CourseRail::Points)
        .Field("radius", &CourseRail::Radius);
    types.Record<CourseHalfpipe>("CourseHalfpipe")
        .Field("name", &CourseHalfpipe::Name)
        .Field("at", &CourseHalfpipe::At)
        .Field("length", &CourseHalfpipe::Length)
        .Field("flatWidth", &CourseHalfpipe::FlatWidth)
        .Field("radius", &CourseHalfpipe::Radius);
    types.Record<CourseBox>("CourseBox")
        .Field("at", &CourseBox::At)
        .Field("offset", &CourseBox::Offset)
        .Field("size", &CourseBox::Size)
        .Field("bounciness", &CourseBox::Bounciness);
    types.Record<CourseWall>("CourseWall")
        .Field("from", &CourseWall::From)
        .Field("to", &CourseWall::To)
        .Field("offset", &CourseWall::Offset)
        .Field("height", &CourseWall::Height);
    // Shares "from", "to" and "offset" with CourseWall, but carries a width where the wall has a
    // height, and has a name.
    types.Record<CourseArea>("CourseArea")
        .Field("name", &CourseArea::Name)
        .Field("from", &CourseArea::From)
        .Field("to", &CourseArea::To)
        .Field("offset", &CourseArea::Offset)
        .Field("width", &CourseArea::Width);
    types.Record<CourseCoins>("CourseCoins")
        .Field("kind", &CourseCoins::Kind)
        .Field("at", &CourseCoins::At)
        .Field("offset", &CourseCoins::Offset)
        .Field("height", &CourseCoins::Height)
        .Field("count", &CourseCoins::Count)
        .Field("spacing", &CourseCoins::Spacing)
        .Field("arc", &CourseCoins::Arc);
    types.Record<CourseLetter>("CourseLetter")
        .Field("letter", &CourseLetter::Letter)
        .Field("at", &CourseLetter::At)
        .Field("offset", &CourseLetter::Offset)
        .Field("height", &CourseLetter::Height);
    types.Record<CourseSpawner>("CourseSpawner")
        .Field("at", &CourseSpawner::At)
        .Field("offset", &CourseSpawner::Offset)
        .Field("start", &CourseSpawner::Start);
    types.Record<CourseFinish>("CourseFinish").Field("at", &CourseFinish::At);
    types.Record<CourseScenery>("CourseScenery")
        .Field("trees", &CourseScenery::Trees)
        .Field("rocks", &CourseScenery::Rocks)
        .Field("flags", &CourseScenery::Flags)
        .Field("mountains", &CourseScenery::Mountains)
        .Field("seed", &CourseScenery::Seed);
    // The two colours are registered through Colour and the fog distances through Field; another
    // colour member should follow the first form.
    types.Record<CourseSky>("CourseSky")
        .Colour("zenith", &CourseSky::Zenith)
        .Colour("horizon", &CourseSky::Horizon)
        .Field("fogStart", &CourseSky::FogStart)
        .Field("fogEnd", &CourseSky::FogEnd);
    types.Record<CourseLight>("CourseLight")
        .Field("rotation", &CourseLight::Rotation)
        .Field("intensity", &CourseLight::Intensity);
    // Course is the only type registered as an Asset; the others are records or enumerations. A
    // new member of Course needs a line here as well, or the registry will not know of it.
    types.Asset<Course>("Course")
        .Field("version", &Course::Version)
        .Field("slope", &Course::Slope)
        .Field("kickers", &Course::Kickers)
        .Field("rails", &Course::Rails)
        .Field("halfpipes", &Course::Halfpipes)
        .Field("trampolines", &Course::Trampolines)
        .Field("walls", &Course::Walls)
        .Field("killers", &Course::Killers)
        .Field("areas", &Course::Areas)
        .Field("coins", &Course::Coins)
        .Field("letters", &Course::Letters)
        .Field("spawners", &Course::Spawners)
        .Field("finish", &Course::Finish)
        .Field("scenery", &Course::Scenery)
        .Field("sky", &Course::Sky)
        .Field("light", &Course::Light)
        .Field("tutorial", &Course::Tutorial);
}

} // namespace Game::Level
