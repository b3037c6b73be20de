#pragma once
// The one error type of the task condition language.
//
// Every malformed condition raises a ConditionError whose message is one of
// the language's fixed texts; the evaluator re-raises it with the condition
// and ride appended. The task list catches it per task, so a bad condition in
// shipped data never stops the game. Plain data, any thread.
#include <stdexcept>
#include <string>

namespace Game::Level {

class ConditionError : public std::runtime_error {
public:
    explicit ConditionError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Game::Level
