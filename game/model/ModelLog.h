#pragma once
// Game::Model log sink — how the model reports what it does with stored files.
//
// game/model does not depend on the engine, so the owner of a ProfileStore
// hands in a sink (the game core forwards it to the engine log). Lines begin
// with the component's tag, "(profile) ".
#include <functional>
#include <string_view>

namespace Game::Model {

enum class LogSeverity { Info, Warning, Error };

using LogSink = std::function<void(LogSeverity severity, std::string_view line)>;

/// A sink that writes each line to stderr; the default until a real one is given.
LogSink StderrLogSink();

} // namespace Game::Model
