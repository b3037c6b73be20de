// --trace FILE: the ride's trace (game/player/RideTrace.h) written as it
// happens, one JSON object per line. The file is opened before the first
// scene, so a path that cannot be written fails the start, not the end.
#include "apps/glacemut/GameApp.h"
#include "apps/glacemut/GameRunner.h"
#include "engine/core/Log.h"
#include "game/player/RideTrace.h"

namespace Game::App {

int GameRunner::StartTrace()
{
    if (_options.TraceFile.empty()) {
        return c_exitOk;
    }
    _trace = std::make_unique<TraceFile>(_options.TraceFile);
    if (!_trace->IsOpen()) {
        return Fail("glacemut: cannot write the trace file \"" + _options.TraceFile + "\"");
    }
    TraceFile* trace = _trace.get();
    Player::RideTrace::SetWriter([trace](std::string_view line) { trace->Write(line); });
    return c_exitOk;
}

void GameRunner::StopTrace()
{
    if (!_trace) {
        return;
    }
    Player::RideTrace::SetWriter({});
    if (!_trace->Close()) {
        Fail("glacemut: the trace file \"" + _options.TraceFile + "\" could not be written completely");
        _recordFailed = true;
    }
    _trace.reset();
    Engine::Core::Log::Info("(glacemut) trace written to " + _options.TraceFile);
}

} // namespace Game::App
