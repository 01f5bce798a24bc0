#pragma once

#include "framework/kinds/AttrType.h"
#include "framework/kinds/GameStatus.h"
#include "screens/UIPanel.h"

namespace hexleap
{

struct ChessData;

// The lobby: the player's card, the formation's dragons in the lobby scene, the menus, and the way into a match.
class UIIndex : public UIPanel
{
public:
    // What it may be opened with.
    static constexpr int StillMatching = 1; // the server has the player in its queue
    static constexpr int MatchAgain = -1;   // it asks for a place there

    // Shows or hides the formation's models.
    void ShowChess(bool show);
    // Builds them afresh.
    void Init3D();

    // The two red dots.
    void OnUpdateSignState();
    void OnUpdateMailState();

    void OnMatchSucc();
    // Asks the server for an opponent.
    static void OnRestart();
    // Takes away the lobby, the currency bar and whatever was opened from them.
    static void LeaveForMatch();

private:
    static constexpr float MailSynSeconds = 120;

    struct Panel_PlayerInfo
    {
        Ref<Text> text_playerName;
        Ref<Text> text_playerID;
        Ref<Text> text_Level;
        Ref<Image> img_LvProg;
        Ref<Button> btn_PlayerInfo;
    };

    // The banner that shows while matching.
    struct Panel_Title
    {
        Ref<CanvasGroup> canvasGroup;
        Ref<Text> text;
        Ref<Button> Btn_Stop;
    };

    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void DoClose() override;
    void DoUpdate() override;

    void InitUI();
    void _ShowName();
    void _ShowLevel();
    void _OnSceneLoaded(int param);
    void _PlaceModel(const ChessData& piece);

    void _AddClickEvent();
    void _OpenPage(const std::string& panelName);
    void _OnMatching();
    void _OnStopMatching();

    void _AddEventListener();
    void _RemoveEventListener();
    void _OnGameStatusChange(GameStatus oldStatus, GameStatus newStatus, int param);
    void _OnPlayerAttrChange(int playerId, AttrType type);

    Panel_PlayerInfo m_Panel_PlayerInfo_;
    Panel_Title m_Panel_Title_;
    Ref<Button> m_Btn_Matching_;
    Ref<Button> m_Btn_Qualifying_;
    Ref<Button> m_Btn_Friend_;
    Ref<Button> m_Btn_Bag_;
    Ref<Button> m_Btn_HandBook_;
    Ref<Button> m_Btn_Mall_;
    Ref<Button> m_Btn_Sign_;
    Ref<Button> m_Btn_Setting_;
    Ref<Button> m_Btn_Mail_;
    Ref<Node> m_Img_NewMail;
    Ref<Node> m_Img_NewSign;
    float m_MailSynTimer = MailSynSeconds;
    Ref<Node> m_ChessParent_; // goes with its scene, and is then looked up again
};

} // namespace hexleap
