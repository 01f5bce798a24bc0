#pragma once

#include "framework/kinds/GameStatus.h"
#include "online/protocol/MessagesFwd.h"
#include "screens/UIPanel.h"

namespace hexleap
{

// The versus screen: shows both players while the match scene loads behind it, until the server starts the match.
class UIMatch : public UIPanel
{
public:
    // As the first argument, or with none at all, the screen opens on the two players.
    static constexpr int WaitReadyView = 2;

    void OnMatching();
    void OnWaitReady();
    void OnWaitGameBegin();
    static void OnRestart();

    void OnMyReady();
    void OnOpponetReady();
    void OnPlayerOffline();
    void OnGameStart(const packetw2c_game_op_notify& resp);

private:
    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void DoClose() override;
    void DoUpdate() override;

    void _AddEventListener();
    void _RemoveEventListener();
    void _AddClickEvent();
    void _OnLoadProgressChange(int seatIndex, int progress);
    void _OnGameStatusChange(GameStatus oldStat, GameStatus newStat, int param);
    void ShowView(Ref<Node> view) const;
    void LeaveForLobby(const std::string& reason, const PanelArgs& lobbyArgs);

    Ref<Node> m_Panel_Start_;
    Ref<Node> m_Panel_Match_;
    Ref<Node> m_Panel_Success_;
    Ref<Text> m_Text_MatchingTimer_;
    Ref<Text> m_Text_EstimatedTimer_;
    Ref<Text> m_Text_BeginText_;
    Ref<Text> m_Text_BeginTimer_;
    Ref<Text> m_Text_Title_;
    Ref<Text> m_Text_MyName_;
    Ref<Text> m_Text_OppName_;
    Ref<Text> m_Text_TableNum_;
    Ref<Image> m_Slider1_; // 1 is the local player's, 2 the opponent's
    Ref<Image> m_Slider2_;
    Ref<Text> m_Text_Progress1_;
    Ref<Text> m_Text_Progress2_;
    float m_fMatchingTimer = 0;
    float m_fBeginTimer = 0;
};

} // namespace hexleap
