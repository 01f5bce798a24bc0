#include "engine/core/System.h"

#include "engine/core/Console.h"
#include "engine/core/Service.h"

#include <vector>

namespace engine
{
namespace
{

struct Systems
{
    std::vector<System*> all;
};

} // namespace

System::System(Phase phase) : m_phase(phase)
{
    Service<Systems>().all.push_back(this);
}

System::~System()
{
    std::erase(Service<Systems>().all, this);
}

void System::TickAll(Phase phase)
{
    // By index: a tick may bring another system into being.
    const auto& all = Service<Systems>().all;
    for (size_t i = 0; i < all.size(); ++i) // NOLINT(modernize-loop-convert)
        if (System* system = all[i]; system->m_phase == phase)
            Console::Guard("A system", [system] { system->Tick(); });
}

} // namespace engine
