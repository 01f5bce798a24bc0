#pragma once

#include "engine/ui/Controls.h"
#include "online/player/DataManager.h"
#include "support/PlayThrough.h"

#include <gmock/gmock.h>

#include <map>
#include <string>

namespace hexleap
{

// A play-through of the screens that are opened from the lobby.
class PagePlay : public PlayThrough
{
protected:
    // Clicks, and waits for the answer to whatever that sent.
    void Press(const std::string& path)
    {
        driver->Click(path);
        WaitForReplies();
    }

    // Confirms the reward pop-up, and gives what it showed: "金币 300".
    std::string TakeReward()
    {
        driver->Wait("UINotice/PanelReward");
        std::string shown;
        for (const Ref<Node>& icon : Driver::Find("UINotice")->Children().back()->ChildRefs())
            if (icon->IsActive())
                shown += " " + icon->Find<Text>("Text")->GetText() + " " + icon->Find<Text>("Text_Count")->GetText();
        driver->Click("UINotice/PanelReward/Btn_Confirm");
        driver->Step(1);
        return shown.erase(0, 1);
    }

    // Gives the toast or the rising text that is up, and lets it fade.
    std::string TakeNotice()
    {
        std::string shown;
        for (const char* path : {"UINotice/PanelNotice", "UINotice/Text_jump"})
            if (Driver::IsVisible(path))
                shown += Driver::TextOf(path);
        driver->Step(4.5);
        return shown;
    }

    // As the currency bar shows it: "Coin", "Diamond" or "DragonCoin".
    static int Money(const std::string& currency)
    {
        return std::stoi(Driver::TextOf("UITop/Pos1/Panel_PlayerInfoTop/Panel_" + currency + "/Text"));
    }

    // What the client has booked by itself must be what the server hands a new one.
    void ExpectSameAfterLogin()
    {
        const auto before = Belongings();
        Restart();
        EXPECT_EQ(Belongings(), before);
    }

private:
    static std::map<std::string, int> Belongings()
    {
        const PlayerData& player = LocalPlayer();
        std::map<std::string, int> all{{"volume", player.m_iBagVolume}};
        for (const char* currency : {"Coin", "Diamond", "DragonCoin"})
            all[currency] = Money(currency);
        for (const auto& [id, item] : player.m_ItemList)
            all[Format("item {0}", id)] = item->m_iItemCount;
        for (const auto& [id, piece] : player.m_ChessList)
            all[Format("slot of piece {0}", id)] = piece->m_iSeqID;
        return all;
    }
};

} // namespace hexleap
