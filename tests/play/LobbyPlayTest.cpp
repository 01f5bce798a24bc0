/*
 * Plays the lobby: the player's card and models, the menus, the match queue, the red dots and the
 * currency bar. Most tests log in, act through the driver and compare what the nodes show. Others
 * change the local player, the servers' account or the connection directly and look at how the
 * lobby follows. Requests recorded by the servers prove what the client sent, and TakeGameOps
 * reads and clears them, so a test calls it after the login to drop what came before.
 */
#include "framework/kinds/Currency.h"
#include "lobby/UIIndex.h"
#include "lobby/UITop.h"
#include "match/GameManager.h"
#include "online/net/Requests.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"
#include "screens/UIPanelManager.h"
#include "support/PlayThrough.h"

#include <gmock/gmock.h>

namespace hexleap
{
namespace
{

constexpr const char* StartMatching = "UIIndex/Panel_Button/Btn_Matching";
constexpr const char* StopMatching = "UIIndex/Panel_Title/Btn_Stop";
constexpr const char* MailDot = "UIIndex/Panel_MenuTop/Btn_Mail/Img_Rp";
constexpr const char* SignDot = "UIIndex/Panel_MenuTop/Btn_Sign/Img_Rp";

class LobbyPlay : public PlayThrough
{
protected:
    // No bot turns up while a test looks at the queue.
    LobbyPlay() { servers.options.match.pace = 100; }

    static std::vector<Vec3> ModelPlaces()
    {
        std::vector<Vec3> places;
        // Each child of UIObjects is one dragon's model. The order is not fixed by the tests,
        // which compare the places unordered.
        for (const auto& model : Driver::Find("UIObjects")->Children())
            places.push_back(model->LocalPosition());
        return places;
    }

    static std::string Money(const std::string& currency)
    {
        return Driver::TextOf("UITop/Pos1/Panel_PlayerInfoTop/Panel_" + currency + "/Text");
    }

