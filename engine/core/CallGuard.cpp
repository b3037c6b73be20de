/*
 * Turns a caught exception of any type into one log line naming the hook, component class and
 * object.
 */
#include "engine/core/CallGuard.h"

#include "engine/core/GameObject.h"

namespace Engine::Core::Detail {

std::string DescribeException(std::exception_ptr error)
{
    // Rethrowing recovers the exception's type; error must not be null, and a thrown int ends in
    // the catch-all.
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "non-standard exception";
    }
}

void LogHookException(const Component& component, const char* hook, std::exception_ptr error)
{
    Log::Error("(core) " + std::string(hook) + " of " + component.Type().Name + " on '" +
               component.GetGameObject().Name() + "' threw: " + DescribeException(error));
}

} // namespace Engine::Core::Detail
