/*
 * Keeps the resets as a stack: a service that another used in its constructor registered earlier,
 * so it ends later.
 */
#include "engine/core/Service.h"

#include <vector>

namespace engine
{
namespace
{

std::vector<void (*)()>& Resets()
{
    static std::vector<void (*)()> resets;
    return resets;
}

} // namespace

void AtServiceReset(void (*reset)())
{
    Resets().push_back(reset);
}

void ResetServices()
{
    while (!Resets().empty())
    {
        const auto reset = Resets().back();
        // Popped before the call, so a reset may itself register another.
        Resets().pop_back();
        reset();
    }
}

} // namespace engine
