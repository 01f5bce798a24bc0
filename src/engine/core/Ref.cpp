#include "engine/core/Ref.h"

#include "engine/core/TypeName.h"

#include <vector>

namespace engine
{
namespace
{

struct Lives
{
    // Slot 0 belongs to no object, so a default Life is dead.
    std::vector<uint32_t> generations{1};
    std::vector<uint32_t> freeSlots;
};

// Never destroyed: a Tracked object with static storage may end after any other static.
Lives& AllLives()
{
    static Lives& lives = *new Lives;
    return lives;
}

} // namespace

EmptyRefError::EmptyRefError(const std::type_info& pointerType)
    : std::logic_error("use of an empty reference to " + TypeName(pointerType))
{
}

bool Life::IsAlive() const
{
    return AllLives().generations[slot] == generation;
}

Tracked::Tracked()
{
    Lives& lives = AllLives();
    if (lives.freeSlots.empty())
    {
        lives.freeSlots.push_back(static_cast<uint32_t>(lives.generations.size()));
        lives.generations.push_back(1);
    }
    m_life = {lives.freeSlots.back(), lives.generations[lives.freeSlots.back()]};
    lives.freeSlots.pop_back();
}

Tracked::~Tracked()
{
    Expire();
}

void Tracked::Expire()
{
    if (!m_life.IsAlive())
        return;
    Lives& lives = AllLives();
    ++lives.generations[m_life.slot];
    lives.freeSlots.push_back(m_life.slot);
}

} // namespace engine
