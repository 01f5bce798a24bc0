#pragma once

#include "engine/core/Service.h"
#include "framework/Settings.h"
#include "online/ScriptedPeer.h"
#include "online/net/NetManager.h"
#include "online/player/DataManager.h"
#include "support/GameWorld.h"
#include "support/NetProbe.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{

// A world with the tables but no screens.
class OnlineTest : public testing::Test, public GameWorld
{
protected:
    // Runs frames in which no game time passes, until the network has brought the condition about.
    bool PumpUntil(const std::function<bool()>& condition)
    {
        return Eventually(condition, [this] { world.Step(0); });
    }

    NetManager& net = NetManager::Instance();
    DataManager& data = DataManager::Instance();
    PlayerData& me = LocalPlayer();
    NetProbe server;
};

} // namespace hexleap