    std::vector<int> TakeGameOps()
    {
        // Waits first, so that a request still under way is counted in this call and not in the
        // next one.
        WaitForReplies();
        std::vector<int> operations;
        for (const auto& request : servers.Requests<packetc2w_game_op_req>())
            operations.push_back(request.optype());
        // Clearing makes a call return just the operations since the call before.
        servers.ForgetRequests();
        return operations;
    }
};

TEST_F(LobbyPlay, ShowsThePlayerAndFollowsEveryChange)
{
    standin::Account& account = servers.Player();
    // The tag in the name must appear as typed and not be taken as markup.
    account.nickName = "<b>小龙";
    account.level = 3;
    account.items[Currency::Coin] = 1234;
    account.items[Currency::Diamond] = 56;
    account.items[Currency::DragonCoin] = 7;
    LogIn();
    const std::string card = "UIIndex/Panel_PlayerInfoMiddle/";
    EXPECT_EQ(Driver::TextOf(card + "Panel_Name/Text_Name"), "<b>小龙");
    EXPECT_EQ(Driver::TextOf(card + "Panel_Name/Text_ID"), std::to_string(account.playerId));
    EXPECT_EQ(Driver::TextOf(card + "Panel_Level/Text"), "LV 3");
    EXPECT_EQ(Money("Coin") + " " + Money("Diamond") + " " + Money("DragonCoin"), "1234 56 7");
    EXPECT_THAT(ModelPlaces(), testing::UnorderedElementsAreArray(Const::IndexModelPos));

    PlayerData& player = LocalPlayer();
    // ChangeMoney brings the bar up to date by itself, 56 - 6 = 50. The fields written directly
    // below need Announce before the page follows.
    player.ChangeMoney(Currency::Diamond, -6);
    player.m_iLevel = 4;
    player.m_sNickName = "大龙";
    // Slot 2 is emptied, and the piece of slot 4 claims one that does not exist.
    for (const auto& [id, piece] : player.m_ChessList)
        piece->m_iSeqID = std::array{0, 1, 0, 3, 5}.at(piece->m_iSeqID);
    for (const AttrType changed : {AttrType::Level, AttrType::NickName, AttrType::ChessList})
        player.Announce(changed);
    EXPECT_EQ(Money("Diamond"), "50");
    EXPECT_EQ(Driver::TextOf(card + "Panel_Name/Text_Name") + Driver::TextOf(card + "Panel_Level/Text"), "大龙LV 4");
    // Slots 1 and 3 keep their models at places 0 and 2. Slot 5 has no place, so its piece must be
    // left out without an error.
    EXPECT_THAT(ModelPlaces(), testing::UnorderedElementsAre(Const::IndexModelPos[0], Const::IndexModelPos[2]));
}

TEST_F(LobbyPlay, MatchingStartsLocksThePagesAndIsCancelled)
{
    LogIn();
    // Drops what the login has sent, so that the last check sees this test's operations alone.
    TakeGameOps();
    EXPECT_FALSE(Driver::IsVisible(StopMatching));
    driver->Click(StartMatching);
    driver->Wait(StopMatching);
    EXPECT_EQ(Driver::TextOf("UIIndex/Panel_Title/Text"), "寻找对手中...");

    // These buttons are locked while the client is in the queue, so the clicks must have no
    // effect.
    for (const char* button : {"Panel_MenuButtom/Btn_Bag", "Panel_MenuButtom/Btn_HandBook", "Panel_MenuButtom/Btn_Mall",
                               "Panel_PlayerInfoMiddle/Btn_PlayerInfo", "Panel_Button/Btn_Qualifying"})
        driver->Click(std::string("UIIndex/") + button);
    for (const char* page : {"UIBag", "UIHandbook", "UIShop", "UIPlayerInfo"})
        EXPECT_FALSE(UIPanelManager::Instance().Get(page)) << page;

    driver->Click(StopMatching);
    driver->Gone(StopMatching);
    EXPECT_EQ(GameManager::Instance().m_GameStatus, GameStatus::stat_None);
    // The exact list also proves that the click on Btn_Qualifying sent no operation of its own.
    EXPECT_THAT(TakeGameOps(), testing::ElementsAre(GameOp::StartMatching, GameOp::CancelMatching));
}

TEST_F(LobbyPlay, EachMenuOpensItsScreen)
{
    struct Menu
    {
        const char* button;
        const char* screen;
        // Full pages hide the dragon models of the lobby, while smaller windows leave them on
        // show.
        bool hidesModels;
    };
    const Menu menus[] = {{"UIIndex/Panel_MenuButtom/Btn_Bag", "UIBag", true},
                          {"UITop/Pos1/Panel_PlayerInfoTop/Panel_Diamond/Button", "UIShop", true},
                          {"UIIndex/Panel_MenuButtom/Btn_Mall", "UIShop", true},
                          {"UIIndex/Panel_MenuTop/Btn_Sign", "UISign", false},
                          {"UIIndex/Panel_MenuTop/Btn_Setting", "UISetting", false},
                          {"UIIndex/Panel_MenuTop/Btn_Mail", "UIMail", false},
                          {"UIIndex/Panel_PlayerInfoMiddle/Btn_PlayerInfo", "UIPlayerInfo", false},
                          {"UIIndex/Panel_MenuButtom/Btn_HandBook", "UIHandbook", true}};
    LogIn();
    // The reference is taken once and used for all the menus, as the lobby's scene stays the same
    // throughout.
    const Ref<Node> models = Driver::Find("UIObjects");
    for (const auto& [button, screen, hidesModels] : menus)
    {
        SCOPED_TRACE(button);
        driver->Click(button);
        driver->Wait(screen);
        EXPECT_EQ(models->IsActive(), !hidesModels);
        // Removes the screen without its own close button, so nothing has brought the models back.
        // ShowChess does that below, and the next menu starts from the same state.
        UIPanelManager::Instance().Remove(screen);
        driver->Gone(screen);
        UIPanelManager::Instance().Get<UIIndex>()->ShowChess(true);
    }

    // The server's answer may find a page open.
    driver->Click("UIIndex/Panel_MenuButtom/Btn_HandBook");
    // Called while the handbook is open, it must close that page and restore the models and the
    // currency bar.
    UIIndex::OnRestart();
    driver->Gone("UIHandbook");
    EXPECT_TRUE(models->IsActive());
    EXPECT_TRUE(Driver::IsVisible("UITop/Pos1/Panel_PlayerInfoTop"));
}

TEST_F(LobbyPlay, AMatchThatIsFoundClosesTheLobbyAndWhatIsOpenOverIt)
{
    LogIn();
    driver->Click(StartMatching);
    driver->Wait(StopMatching);
    driver->Click("UIIndex/Panel_MenuTop/Btn_Mail");
    driver->Wait("UIMail");
    // Taken before the match begins, so that the last check looks at the lobby's own models.
    const Ref<Node> models = Driver::Find("UIObjects");
    driver->WaitUntil("an opponent", [&] {
        // The fixture's pace holds opponents back, so the servers are pumped in every pass until
        // the match page is there.
        servers.Pump(1);
        return Driver::IsVisible("UIMatch");
    });
    for (const char* gone : {"UIIndex", "UITop", "UIMail"})
        EXPECT_FALSE(Driver::IsVisible(gone)) << gone;
    EXPECT_FALSE(models->IsActive());
}

TEST_F(LobbyPlay, APlaceInTheQueueOutlastsALostConnectionAndARestart)
{
    LogIn();
    TakeGameOps();
    // Opening the lobby with MatchAgain enters the queue without a click on the button.
    UIPanelManager::Instance().Open<UIIndex>({UIIndex::MatchAgain});
    driver->Wait(StopMatching);
    EXPECT_THAT(TakeGameOps(), testing::ElementsAre(GameOp::StartMatching));

    // This opens the same lobby again, over a new scene.
    const Ref<Node> oldModels = Driver::Find("UIObjects");
    servers.Cut();
    // The reference turns empty once the old node is destroyed, which shows that the scene has
    // been replaced.
    driver->WaitUntil("a new scene", [&] { return !oldModels; });
    WaitForLobby();
    // Four models, one for each slot of the formation: the old ones must not remain beside the
    // new.
    EXPECT_EQ(ModelPlaces().size(), 4U);
    EXPECT_TRUE(Driver::IsVisible(StopMatching));

    Restart();
    // The place in the queue is held by the server, so a client that starts anew must learn of it
    // at the login.
    EXPECT_TRUE(GameManager::Instance().IsMatching());
    driver->Click(StopMatching);
    driver->Gone(StopMatching);
}

TEST_F(LobbyPlay, TheDotsFollowTheServerAndMailIsPolled)
{
    // Without mail at the login the dot starts hidden, and the mail sent later can be the sole
    // reason for it.
    servers.Player().mails.clear();
    LogIn();
    EXPECT_TRUE(Driver::IsVisible(SignDot));
    EXPECT_FALSE(Driver::IsVisible(MailDot));

    servers.Player().SendMail("你好", "", {}, servers.Now());
    SendActorOp(ActorOp::SignIn, 1);
    driver->Gone(SignDot);
    // After 100 seconds no poll has been due yet. WaitForReplies rules out that an answer is
    // merely late.
    driver->Step(100);
    WaitForReplies();
    EXPECT_FALSE(Driver::IsVisible(MailDot));
    driver->Step(20);
    driver->Wait(MailDot);
    // One request came before the poll and one with it. A third would mean that the client polls
    // too often.
    EXPECT_EQ(servers.Requests<packetc2w_mails_req>().size(), 2U);
}

TEST_F(LobbyPlay, TheCurrencyBarMovesAsideAndComesBack)
{
    LogIn();
    const Ref<Node> block = Driver::Find("UITop/Pos1/Panel_PlayerInfoTop");
    // The width has a fraction on purpose: the bar moves left by 412, the whole part of 412.8.
    block->SetSize({412.8f, 88});
    UIPanelManager::Instance().Get<UITop>()->OnChangeAttrPostion(UITop::Aside);
    EXPECT_EQ(block->Parent()->Name(), "Pos2");
    EXPECT_EQ(block->LocalPosition(), Vec3(-412, 0, 0));
    // Opening the bar again without an argument puts it back to its usual place.
    UIPanelManager::Instance().Open<UITop>();
    EXPECT_EQ(block->Parent()->Name(), "Pos1");
    EXPECT_EQ(block->LocalPosition(), Vec3(0));
}

TEST_F(LobbyPlay, AtRestItDrawsNothing)
{
    LogIn();
    // Lets what the login has set in motion come to rest, since a running animation would have a
    // reason to draw.
    driver->Step(2);
    const float frame = 1.0f / Driver::FramesPerSecond;
    Application& application = client->App();
    application.Frame(frame);
    // The loop runs while the count is 1, so with another count it would end at once and prove
    // nothing. That is why this is an assertion that stops the test.
    ASSERT_EQ(application.FramesDrawn(), 1);
    // Runs up to ten seconds of frames and stops early at the first one that draws again.
    for (int i = 0; i < 10 * Driver::FramesPerSecond && application.FramesDrawn() == 1; ++i)
        application.Frame(frame);
    EXPECT_EQ(application.FramesDrawn(), 1);
}

} // namespace
} // namespace hexleap
