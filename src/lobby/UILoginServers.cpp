// The login screen's server list, which must arrive before a login form is shown.
#include "lobby/UILogin.h"

#include "board/MissionManager.h"
#include "framework/Log.h"
#include "framework/Settings.h"
#include "framework/utility/Encoding.h"
#include "framework/utility/Text.h"
#include "online/account/HttpHelper.h"
#include "online/account/SDKManager.h"
#include "online/handlers/Telling.h"
#include "online/player/DataManager.h"
#include "screens/Widgets.h"

#include <array>

namespace hexleap
{
namespace
{

// The value of CurChannel that shows the form with account and password.
constexpr int AccountChannel = 0;

// The light turns 180 degrees in 3 seconds, which is 60 degrees a second.
constexpr float HalfTurnSeconds = 3;

// One server's host and port. Choose copies both into DataManager, replacing the address chosen
// before.
struct ServerAddress
{
    void Choose() const
    {
        DataManager::Instance().ip = host;
        DataManager::Instance().port = port;
    }

    std::string host;
    std::uint16_t port = 0;
};

// Accepts a host, a colon and a port other than zero: "alpha:7001" gives host alpha and port 7001,
// while "alpha", ":7001" and "alpha:0" give nothing. Parts after a second colon are ignored.
std::optional<ServerAddress> ParseAddress(std::string_view hostAndPort)
{
    const auto parts = Utility::Split(hostAndPort, ':');
    if (parts.size() < 2 || parts[0].empty())
        return std::nullopt;
    const std::uint16_t port = Utility::ParseNumber<std::uint16_t>(parts[1]).value_or(0);
    if (port == 0)
        return std::nullopt;
    return ServerAddress{std::string(parts[0]), port};
}

} // namespace

// The old entries go before the request is sent, so if it fails the list is empty, which
// _OnServerList takes as the sign of failure.
void UILogin::_GetServerList()
{
    Log::Info("获取服务器列表");
    DestroyAll(std::exchange(ServerListItems, {}));

    const HttpHelper& http = HttpHelper::Instance();
    const std::string url = http.Url("/ServerList.aspx");
    StartRoutine(
        http.PostRequest(url, std::nullopt, {}, [this, url](const std::string& text) { _OnServerList(url, text); }));
}

// Text that cannot be decoded, a list that cannot be read and a list without one usable address
// all end in the same notice, since each leaves no entries. A list that arrives during the update
// shows no form; CompleteLoading requests it again.
void UILogin::_OnServerList(const std::string& url, const std::string& text)
{
    const std::string json = Utility::DecodeBase64(text).value_or("");
    if (!json.empty() && DataManager::Instance().InitServerList(json))
        _ListServers();

    if (ServerListItems.empty())
        JumpNotice("服务器地址获取失败:" + url);
    else if (hasCheckComplete)
        _ShowLoginForm();
}

void UILogin::_ListServers()
{
    for (const ServerInfo& server : DataManager::Instance().m_ServerList->slist)
    {
        const auto address = ParseAddress(server.sip);
        if (!address)
        {
            Log::Warning("A server has no usable address: {0}", server.ToString());
            continue;
        }

        // Names are numbered by the entries made so far, so a skipped server leaves no gap: if the
        // second of three is unusable, the others become Item1 and Item2.
        const Ref<Node> item = CopyTemplate(*m_ServerListPanel->Find("Item"), m_ServerListPanel,
                                            Format("Item{0}", ServerListItems.size() + 1));
        item->Find<Text>("Text_ServerName")->SetPlainText(server.sname);
        item->Find<Text>("Text_IP")->SetPlainText(server.sip);
        const auto toggle = item->GetComponent<Toggle>();
        toggle->SetGroup(m_ServerListPanel->GetComponent<ToggleGroup>());
        toggle->onValueChanged.Set(*this, [address](bool on) {
            if (on)
                address->Choose();
        });
        // The first usable server is switched on after its handler is attached, so that its
        // address is chosen without a click. The test must come before the entry is added, or no
        // server would count as first.
        toggle->SetOn(ServerListItems.empty());
        ServerListItems.push_back(item);
    }
}

// Sets both forms each time, so at most the one that fits the channel is visible. The check on the
// tween keeps a repeated server list from starting a second rotation.
void UILogin::_ShowLoginForm()
{
    const int channel = Const::Get().CurChannel;
    m_Panel_Login->SetActive(channel == AccountChannel);
    m_Panel_Login_TapTap->SetActive(SDKManager::IsPlatformChannel(channel));

    if (!m_lightSpin.IsActive())
        m_lightSpin =
            Tween::Rotate(m_ImgLight, {0, 0, 180}, HalfTurnSeconds).SetEase(Ease::Linear).SetLoops(Tween::Forever);
}

void UILogin::_InitServerTypeList()
{
    const Settings& settings = Settings::Get();
    // The order must match the scene's toggles: Item0 stands for the first host, Item1 for the
    // second and Item2 for the third.
    const std::array hosts{settings.server_ip_native, settings.server_ip_local, settings.account_host};
    for (size_t i = 0; i < hosts.size(); ++i)
    {
        const auto toggle = m_ServerTypeList->Find<Toggle>("Item" + std::to_string(i));
        toggle->SetOn(i == 0);
        // Attached after the initial mark is set, so filling the list requests nothing. Switching
        // to another host ignores the toggle that goes off, stores the new host, and only then
        // fetches the servers and missions again.
        toggle->onValueChanged.Set(*this, [this, host = hosts[i]](bool on) {
            if (!on)
                return;
            HttpHelper::Instance().server_ip = host;
            _GetServerList();
            MissionManager::Instance().Init();
        });
    }
}

} // namespace hexleap
