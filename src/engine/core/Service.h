#pragma once

namespace engine
{

// Calls `reset` when the services are next reset; later registrations run first.
void AtServiceReset(void (*reset)());
// Ends every service, the youngest first. The World does this when it ends.
void ResetServices();

// The one T of this run, made on first use and ended with the World. It stands in for mutable statics, so that a
// second run in the same process starts fresh. Main loop only.
template <class T>
T& Service()
{
    static T* instance = nullptr;
    if (!instance)
    {
        instance = new T();
        AtServiceReset([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

} // namespace engine
