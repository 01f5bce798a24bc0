// The HUD's emojis: the picker, and the bubbles under the two portraits.
#include "screens/match/UIGame.h"

#include "engine/animation/Tween.h"
#include "framework/Audio.h"
#include "framework/Log.h"
#include "framework/utility/Controls.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "screens/Widgets.h"
#include "screens/tutorial/GuideController.h"

namespace hexleap
{
namespace
{

constexpr int EmojiCount = 5;
constexpr float EmojiStay = 2;
constexpr float BubbleFade = 2;
constexpr float FaceFade = 1.8f;

std::string EmojiSprite(int id)
{
    return Format("Images/Emoji/{0}", id);
}

} // namespace

void UIGame::InitEmojiBtn()
{
    Utility::SetActive(m_Btn_Emoji_, true);
    DestroyAll(std::exchange(m_EmojiObjs, {}));

    for (int id = 1; id <= EmojiCount; ++id)
    {
        const Ref<Node> button =
            m_EmojiObjs.emplace_back(CopyTemplate(*m_EmojiButtonPrefab_, m_EmojiList_, Format("Emoji_{0}", id)));
        Utility::SetSprite(button->GetComponent<Image>(), EmojiSprite(id));
        // One's own emoji too is shown only when the server's notice of it arrives.
        OnClick(button->GetComponent<Button>(), [id] {
            Log::Info("发送表情 id:{0}", id);
            SendGameOp(GameOp::Emoji, id);
        });
    }
}

void UIGame::OnEmojiToggled(bool on)
{
    if (on)
        Audio::Instance().Play(Const::AudioName::Normal::ui_button);
    ShowEmojiList(on && GuideController::Instance().HasComplete);
}

void UIGame::ShowEmojiList(bool show) const
{
    m_Btn_Emoji_->Find("Image")->SetActive(show);
    m_EmojiList_->SetActive(show);
}

void UIGame::OnPlayEmoji(int seatID, int EmojiID)
{
    if (EmojiID < 1 || EmojiID > EmojiCount)
        return Log::Warning("There is no emoji {0}", EmojiID);
    // Only the opponent's bubble would be left for a seat that is not at the table.
    if (!DataManager::Instance().FindBySeat(seatID))
        return Log::Warning("An emoji came from seat {0}, which is not at the table", seatID);
    if (seatID == LocalPlayer().m_iSeatIndex)
        m_Btn_Emoji_->SetOn(false);

    const Ref<Node> model = SideOf(seatID).emoji_Base;
    const Ref<Node> bubble = model->Clone(model->Parent());
    bubble->SetActive(true);
    const Ref<Image> face = bubble->Find<Image>("Img");
    Utility::SetSprite(face, EmojiSprite(EmojiID));
    Tween::Fade(face, 0, FaceFade).SetDelay(EmojiStay);
    Tween::Fade(bubble->GetComponent<Image>(), 0, BubbleFade).SetDelay(EmojiStay).OnComplete([bubble] {
        bubble->Destroy();
    });
}

} // namespace hexleap
