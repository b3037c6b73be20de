/*
 * Builds a sink that drops the severity and writes each line plus a newline to stderr.
 */
#include "game/model/ModelLog.h"

#include <cstdio>
#include <string>

namespace Game::Model {

LogSink StderrLogSink()
{
    return [](LogSeverity, std::string_view line) {
        std::string text(line);
        text += '\n';
        std::fputs(text.c_str(), stderr);
    };
}

} // namespace Game::Model
