#pragma once
// Engine::Render::DynamicResolution — the controller behind the dynamic
// render scale: lowers the 3D view's scale when frames run long and raises it
// again when there is room, as shipped mobile games do.
//
// A pure class (frame times in, a scale out; no clock, no GL), so a test can
// feed it any sequence of frame times. The model it works by: a frame's cost
// that depends on the scale goes with the number of pixels, scale squared.
// Over budget it steps at once to the scale that model says fits (a long
// frame is what a player notices); with room it climbs in smaller steps, and
// only when the smoothed frame time is well under budget, so it does not
// swing between two scales. After each change it expects the frame time the
// model predicts and waits a few frames for the measurement to catch up,
// which keeps frames in flight from making it overshoot.
//
// Main thread (whoever times the frames).
namespace Engine::Render {

class DynamicResolution {
public:
    struct Settings {
        float MinScale = 0.5f;
        float MaxScale = 1.0f;
        /// Frame time aimed at, milliseconds.
        double BudgetMs = 1000.0 / 60.0;
        /// Raise only when the smoothed frame time is under this part of the budget.
        double RoomFraction = 0.8;
        /// Largest step up per change (steps down are not limited).
        float MaxStepUp = 0.1f;
        /// Frames to wait after a change before judging again.
        int SettleFrames = 3;
    };

    DynamicResolution();
    explicit DynamicResolution(const Settings& settings, float startScale = 1.0f);

    /// Takes the time of the frame just finished; returns the scale for the next one.
    float FrameTimed(double frameMs);
    /// The scale now.
    float Scale() const { return _scale; }
    /// The smoothed frame time it judges by, milliseconds (0 before the first frame).
    double SmoothedMs() const { return _smoothed; }
    const Settings& GetSettings() const { return _settings; }
    /// Changes the budget (the target frame rate changed); keeps the scale.
    void SetBudget(double budgetMs);

private:
    void ChangeTo(float scale);

    Settings _settings;
    float _scale = 1.0f;
    double _smoothed = 0.0;
    int _wait = 0;
};

} // namespace Engine::Render
