/*
 * Collects the problems of a course instead of stopping at the first one. A Checker borrows the
 * course for one run and appends to a shared problem list. The slope is checked first, because the
 * later checks measure against a CoursePath, which throws on too few or coinciding points; if that
 * check fails, the slope's problems are the whole result. Otherwise sizes, spawners and finish,
 * letters, names and features follow, and placements go through OnSlope, which reports the problem
 * itself and tells the caller whether to go on. Many ranges are written as a negated valid
 * condition, so that NaN fails them too.
 */
#include "game/level/CourseCheck.h"

#include "game/level/CoursePath.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>

namespace Game::Level {
namespace {

constexpr std::size_t c_maxSlopePoints = 200;
constexpr std::size_t c_maxEntries = 2000;
constexpr std::size_t c_maxRailPoints = 200;
constexpr int c_maxCoinsInGroup = 50;
// Doubles as the set of accepted letters and the list of required ones, so CheckLetters needs no
// second table. Matching is case-sensitive: "g" is refused.
constexpr const char* c_letters = "GLACEMUT";

class Checker {
public:
    explicit Checker(const Course& course) : _course(course) {}

    // Call once per Checker: the problem list is moved out at the end. The explicit move is needed
    // because returning a member would otherwise copy it.
    std::vector<CourseProblem> Run()
    {
        if (!CheckSlope()) {
            return std::move(_problems);
        }
        // From here on _path holds a value; OnSlope, Unreachable and CheckFeatures dereference it
        // without testing, so they must not run earlier.
        _path.emplace(_course.Slope.Points);
        CheckSizes();
        CheckSpawnersAndFinish();
        CheckLetters();
        CheckNames();
        CheckFeatures();
        return std::move(_problems);
    }

private:
    void Add(std::string path, std::string message) { _problems.push_back({std::move(path), std::move(message)}); }

    static std::string Index(const char* list, std::size_t i)
    {
        return std::string(list) + "[" + std::to_string(i) + "]";
    }

    static bool Finite(const Engine::Math::Vec3& v)
    {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
    }

    // Returns false only for faults that make measuring along the slope impossible or meaningless.
    // It goes through all points before returning, so one run shows each bad point.
    bool CheckSlope()
    {
        const std::vector<SlopePoint>& points = _course.Slope.Points;
        if (points.size() < 2 || points.size() > c_maxSlopePoints) {
            Add("slope.points",
                "expected 2 to " + std::to_string(c_maxSlopePoints) + " points, got " + std::to_string(points.size()));
            return false;
        }
        bool ok = true;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const std::string at = "slope.points[" + std::to_string(i) + "]";
            if (!Finite(points[i].Position)) {
                Add(at + ".position", "expected finite numbers");
                // The distance test below uses the same 1 mm limit as CoursePath's constructor, so
                // a slope that passes here does not make it throw. After a non-finite point the
                // distance is not below the limit, so the good neighbour is not blamed as well.
                ok = false;
            } else if (i > 0 && glm::length(points[i].Position - points[i - 1].Position) < 1e-3f) {
                Add(at + ".position", "the same place as the point before");
                ok = false;
            }
            if (!(points[i].Width > 0.0f && points[i].Width <= 200.0f)) {
                Add(at + ".width", "expected a width in (0, 200] metres, got " + std::to_string(points[i].Width));
                ok = false;
            }
            if (!(std::abs(points[i].Bank) <= 45.0f)) {
                Add(at + ".bank", "expected a banking within ±45 degrees, got " + std::to_string(points[i].Bank));
                ok = false;
            }
        }
        // Leaves ok unchanged: the bank height plays no part in the path, so the remaining checks
        // can still run and report.
        if (!(_course.Slope.BankHeight >= 0.0f && _course.Slope.BankHeight <= 30.0f)) {
            Add("slope.bankHeight", "expected 0 to 30 metres");
        }
        return ok;
    }

