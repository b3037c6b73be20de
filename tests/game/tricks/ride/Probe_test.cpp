/*
 * Plays one forward-key ride from the spawner in PROBE_SPAWNER and prints its event lines, or the
 * whole trace with PROBE_ALL, then the tricks; it has no expectations of its own.
 */
#include "TrickRide.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace TrickRideTest {
TEST(Probe, Run)
{
    const char* spawner = std::getenv("PROBE_SPAWNER");
    Script script;
    script.Hold(0.2, 3.0, c_forward);
    TrickRide ride(spawner ? spawner : "SmallKicker", script);
    ride.Seconds(7.0);
    for (const auto& line : ride.Simulation().Trace()) {
        if (line.find("\"event\"") != std::string::npos || std::getenv("PROBE_ALL")) std::cout << line << "\n";
    }
    for (const auto& t : ride.Tricks()) std::cout << t << "\n";
}
} // namespace TrickRideTest
