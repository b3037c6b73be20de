#pragma once
// Calls a component hook so that an exception thrown by game code is logged
// with the hook, the class and the object, and the loop that made the call
// goes on. Internal to engine/core.
#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace Engine::Core::Detail {

void LogHookException(const Component& component, const char* hook, std::exception_ptr error);

template <class F>
inline void GuardedCall(Component& component, const char* hook, F&& call)
{
    try {
        call();
    } catch (...) {
        LogHookException(component, hook, std::current_exception());
    }
}

/// The message of an exception, for logs.
std::string DescribeException(std::exception_ptr error);

} // namespace Engine::Core::Detail
