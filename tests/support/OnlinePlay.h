#pragma once

#include "support/PlayThrough.h"
#include "support/StandIn.h"

#include <string>

namespace hexleap
{

// A play-through against the stand-in servers, which keep step with the client's frames:
//
//   TEST_F(ShopPlay, Buys)
//   {
//       servers.Player().Give(servers.Tables(), Currency::Coin, 500);
//       LogIn();
//       driver->Click("UIIndex/Panel_MenuButtom/Btn_Mall");
//
// Accounts are past the tutorial, unless the fixture is made with StandIn::NewAccounts::Fresh.
class OnlinePlay : public PlayThrough
{
protected:
    explicit OnlinePlay(StandIn::NewAccounts accounts = StandIn::NewAccounts::PastTutorial);
    ~OnlinePlay() override { Stop(); }

    // From the login screen, starting the client if none is running, to the lobby with all its first replies.
    void LogIn(const std::string& account = StandIn::DefaultAccount);
    // The same as far as the press of the button, for a login that leads elsewhere.
    void SubmitLogin(const std::string& account = StandIn::DefaultAccount);
    void WaitForLobby();
    // Returns once the servers have answered all that was sent so far, and the client has handled the answers.
    void WaitForReplies();
    // As the settings screen does. Ends at the login screen.
    void LogOut();
    // Ends the client, starts another on the same data, and logs in.
    void Restart();

    StandIn servers;
};

} // namespace hexleap