    // An oversized list is reported but not cut short; the later checks still visit its entries.
    void CheckSizes()
    {
        const std::pair<const char*, std::size_t> lists[] = {
            {"kickers", _course.Kickers.size()},     {"rails", _course.Rails.size()},
            {"halfpipes", _course.Halfpipes.size()}, {"trampolines", _course.Trampolines.size()},
            {"walls", _course.Walls.size()},         {"killers", _course.Killers.size()},
            {"areas", _course.Areas.size()},         {"coins", _course.Coins.size()},
            {"letters", _course.Letters.size()},     {"spawners", _course.Spawners.size()}};
        for (const auto& [name, size] : lists) {
            if (size > c_maxEntries) {
                Add(name, "expected at most " + std::to_string(c_maxEntries) + " entries, got " + std::to_string(size));
            }
        }
        const CourseScenery& s = _course.Scenery;
        const std::pair<const char*, int> counts[] = {{"scenery.trees", s.Trees},
                                                      {"scenery.rocks", s.Rocks},
                                                      {"scenery.flags", s.Flags},
                                                      {"scenery.mountains", s.Mountains}};
        for (const auto& [name, count] : counts) {
            // The cast keeps the comparison signed; without it a negative count would be converted
            // to a huge unsigned value.
            if (count < 0 || count > static_cast<int>(c_maxEntries)) {
                Add(name, "expected 0 to " + std::to_string(c_maxEntries));
            }
        }
    }

    // Whether (at, offset) with a half width lies on the slope.
    bool OnSlope(const std::string& path, float at, float offset, float halfWidth = 0.0f)
    {
        // The length test comes first because CoursePath::At clamps its distance: a place past the
        // end would otherwise be measured against the last point's width. At most one problem is
        // added per call.
        if (!(at >= 0.0f && at <= _path->Length())) {
            Add(path + ".at", "off the slope: expected 0 to " + std::to_string(static_cast<int>(_path->Length())) +
                                  " metres along it, got " + std::to_string(at));
            return false;
        }
        // The width is interpolated at this distance. On a slope 20 m wide half is 10, so offset
        // -9.6 with a half width of 0.5 reaches 10.1 and is refused, while offset 9.5 just fits.
        const float half = _path->At(at).Width * 0.5f;
        if (!(std::abs(offset) + halfWidth <= half)) {
            Add(path + ".offset", "off the slope: it reaches " + std::to_string(std::abs(offset) + halfWidth) +
                                      " m from the centre line, the slope is " + std::to_string(half) +
                                      " m each side there");
            return false;
        }
        return true;
    }

    // Both bounds are inclusive. The bounds in the message are cut to three characters ("0.300000"
    // becomes "0.3"), which reads correctly only for limits from 0 up to below 10.
    void CheckHeight(const std::string& path, float height, float low, float high, const char* what)
    {
        if (!(height >= low && height <= high)) {
            Add(path, std::string(what) + ": expected " + std::to_string(low).substr(0, 3) + " to " +
                          std::to_string(high).substr(0, 3) + " m above the snow, got " + std::to_string(height));
        }
    }

    void CheckSpawnersAndFinish()
    {
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < _course.Spawners.size(); ++i) {
            const CourseSpawner& spawner = _course.Spawners[i];
            // The result is ignored on purpose: a misplaced spawner still counts as a start and
            // still gets the reachability test below.
            OnSlope(Index("spawners", i), spawner.At, spawner.Offset, 0.5f);
            if (spawner.Start) {
                starts.push_back(i);
            }
        }
        if (starts.size() != 1) {
            Add("spawners",
                "expected exactly one start spawner (\"start\": true), got " + std::to_string(starts.size()));
        }
        // A negative distance stands for a course without a finish. Both early returns skip the
        // reachability test, which would otherwise repeat one bad finish for every spawner.
        if (_course.Finish.At < 0.0f) {
            Add("finish", "the course has no finish");
            return;
        }
        if (!OnSlope("finish", _course.Finish.At, 0.0f)) {
            return;
        }
        for (std::size_t i = 0; i < _course.Spawners.size(); ++i) {
            if (auto reason = Unreachable(_course.Spawners[i])) {
                Add(Index("spawners", i), "the finish cannot be reached from here: " + *reason);
            }
        }
    }

    // Gives the first reason the finish is out of reach, or nullopt. It expects a finish already
    // known to be on the slope.
    std::optional<std::string> Unreachable(const CourseSpawner& spawner) const
    {
        const float finish = _course.Finish.At;
        if (spawner.At >= finish) {
            return "it is not above the finish on the slope";
        }
        // The start height is taken at the spawner's own offset, so banking counts, while the
        // samples below follow the centre line in 1 m steps. Half a metre of rise is tolerated:
        // from a start at 100 m, a sample at 100.4 passes and one at 100.6 is reported.
        const float startHeight = _path->At(spawner.At, spawner.Offset).Position.y;
        for (float at = spawner.At; at <= finish; at += 1.0f) {
            if (_path->At(at).Position.y > startHeight + 0.5f) {
                return "the slope climbs above the spawner " + std::to_string(static_cast<int>(at - spawner.At)) +
                       " m further down";
            }
        }
        for (const CourseBox& killer : _course.Killers) {
            const float half = _path->At(killer.At).Width * 0.5f;
            const bool between = killer.At > spawner.At && killer.At < finish;
            // Blocks only when strictly between spawner and finish, centred to within 1 cm and at
            // least as wide as the slope there: on 30 m of slope, a size of 30 blocks and 29
            // leaves a gap.
            if (between && std::abs(killer.Offset) <= 0.01f && killer.Size.x * 0.5f >= half) {
                return "a crash volume spans the whole slope " + std::to_string(static_cast<int>(killer.At)) +
                       " m along";
            }
        }
        return std::nullopt;
    }

