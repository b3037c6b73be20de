#include "RideScript.h"
#include "game/boot/RideSimulation.h"

#include <gtest/gtest.h>

#include <iostream>

TEST(RideProbe, RideDown)
{
    Game::Boot::RideSimulation ride;
    ride.Play(RideTest::Script().Hold(0.5, 12.0, SDL_SCANCODE_W).Build());
    ride.Seconds(16.0);
    const auto& trace = ride.Trace();
    for (std::size_t i = 0; i < trace.size(); i += 30) {
        std::cout << trace[i] << "\n";
    }
    for (const auto& line : trace) {
        if (line.find("\"event\"") != std::string::npos) {
            std::cout << line << "\n";
        }
    }
}
