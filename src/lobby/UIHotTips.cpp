/*
 * Tells the player the size of an update and whether the device is on Wi-Fi, then runs the given
 * action or quits the application.
 */
#include "lobby/UIHotTips.h"

#include "engine/Application.h"
#include "engine/core/Format.h"
#include "engine/io/Network.h"

namespace hexleap
{
namespace
{

struct Unit
{
    const char* name;
    int64_t bytes;
};

constexpr Unit KB{"KB", 1024};
constexpr Unit MB{"MB", 1048576};

constexpr const char* Question =
    "当前{0}<color=green>wifi</color>环境，更新需要消耗<color=red>{1}{2}</color>流量，是否更新？";

} // namespace

void UIHotTips::Init()
{
    m_PanelType = UIPanelType::Pop;
    Btn_Update_ = Find<Button>("Frame/Btn_Update");
    Btn_Close_ = Find<Button>("Frame/Btn_Close");
    Text_Tips_ = Find<Text>("Frame/Text_Tips");
}

void UIHotTips::DoOpen(const PanelArgs& args)
{
    // Without this argument the callback is empty, hence the test in the click handler.
    OnClickUpdate = args.At<Callback<>>(0).value_or(nullptr);
    OnClick(Btn_Update_, [this] {
        if (OnClickUpdate)
            OnClickUpdate();
    });
    OnClick(Btn_Close_, Application::Quit);

    const bool isWifi = Network::IsOnLocalArea();
    const int64_t size = args.At<int64_t>(1).value_or(0);
    // Whole-number division rounds down: 1,536,000 bytes read 1500KB, and 5.5 MB read 5MB.
    const Unit unit = size < MB.bytes ? KB : MB;
    Text_Tips_->SetText(Format(Question, isWifi ? "是" : "不是", size / unit.bytes, unit.name));
}

} // namespace hexleap