    void CheckLetters()
    {
        std::map<char, int> seen;
        for (std::size_t i = 0; i < _course.Letters.size(); ++i) {
            const CourseLetter& letter = _course.Letters[i];
            const std::string path = Index("letters", i);
            const std::string valid(c_letters);
            if (letter.Letter.size() != 1 || valid.find(letter.Letter[0]) == std::string::npos) {
                Add(path + ".letter", "expected one of G, L, A, C, E, M, U, T, got \"" + letter.Letter + "\"");
                // An invalid entry is not counted, so the letter it was meant to be also turns up
                // in the missing list.
                continue;
            }
            // Comparing with exactly 2 reports a repeated letter once, at its second place, even
            // if a third follows. Letters count as placed before their position is checked, so one
            // off the slope is not also called missing.
            if (++seen[letter.Letter[0]] == 2) {
                Add(path + ".letter", "the letter " + letter.Letter + " is placed twice");
            }
            if (OnSlope(path, letter.At, letter.Offset, 0.5f)) {
                CheckHeight(path + ".height", letter.Height, 0.3f, 6.0f, "out of reach");
            }
        }
        std::string missing;
        for (const char c : std::string(c_letters)) {
            if (seen[c] == 0) {
                missing += (missing.empty() ? "" : ", ") + std::string(1, c);
            }
        }
        if (!missing.empty()) {
            Add("letters", "missing letters: " + missing);
        }
    }

    // Rails and areas share one set because CoursePlaceNames offers both in a single list; a rail
    // and an area with the same name would be ambiguous. The later entry gets the problem.
    void CheckNames()
    {
        std::set<std::string> names;
        auto unique = [&](const std::string& path, const std::string& name) {
            if (name.empty()) {
                Add(path + ".name", "expected a name");
            } else if (!names.insert(name).second) {
                Add(path + ".name", "the name \"" + name + "\" is used twice");
            }
        };
        for (std::size_t i = 0; i < _course.Rails.size(); ++i) {
            unique(Index("rails", i), _course.Rails[i].Name);
        }
        for (std::size_t i = 0; i < _course.Areas.size(); ++i) {
            unique(Index("areas", i), _course.Areas[i].Name);
        }
    }

