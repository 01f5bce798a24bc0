/*
 * Gives the clock offset held by the existing GameManager, or 0 while there is none.
 */
#include "framework/utility/TimeStamps.h"

#include "match/GameManager.h"

namespace hexleap::Utility
{

int GetServerOffsetSeconds()
{
    const Ref<GameManager> game = GameManager::Existing();
    return game ? game->m_serverTimeDiffSeconds : 0;
}

} // namespace hexleap::Utility
