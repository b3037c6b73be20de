/*
 * Decides whether a finished ride passes a tutorial step, from the tricks recorded in the ride
 * plus the jump count and trampoline flag handed in beside it. One table of IDs answers both
 * membership and position, while the verdicts are a separate chain of comparisons on the same
 * strings. A new step therefore has to be added in both places.
 */
#include "game/career/EducationSteps.h"

#include "game/model/TrickElements.h"

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <vector>

namespace Game::Career {

namespace {

using Model::AirElement;
using Model::RideStat;
using Model::TrickElementType;
using Tricks::GrabTypes;
using Tricks::TrickTypes;

// Order matters: Index returns the position here, so "#GetFinish" gives 0 and "#Sliding" gives 7.
constexpr std::array<std::string_view, 8> c_steps = {"#GetFinish", "#AirTrick", "#Trampoline",    "#Spin",
                                                     "#Flip",      "#Grabs",    "#FrontFlipGrab", "#Sliding"};

/// Whether any air element of the ride's successful air tricks satisfies `test`.
bool AnyAir(const RideStat& ride, const std::function<bool(const AirElement&)>& test)
{
    for (const Model::TrickStat* trick : ride.TricksSuccess(TrickElementType::Air)) {
        for (const auto& element : trick->Elements) {
            // The cast yields null for elements of other kinds, so they are passed over without
            // reaching the test.
            if (const auto* air = dynamic_cast<const AirElement*>(element.get()); air != nullptr && test(*air)) {
                return true;
            }
        }
    }
    return false;
}

bool HasDistinctGrabs(const RideStat& ride)
{
    std::vector<GrabTypes> seen;
    // AnyAir serves as a loop here and its result is dropped; `seen` carries over between elements
    // and tricks. Grabs A, then A and None, then B leave one, one and two entries, and the second
    // distinct grab stops the walk.
    AnyAir(ride, [&](const AirElement& air) {
        for (GrabTypes grab : air.Grabs) {
            if (grab != GrabTypes::None && std::find(seen.begin(), seen.end(), grab) == seen.end()) {
                seen.push_back(grab);
            }
        }
        return seen.size() > 1;
    });
    return seen.size() > 1;
}

} // namespace

bool EducationSteps::IsKnown(std::string_view id)
{
    return std::find(c_steps.begin(), c_steps.end(), id) != c_steps.end();
}

std::size_t EducationSteps::Index(std::string_view id)
{
    const auto* at = std::find(c_steps.begin(), c_steps.end(), id);
    if (at == c_steps.end()) {
        throw std::runtime_error("Task " + std::string(id) + " doesn't support yet");
    }
    return static_cast<std::size_t>(at - c_steps.begin());
}

bool EducationSteps::IsPassed(std::string_view id, const RideStat& ride, const EducationRide& extra)
{
    if (id == "#GetFinish") {
        return true;
    }
    if (id == "#AirTrick") {
        // One jump fails, two pass.
        return extra.JumpCount > 1;
    }
    if (id == "#Trampoline") {
        return extra.IsOnTrampoline;
    }
    if (id == "#Spin") {
        return AnyAir(ride, [](const AirElement& air) { return air.Trick == TrickTypes::Spin; });
    }
    if (id == "#Flip") {
        return AnyAir(ride, [](const AirElement& air) {
            return air.Trick == TrickTypes::FrontFlip || air.Trick == TrickTypes::BackFlip;
        });
    }
    if (id == "#Grabs") {
        return HasDistinctGrabs(ride);
    }
    if (id == "#FrontFlipGrab") {
        return AnyAir(ride, [](const AirElement& air) {
            // Flip and grab must sit in the same element; a grab in a neighbouring element of the
            // trick doesn't count.
            return air.Trick == TrickTypes::FrontFlip &&
                   std::any_of(air.Grabs.begin(), air.Grabs.end(), [](GrabTypes g) { return g != GrabTypes::None; });
        });
    }
    if (id == "#Sliding") {
        return !ride.TricksSuccess(TrickElementType::Sliding).empty();
    }
    throw std::runtime_error("Education task " + std::string(id) + " doesn't support");
}

} // namespace Game::Career