    void CheckFeatures()
    {
        for (std::size_t i = 0; i < _course.Kickers.size(); ++i) {
            const CourseKicker& k = _course.Kickers[i];
            OnSlope(Index("kickers", i), k.At, k.Offset, KickerHalfWidth(k.Size));
        }
        for (std::size_t i = 0; i < _course.Rails.size(); ++i) {
            const CourseRail& rail = _course.Rails[i];
            const std::string path = Index("rails", i);
            if (rail.Points.size() < 2 || rail.Points.size() > c_maxRailPoints) {
                Add(path + ".points", "expected 2 to " + std::to_string(c_maxRailPoints) + " points");
                // Without a sensible number of points the rest of this rail is skipped; a bad
                // radius below does not stop the point checks.
                continue;
            }
            if (!(rail.Radius > 0.01f && rail.Radius <= 0.5f)) {
                Add(path + ".radius", "expected 0.01 to 0.5 metres");
            }
            for (std::size_t p = 0; p < rail.Points.size(); ++p) {
                const std::string pointPath = path + ".points[" + std::to_string(p) + "]";
                const Engine::Math::Vec3& point = rail.Points[p];
                // Rail points are in slope coordinates, not world space: x is the distance along,
                // y the offset from the centre line, z the height above the snow.
                if (OnSlope(pointPath, point.x, point.y)) {
                    CheckHeight(pointPath, point.z, 0.2f, 3.0f, "buried or floating");
                }
            }
        }
        for (std::size_t i = 0; i < _course.Halfpipes.size(); ++i) {
            const CourseHalfpipe& h = _course.Halfpipes[i];
            const std::string path = Index("halfpipes", i);
            if (!(h.Length > 1.0f && h.FlatWidth > 0.5f && h.Radius > 0.5f && h.Length <= 500.0f &&
                  h.Radius <= 20.0f)) {
                Add(path, "expected length 1-500, flatWidth above 0.5 and radius 0.5-20 metres");
                continue;
            }
            OnSlope(path, h.At, 0.0f, h.FlatWidth * 0.5f);
            // OnSlope covers only the upper end, so the lower one is tested here: on a 300 m
            // slope, a pipe at 250 with length 60 would end at 310.
            if (h.At + h.Length > _path->Length()) {
                Add(path + ".length", "runs past the end of the slope");
            }
        }
        auto boxes = [&](const char* list, const std::vector<CourseBox>& entries) {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                const CourseBox& b = entries[i];
                if (!(b.Size.x > 0.0f && b.Size.y > 0.0f && b.Size.z > 0.0f && b.Size.x <= 200.0f &&
                      b.Size.y <= 50.0f && b.Size.z <= 200.0f)) {
                    Add(Index(list, i) + ".size", "expected sizes above 0 and within 200 x 50 x 200 metres");
                    continue;
                }
                // At and Offset are taken as the middle of the box across the slope, hence half of
                // its width to each side.
                OnSlope(Index(list, i), b.At, b.Offset, b.Size.x * 0.5f);
            }
        };
        boxes("trampolines", _course.Trampolines);
        boxes("killers", _course.Killers);
        for (std::size_t i = 0; i < _course.Walls.size(); ++i) {
            const CourseWall& w = _course.Walls[i];
            if (!(w.From < w.To)) {
                Add(Index("walls", i) + ".to", "expected to be further along than from");
                continue;
            }
            // The && is used for its short circuit: the lower end is checked only if the upper one
            // is on the slope, so a wall gives at most one placement problem. Areas do the same.
            OnSlope(Index("walls", i), w.From, w.Offset) && OnSlope(Index("walls", i), w.To, w.Offset);
        }
        for (std::size_t i = 0; i < _course.Areas.size(); ++i) {
            const CourseArea& a = _course.Areas[i];
            if (!(a.From < a.To)) {
                Add(Index("areas", i) + ".to", "expected to be further along than from");
                continue;
            }
            OnSlope(Index("areas", i), a.From, a.Offset) && OnSlope(Index("areas", i), a.To, a.Offset);
        }
        for (std::size_t i = 0; i < _course.Coins.size(); ++i) {
            const CourseCoins& c = _course.Coins[i];
            const std::string path = Index("coins", i);
            if (c.Count < 1 || c.Count > c_maxCoinsInGroup) {
                Add(path + ".count", "expected 1 to " + std::to_string(c_maxCoinsInGroup) + " coins");
                continue;
            }
            // The first coin sits at At itself, so 5 coins spaced 2 m from 100 end at 108, and a
            // single coin ends where it starts. Count is checked before this.
            const float last = c.At + c.Spacing * static_cast<float>(c.Count - 1);
            if (OnSlope(path, c.At, c.Offset) && OnSlope(path, last, c.Offset)) {
                CheckHeight(path + ".height", c.Height, 0.2f, 8.0f, "buried or floating");
                // Arc is added to the base height: height 1 with arc 2.5 tops out at 3.5 m. With
                // no arc, a bad height is reported under both fields.
                CheckHeight(path + ".arc", c.Height + c.Arc, 0.2f, 8.0f, "the arc's top is out of reach");
            }
        }
    }

    static float KickerHalfWidth(KickerSizes size) { return KickerDimensions(size).x * 0.5f; }

    // Borrowed, not copied: the course must outlive the Checker. ValidateCourse uses it up within
    // one expression.
    const Course& _course;
    std::optional<CoursePath> _path;
    std::vector<CourseProblem> _problems;
};

} // namespace

std::vector<CourseProblem> ValidateCourse(const Course& course) { return Checker(course).Run(); }

// Rails first, then areas, each in course order. Names are passed on unchecked, so empty or
// repeated ones appear as they are.
std::vector<std::string> CoursePlaceNames(const Course& course)
{
    std::vector<std::string> names;
    for (const CourseRail& rail : course.Rails) {
        names.push_back(rail.Name);
    }
    for (const CourseArea& area : course.Areas) {
        names.push_back(area.Name);
    }
    return names;
}

} // namespace Game::Level
