#pragma once
// FramePacer — holds a windowed loop to a target frame rate. Vsync alone is
// not enough: offscreen and some drivers accept a swap interval and then do
// not wait. A loop that fell behind starts counting afresh instead of racing
// to catch up. Main thread.
#include <cstdint>

namespace Game::App {

class FramePacer {
public:
    /// Sleeps until the next frame is due at `targetFps`; does nothing below 1 fps.
    void Wait(int targetFps);

private:
    std::uint64_t _nextFrameAt = 0;
};

} // namespace Game::App
