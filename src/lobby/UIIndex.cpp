/*
 * Runs the lobby: it fills the player's card, loads the lobby scene, stands the formation's models
 * in it and opens the other pages. DoOpen registers the listeners and draws the card at once, but
 * the models have to wait for _OnSceneLoaded. The matching buttons merely send a request; the
 * banner follows the game status events. InitUI and those events share _OnMatching and
 * _OnStopMatching, so a lobby opened in the middle of matching looks like one that was open
 * before.
 */
#include "lobby/UIIndex.h"

#include "engine/core/Time.h"
#include "engine/render/MeshCombiner.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "framework/Log.h"
#include "framework/Messenger.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/kinds/LayerName.h"
#include "framework/kinds/SceneName.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/SceneKit.h"
#include "framework/utility/Controls.h"
#include "lobby/UITop.h"
#include "match/GameManager.h"
#include "online/handlers/MessageManager.h"
#include "online/handlers/Telling.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "screens/UIPanelManager.h"
#include "screens/Widgets.h"

#include <algorithm>

namespace hexleap
{
namespace
{

constexpr Vec3 ModelAngles{0, -135, 0};
// The dragons are modelled to fit a tile of the board.
constexpr float ModelScale = 1.5f;

// Sets the node itself as well as everything beneath it.
void SetLayerBelow(Node& node, int layer)
{
    node.SetLayer(layer);
    for (const auto& child : node.Children())
        SetLayerBelow(*child, layer);
}

bool IsMatching()
{
    return GameManager::Instance().IsMatching();
}

} // namespace

void UIIndex::Init()
{
    const Ref<Node> card = Find("Panel_PlayerInfoMiddle");
    m_Panel_PlayerInfo_ = {.text_playerName = card->Find<Text>("Panel_Name/Text_Name"),
                           .text_playerID = card->Find<Text>("Panel_Name/Text_ID"),
                           .text_Level = card->Find<Text>("Panel_Level/Text"),
                           .img_LvProg = card->Find<Image>("Panel_Level/img_prog"),
                           .btn_PlayerInfo = card->Find<Button>("Btn_PlayerInfo")};
    m_Panel_Title_ = {.canvasGroup = Find<CanvasGroup>("Panel_Title"),
                      .text = Find<Text>("Panel_Title/Text"),
                      .Btn_Stop = Find<Button>("Panel_Title/Btn_Stop")};
    m_Btn_Matching_ = Find<Button>("Panel_Button/Btn_Matching");
    m_Btn_Qualifying_ = Find<Button>("Panel_Button/Btn_Qualifying");
    m_Btn_Friend_ = Find<Button>("Panel_Button/Btn_Friend");
    m_Btn_Bag_ = Find<Button>("Panel_MenuButtom/Btn_Bag");
    m_Btn_HandBook_ = Find<Button>("Panel_MenuButtom/Btn_HandBook");
    m_Btn_Mall_ = Find<Button>("Panel_MenuButtom/Btn_Mall");
    m_Btn_Sign_ = Find<Button>("Panel_MenuTop/Btn_Sign");
    m_Btn_Setting_ = Find<Button>("Panel_MenuTop/Btn_Setting");
    m_Btn_Mail_ = Find<Button>("Panel_MenuTop/Btn_Mail");
    m_Img_NewMail = m_Btn_Mail_->Find("Img_Rp");
    m_Img_NewSign = m_Btn_Sign_->Find("Img_Rp");
}

void UIIndex::DoOpen(const PanelArgs& args)
{
    _AddEventListener();
    _AddClickEvent();
    OnUpdateSignState();
    InitUI();
    const int param = args.At<int>(0).value_or(0);
    // The parameter is captured by value because the callback may run after DoOpen has returned
    // and args is gone. A value of 0, the default, asks for nothing further once the scene is
    // there.
    SceneKit::Instance().LoadScene(SceneName::Index, *this, [this, param] { _OnSceneLoaded(param); });
    MessageManager::SynMailList();
    if (Const::Get().HideContent)
        Find("Panel_PlayerInfoMiddle/Panel_Activity")->SetActive(false);
}

void UIIndex::DoClose()
{
    // Unregistered first, so that no later event rebuilds models for a closed lobby.
    _RemoveEventListener();
    ShowChess(false);
}

// Counts down by frame time and asks for the mail list again after 120 seconds. DoOpen asks once
// by itself, without resetting this timer.
void UIIndex::DoUpdate()
{
    m_MailSynTimer -= Time::Delta();
    if (m_MailSynTimer > 0)
        return;
    MessageManager::SynMailList();
    m_MailSynTimer = MailSynSeconds;
}

void UIIndex::InitUI()
{
    _ShowName();
    _ShowLevel();
    m_Panel_PlayerInfo_.text_playerID->SetText(std::to_string(LocalPlayer().m_iPlayerID));
    m_Panel_PlayerInfo_.img_LvProg->SetFillAmount(0);
    // Matching may have begun before the lobby opened, and no event would then arrive to show the
    // banner.
    if (IsMatching())
        _OnMatching();
    else
        _OnStopMatching();
}

void UIIndex::_ShowName()
{
    m_Panel_PlayerInfo_.text_playerName->SetPlainText(LocalPlayer().m_sNickName);
}

void UIIndex::_ShowLevel()
{
    m_Panel_PlayerInfo_.text_Level->SetText("LV " + std::to_string(LocalPlayer().m_iLevel));
}

void UIIndex::_OnSceneLoaded(int param)
{
    for (const Ref<MeshCombiner>& scenery : World::FindAll<MeshCombiner>())
        scenery->Combine();
    Init3D();
    // In the first case the server already has the player in its queue, so the local status is set
    // and no request goes out. In the second a new request is sent.
    if (param == StillMatching)
        GameManager::Instance().OnGameStatusChange(GameStatus::stat_Matching);
    else if (param == MatchAgain)
        OnRestart();
}

// Switches the parent node, so hidden models stay built and come back without loading.
void UIIndex::ShowChess(bool show)
{
    Utility::SetActive(m_ChessParent_, show);
}

// Can be called at any time: before the scene is loaded there is no "UIObjects" node and it
// returns, and _OnSceneLoaded calls it again later.
void UIIndex::Init3D()
{
    if (!m_ChessParent_)
    {
        m_ChessParent_ = World::TryFind("UIObjects");
        if (!m_ChessParent_)
            return;
        // Done only when the parent has just been looked up. A rebuild caused by a change of the
        // piece list must not bring the models back while a page has them hidden.
        ShowChess(true);
    }
    // The old models go first, or a changed formation would stand among them. Pieces with a slot
    // number of 0 or less are not placed.
    DestroyAll(m_ChessParent_->ChildRefs());
    for (const auto& [unionId, piece] : LocalPlayer().m_ChessList)
        if (piece->m_iSeqID > 0)
            _PlaceModel(*piece);
}

void UIIndex::_PlaceModel(const ChessData& piece)
{
    const M_ItemChessCFG* kind = ExcelDataManager::ExcelM_ItemChessCFGs().GetById(piece.m_iCfgID);
    // Slots count from 1 and the positions from 0, so slot 1 uses IndexModelPos[0], and a slot
    // equal to the array's size is still valid. The lower bound is left to the caller, which
    // passes slots above 0.
    if (!kind || piece.m_iSeqID > std::ssize(Const::IndexModelPos))
    {
        Log::Warning("A piece of kind {0} cannot stand in slot {1}", piece.m_iCfgID, piece.m_iSeqID);
        return;
    }
    const auto prefab = ResourceManager::Instance().LoadResourcesSync<Prefab>(kind->PrefabPath);
    const Ref<Node> model = prefab ? prefab->Instantiate(m_ChessParent_) : nullptr;
    // A prefab that cannot be loaded leaves its slot bare, and the other pieces are still placed.
    if (!model)
        return;

    SetLayerBelow(*model, Layer::Named(LayerName::UIObject));
    model->SetRotation(FromEuler(ModelAngles));
    model->SetLocalPosition(Const::IndexModelPos[piece.m_iSeqID - 1]);
    model->SetLocalScale(Vec3(ModelScale));
}

void UIIndex::OnUpdateSignState()
{
    // The dot shows as long as one entry of m_SignInfo is still false; with no entries it is
    // hidden.
    m_Img_NewSign->SetActive(
        std::ranges::any_of(LocalPlayer().m_SignInfo, [](const auto& day) { return !day.second; }));
}

void UIIndex::OnUpdateMailState()
{
    // Runs before the search for unread mail, so that the dot reflects the list as this call
    // leaves it.
    LocalPlayer().CheckDeadMail();
    m_Img_NewMail->SetActive(
        std::ranges::any_of(LocalPlayer().m_MailList, [](const auto& mail) { return !mail.second->IsRead; }));
}

void UIIndex::OnMatchSucc()
{
    UIPanelManager::Instance().Open("UIMatch");
    // Removes this very panel, so it comes last and no member may be used after it.
    LeaveForMatch();
}

void UIIndex::LeaveForMatch()
{
    UIPanelManager& panels = UIPanelManager::Instance();
    // First, so that no page which closes can bring its models back.
    panels.Remove<UIIndex>();
    // The currency bar is hidden, not removed like the pages.
    panels.Hide<UITop>();
    for (const char* name : {"UIBag", "UIShop", "UIHandbook", "UIPlayerInfo", "UISetting", "UISign", "UIMail"})
        panels.Remove(name);
}

void UIIndex::OnRestart()
{
    SendGameOp(GameOp::StartMatching);
}

void UIIndex::_AddClickEvent()
{
    OnClick(m_Btn_Bag_, [this] { _OpenPage("UIBag"); });
    OnClick(m_Btn_HandBook_, [this] { _OpenPage("UIHandbook"); });
    OnClick(m_Btn_Mall_, [this] { _OpenPage("UIShop"); });
    // These three open even during matching and leave the models in view, unlike the pages opened
    // through _OpenPage.
    OnClick(m_Btn_Sign_, [] { UIPanelManager::Instance().Open("UISign"); });
    OnClick(m_Btn_Setting_, [] { UIPanelManager::Instance().Open("UISetting"); });
    OnClick(m_Btn_Mail_, [] { UIPanelManager::Instance().Open("UIMail"); });
    OnClick(m_Panel_PlayerInfo_.btn_PlayerInfo, [] {
        if (!IsMatching())
            UIPanelManager::Instance().Open("UIPlayerInfo");
    });

    // Both buttons start the same search, and they do so only from stat_None, so a press while
    // matching or in another status sends nothing.
    const auto startMatching = [] {
        if (GameManager::Instance().m_GameStatus == GameStatus::stat_None)
            OnRestart();
    };
    OnClick(m_Btn_Matching_, startMatching);
    OnClick(m_Btn_Qualifying_, startMatching);
    OnClick(m_Btn_Friend_, [] {});
    OnClick(m_Panel_Title_.Btn_Stop, [] {
        if (IsMatching())
            SendGameOp(GameOp::CancelMatching);
    });
}

// Refuses during matching, when _OnMatching has closed these pages. The models are hidden first,
// and the page is expected to show them again when it goes back.
void UIIndex::_OpenPage(const std::string& panelName)
{
    if (IsMatching())
        return;
    ShowChess(false);
    UIPanelManager::Instance().Open(panelName);
}

void UIIndex::_OnMatching()
{
    Utility::SetCanvasGroupActive(m_Panel_Title_.canvasGroup, true);
    for (const char* page : {"UIHandbook", "UIBag", "UIShop"})
        UIPanelManager::Instance().Remove(page);
    // A page puts these back only when its own button closes it.
    ShowChess(true);
    // The handbook moves the bar aside and restores it in its own back handler, which does not run
    // when the page is removed from here.
    Tell(&UITop::OnChangeAttrPostion, UITop::Usual);
    m_Panel_Title_.text->SetText("寻找对手中...");
}

void UIIndex::_OnStopMatching()
{
    Utility::SetCanvasGroupActive(m_Panel_Title_.canvasGroup, false);
}

// Removing first keeps the lobby registered once, however often it is opened.
void UIIndex::_AddEventListener()
{
    _RemoveEventListener();
    Messenger::AddListener(EventName::OnGameStatusChange, *this, &UIIndex::_OnGameStatusChange);
    Messenger::AddListener(EventName::OnPlayerAttrChange, *this, &UIIndex::_OnPlayerAttrChange);
}

void UIIndex::_RemoveEventListener()
{
    Messenger::RemoveListener(EventName::OnGameStatusChange, *this);
    Messenger::RemoveListener(EventName::OnPlayerAttrChange, *this);
}

// Statuses other than these two leave the banner as it is.
void UIIndex::_OnGameStatusChange(GameStatus /*oldStatus*/, GameStatus newStatus, int /*param*/)
{
    if (newStatus == GameStatus::stat_None)
        _OnStopMatching();
    else if (newStatus == GameStatus::stat_Matching)
        _OnMatching();
}

// Redraws just the part that changed. A new piece list rebuilds the models, since a piece's slot
// is stored in the piece itself.
void UIIndex::_OnPlayerAttrChange(int /*playerId*/, AttrType type)
{
    if (type == AttrType::Level)
        _ShowLevel();
    else if (type == AttrType::NickName)
        _ShowName();
    else if (type == AttrType::ChessList)
        Init3D();
}

} // namespace hexleap
