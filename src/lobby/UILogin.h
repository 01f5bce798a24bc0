#pragma once

#include "engine/animation/Tween.h"
#include "online/protocol/MessagesFwd.h"
#include "screens/UIPanel.h"

#include <string>
#include <vector>

namespace hexleap
{

// The first screen: consent, the progress of the update step, the server list, and the login form of the channel.
// After a login it is hidden rather than removed, so a log-out finds it as it was.
class UILogin : public UIPanel
{
public:
    void SetVer(const std::string& str);

    // For the update step.
    void UpdateLoading(float p, const std::string& titleStr, const std::string& percentStr);
    void CompleteLoading();

    // Lets a developer choose whose server list is used: this machine's, the local network's or the default one.
    void _InitServerTypeList();

private:
    void Describe(Fields& field) override;
    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void OnStart() override;

    void _AddClickEvent();
    void _BindAgreement(const std::string& link, Ref<Node> agreement);
    void _PrefillAccount();
    void _PassAgreement();
    void _OnAccept();
    void _OnAccountLogin();
    void _OnPlatformLogin();
    static void _OnReset();

    // UILoginServers.cpp
    void _GetServerList();
    void _OnServerList(const std::string& url, const std::string& text);
    void _ListServers();
    void _ShowLoginForm();

    // UILoginReplies.cpp. These serve every login of the run, with or without a login screen.
    static void _AddMsgListener();
    static void _OnMessage_PlayerConnectResult(const packetcenter2c_player_connect_result& reply);
    static void _OnMessage_AskloginResult(const packetw2c_ask_login_result& reply);
    static void _OnMessage_GameOpReq(const packetw2c_game_op_rep& reply);

    Ref<Node> m_ServerListPanel;
    Ref<Node> m_ServerTypeList;
    Ref<Node> m_ImgLight;
    Ref<Node> m_Panel_Login;
    Ref<Node> m_Panel_Login_TapTap;
    Ref<Node> m_SliderPanel;
    Ref<Node> m_Panel_User_Agreement;
    Ref<Node> m_Panel_Privacy_Agreement;
    Ref<Node> m_Panel_Agreement;
    Ref<Text> m_LoadingTitle_;
    Ref<Text> m_LoadingPercent_;
    Ref<Slider> m_LoadingSlider_;
    Ref<Button> m_Btn_Start_;
    Ref<Button> m_Btn_Test_;
    Ref<Button> m_Btn_Start_TapTap_;
    Ref<InputField> m_Ipt_Acc_;
    Ref<InputField> m_Ipt_Pwd_;
    Ref<Toggle> m_Tog_Agrement_;
    bool hasPassAgreement = false;
    bool hasCheckComplete = false; // the update step is over
    std::vector<Ref<Node>> ServerListItems;
    Tween m_lightSpin;
};

} // namespace hexleap
