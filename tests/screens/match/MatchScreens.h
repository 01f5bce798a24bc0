/*
 * Sets up a match's screens with two seated players and gives tests short ways to open a panel and
 * then read or click what lies in it. Open points the shared node at the newest panel, and the
 * path helpers search from there, so a panel must be opened before they are used.
 */
#pragma once

#include "engine/io/Resources.h"
#include "engine/scene/Prefab.h"
#include "match/GameManager.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"
#include "screens/tutorial/GuideController.h"
#include "support/GameWorld.h"
#include "support/NetProbe.h"

#include <gmock/gmock.h>

namespace hexleap
{

// The screens of a match without a board or a server. The local player has seat 1, and is past the tutorial.
class MatchScreens : public testing::Test
{
protected:
    static constexpr int MySeat = 1;
    static constexpr int OtherSeat = 0;

    MatchScreens()
    {
        Resources::Load<Prefab>("Scenes/Sounds")->Instantiate();
        panels = Resources::Load<Prefab>("Scenes/Screens")->Instantiate()->GetComponent<UIPanelManager>();
        // Several screens behave differently during the tutorial, so tests of that switch this
        // back off or set a step.
        GuideController::Instance().HasComplete = true;

        DataManager& data = DataManager::Instance();
        data.m_OpponentInfo = std::make_shared<PlayerData>();
        for (const int seat : {MySeat, OtherSeat})
        {
            const auto player = seat == MySeat ? data.m_PlayerInfo : data.m_OpponentInfo;
            player->m_iSeatIndex = seat;
            player->m_iPlayerID = 100 + seat;
            // Both maps hold the same object, so a change made through one is seen through the
            // other. The ids are 101 for seat 1 and 100 for seat 0.
            data.m_SeatID2Player[seat] = data.m_PlayerID2Player[player->m_iPlayerID] = player;
        }
    }

    template <class T>
    Ref<T> Open(const PanelArgs& args = {})
    {
        panels->Open<T>(args);
        screen = &panels->Get<T>()->GetNode();
        return panels->Get<T>();
    }

    // These look below the screen that was opened last.
    std::string TextOf(std::string_view path) const { return screen->Find<Text>(path)->ShownText(); }
    // A path that does not exist counts as not shown instead of being an error.
    bool Shows(std::string_view path) const { return screen->TryFind(path) && screen->Find(path)->IsActive(); }
    // Emits the event directly, so a mask lying over the button does not stop the click.
    void Click(std::string_view path) const { screen->Find<Button>(path)->onClick.Emit(); }

    static GameManager& Game() { return GameManager::Instance(); }
    static PlayerData& Opponent() { return *DataManager::Instance().m_OpponentInfo; }

    // Declared first, so that it is built before the other members and destroyed after them.
    GameWorld game;
    NetProbe net;
    Ref<UIPanelManager> panels;
    Ref<Node> screen;
};

} // namespace hexleap
