/*
 * Takes the player from the consent question through the update step to a login form, and answers
 * the buttons on the way. Opening the screen either asks for consent or, where a consent key is
 * stored, goes straight to the update step, whose callbacks drive the progress bar and finally
 * request the server list. The form appears once that list has arrived. Two flags keep the stages
 * in order: one says that consent was given on this screen, the other that the update is over.
 * Init must run first, since the rest uses the nodes it finds and the host it sets.
 */
#include "lobby/UILogin.h"

#include "board/MissionManager.h"
#include "engine/Application.h"
#include "engine/io/Preferences.h"
#include "engine/scene/Fields.h"
#include "framework/Log.h"
#include "framework/Settings.h"
#include "framework/resources/ResourcePathConfig.h"
#include "framework/resources/UpdateManager.h"
#include "framework/utility/Random.h"
#include "lobby/HyperlinkText.h"
#include "online/account/HttpHelper.h"
#include "online/account/SDKManager.h"
#include "online/net/NetManager.h"
#include "screens/UIPanelManager.h"

#include <filesystem>

namespace hexleap
{
namespace
{

// Preferences.
constexpr const char* Agreement = "Agreement";
// Written when an account login succeeds; while it exists, no test account is offered.
constexpr const char* LastAccount = "acc";

// The links in the texts that ask for consent.
constexpr const char* UserAgreementLink = "yhxy";
constexpr const char* PrivacyAgreementLink = "ysxy";

} // namespace

void UILogin::Describe(Fields& field)
{
    field("serverList", m_ServerListPanel);
    field("serverTypes", m_ServerTypeList);
}

void UILogin::Init()
{
    m_PanelType = UIPanelType::Normal;
    m_ImgLight = Find("Panel_Login/Image");
    m_Panel_Login = Find("Panel_Login");
    m_Panel_Login_TapTap = Find("Panel_Login_TapTap");
    m_SliderPanel = Find("Mask");
    m_Panel_User_Agreement = Find("Panel_User_Agreement");
    m_Panel_Privacy_Agreement = Find("Panel_Privacy_Agreement");
    m_Panel_Agreement = Find("Panel_Agreement");
    m_LoadingTitle_ = Find<Text>("Mask/Text_Title");
    m_LoadingPercent_ = Find<Text>("Mask/Text_Per");
    m_LoadingSlider_ = Find<Slider>("Mask/Slider");
    m_Btn_Start_ = Find<Button>("Panel_Login/Btn_Start");
    m_Btn_Test_ = Find<Button>("Btn_Test");
    m_Btn_Start_TapTap_ = Find<Button>("Panel_Login_TapTap/Btn_Start");
    m_Ipt_Acc_ = Find<InputField>("Panel_Login/Ipt_Acc");
    m_Ipt_Pwd_ = Find<InputField>("Panel_Login/Ipt_Pwd");
    m_Tog_Agrement_ = Find<Toggle>("Panel_Login_TapTap/Toggle");

    // Everything starts hidden, and each later stage turns on the part it needs.
    for (const Ref<Node>& part : {m_Panel_Agreement, m_Panel_User_Agreement, m_Panel_Privacy_Agreement, m_Panel_Login,
                                  m_Panel_Login_TapTap, m_SliderPanel})
        part->SetActive(false);

    // Set this early because an update step with nothing to do may ask for the server list before OnStart.
    HttpHelper::Instance().server_ip = Settings::Get().account_host;
}

// The optional first argument is a callback that runs before the consent check. Only the presence
// of the stored key is tested, so its value does not matter.
void UILogin::DoOpen(const PanelArgs& args)
{
    if (const Callback<> action = args.At<Callback<>>(0).value_or(nullptr))
        action();

    if (!Preferences::HasKey(Agreement))
    {
        m_Panel_Agreement->SetActive(true);
        return;
    }
    _PassAgreement();
    m_Tog_Agrement_->SetOn(true);
}

void UILogin::OnStart()
{
    _AddMsgListener();
    _AddClickEvent();
    for (const char* forDevelopers : {"Btn_Test", "ServerList", "ServerType"})
        Find(forDevelopers)->SetActive(false);
    MissionManager::Instance().Init();
    _PrefillAccount();
}

void UILogin::_AddClickEvent()
{
    OnClick(m_Btn_Start_, [this] { _OnAccountLogin(); });
    OnClick(m_Btn_Test_, _OnReset);
    OnClick(m_Btn_Start_TapTap_, [this] { _OnPlatformLogin(); });
    OnClick(m_Panel_Agreement->Find<Button>("Btn_Accept"), [this] { _OnAccept(); });
    OnClick(m_Panel_Agreement->Find<Button>("Btn_Reject"), Application::Quit);
    // Switching on writes the key that DoOpen looks for, and switching off deletes it, so a later
    // opening asks for consent again.
    m_Tog_Agrement_->onValueChanged.Set(*this, [](bool on) {
        if (on)
            Preferences::SetInt(Agreement, 1);
        else
            Preferences::DeleteKey(Agreement);
    });
    _BindAgreement(UserAgreementLink, m_Panel_User_Agreement);
    _BindAgreement(PrivacyAgreementLink, m_Panel_Privacy_Agreement);
}

// Ties one link to one agreement panel in both texts that contain it, the consent panel's and the
// toggle's label. The lambdas copy the node reference, so they stay valid after this call returns.
void UILogin::_BindAgreement(const std::string& link, Ref<Node> agreement)
{
    const auto show = [agreement] {
        agreement->SetActive(true);
        // Each showing starts at the top, not where the last reading stopped.
        agreement->Find<ScrollView>("SV")->SetPosition(1);
    };
    m_Panel_Agreement->Find<HyperlinkText>("SV/Viewport/Content/Text_Content")->m_CallBackList[link] = show;
    m_Panel_Login_TapTap->Find<HyperlinkText>("Toggle/Label")->m_CallBackList[link] = show;

    const auto hide = [agreement] { agreement->SetActive(false); };
    // The panel node is itself a button, so pressing it closes the agreement just as the close
    // button does.
    OnClick(agreement->GetComponent<Button>(), hide);
    OnClick(agreement->Find<Button>("SV/Btn_Close"), hide);
}

// A remembered account comes without a password, which the player has to type; a test account
// brings the configured one. If no test account is drawn either, both fields stay as they are.
void UILogin::_PrefillAccount()
{
    if (Preferences::HasKey(LastAccount))
    {
        m_Ipt_Acc_->SetText(Preferences::GetString(LastAccount));
    }
    else if (const auto account = Utility::GetRandomOfArray(Settings::Get().test_accounts))
    {
        m_Ipt_Acc_->SetText(*account);
        m_Ipt_Pwd_->SetText(Settings::Get().test_password);
    }
}

// Reached in two ways. Without a stored consent, accepting begins the update step. After that the
// panel returns when a platform login is tried with the toggle off; accepting then only turns the
// toggle on, and the player has to press start again.
void UILogin::_OnAccept()
{
    m_Panel_Agreement->SetActive(false);
    // Only the toggle stores the consent, and the first acceptance leaves it to the player.
    if (hasPassAgreement)
        m_Tog_Agrement_->SetOn(true);
    else
        _PassAgreement();
}

void UILogin::_PassAgreement()
{
    hasPassAgreement = true;
    if (hasCheckComplete)
        return;
    // The update manager outlives this screen.
    const Ref<UILogin> self = this;
    // Both callbacks test the reference first, so a report that arrives after the screen is gone
    // does nothing.
    const auto complete = [self] {
        if (self)
            self->CompleteLoading();
    };
    const auto progress = [self](float p, const std::string& title, const std::string& percent) {
        if (self)
            self->UpdateLoading(p, title, percent);
    };
    UpdateManager::Instance().Init(complete, progress);
}

// Each report hides both login forms, so the progress bar takes their place until CompleteLoading.
void UILogin::UpdateLoading(float p, const std::string& titleStr, const std::string& percentStr)
{
    m_SliderPanel->SetActive(true);
    m_Panel_Login->SetActive(false);
    m_Panel_Login_TapTap->SetActive(false);
    m_LoadingSlider_->SetValue(p);
    m_LoadingTitle_->SetText(titleStr);
    m_LoadingPercent_->SetText(percentStr);
}

void UILogin::CompleteLoading()
{
    m_SliderPanel->SetActive(false);
    // Must be set before the list is requested, because _OnServerList shows a login form only when
    // this flag is true.
    hasCheckComplete = true;
    _GetServerList();
    SetVer(UpdateManager::Instance().saveApkVer);
}

void UILogin::SetVer(const std::string& str)
{
    Find<Text>("Text_Version/Text")->SetPlainText(str);
}

// The account is copied into the callback, so the name remembered is the one that was sent, even
// if the field is edited meanwhile. The loading indicator raised there stays until
// _OnMessage_GameOpReq takes it down.
void UILogin::_OnAccountLogin()
{
    const std::string account = m_Ipt_Acc_->GetText();
    HttpHelper::Instance().LoginAccount(account, m_Ipt_Pwd_->GetText(), [account] {
        Preferences::SetString(LastAccount, account);
        UIPanelManager::Instance().ShowLoading(true, Const::TEXT::Text_Connecting);
        NetManager::Instance().OnLoginTCP();
    });
}

void UILogin::_OnPlatformLogin()
{
    if (!m_Tog_Agrement_->IsOn())
    {
        m_Panel_Agreement->SetActive(true);
        return;
    }
    HttpHelper::Instance().ReportDeviceID();
    SDKManager::Instance().CheckLogin();
}

// Drops the stored package version together with the packages, so the two cannot disagree at the
// next start.
void UILogin::_OnReset()
{
    Preferences::DeleteKey(Const::PrefsStr_APK_VER);
    std::error_code error;
    // With an error code this call reports a file system failure instead of throwing, so the
    // program still quits after a failed deletion.
    std::filesystem::remove_all(ResourcePathConfig::GetDataFolder(), error);
    if (error)
        Log::Error("The local packages cannot be deleted: {0}", error.message());
    Application::Quit();
}

} // namespace hexleap
