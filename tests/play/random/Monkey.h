#pragma once

#include "drive/Driver.h"
#include "standin/Hex.h"
#include "standin/Random.h"
#include "support/StandIn.h"

#include <string>
#include <vector>

namespace hexleap
{

// A player who acts through the pointer and the keys alone, now at random and now to some purpose. Each call does one
// small thing, and notes it in the log.
class Monkey
{
public:
    Monkey(Driver& driver, StandIn& servers, standin::Random& random);

    // Presses, drags or types without a thought.
    void Fidget();
    // Does what brings the game on: logs in, follows the tutorial, looks for a match, moves, leaves the result.
    void PlayOn(const std::string& account);
    // Tries a skill or an item, if the operation panel is there.
    void TryTrick();
    // Leaves the page that is open, or else opens one.
    void ChangePage();
    // Closes one pop-up or page. False when there is none.
    bool Dismiss();
    // False, with nothing done, unless a press would reach it.
    bool Click(std::string_view path);

    static bool CanReach(std::string_view path);

    static constexpr const char* MatchButton = "UIIndex/Panel_Button/Btn_Matching";
    static constexpr const char* LoginButton = "UILogin/Panel_Login/Btn_Start";

private:
    void ClickAnyControl();
    void PressAnywhere();
    void DragAnywhere();
    void UseKeys();
    void TouchBoard();

    void LogIn(const std::string& account);
    void FollowTutorial();
    void Move(const std::string& account);
    void Press(const Node& node, double seconds = 0);
    void Tap(standin::Hex cell);
    void Drag(standin::Hex from, standin::Hex to);
    // The controls below that path, or anywhere, that a press would reach.
    static std::vector<Ref<Node>> Reachable(std::string_view path = {});
    Vec2 AnyPoint();

    Driver& m_driver;
    StandIn& m_servers;
    standin::Random& m_random;
};

} // namespace hexleap
