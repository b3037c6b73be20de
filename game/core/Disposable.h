#pragma once
// Game::Core::IDisposable — objects with an explicit end of service.
//
// The service registry disposes the managers it holds, the event bus its
// channels, the timers their handles. Dispose releases what the object holds
// on to (handlers, subscriptions, callbacks) while the object itself may live
// on in whoever still references it, so it must be safe to call twice.
namespace Game::Core {

class IDisposable {
public:
    virtual ~IDisposable() = default;
    /// Ends the object's service; calling it again does nothing.
    virtual void Dispose() = 0;
};

} // namespace Game::Core
