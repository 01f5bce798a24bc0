#include "support/PlayThrough.h"

namespace hexleap
{
using LoginPlay = PlayThrough;
TEST_F(LoginPlay, LogsOutAndInAndRestarts)
{
    LogIn();
    LogOut();
    LogIn("tester2");
    Restart();
    driver->Click("UIIndex/Panel_Button/Btn_Matching");
    driver->Wait("UIIndex/Panel_Title/Btn_Stop");
}
} // namespace hexleap
