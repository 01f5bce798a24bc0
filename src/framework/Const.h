#pragma once

#include "framework/Prelude.h"
#include "framework/kinds/ChessAnimationType.h"
#include "framework/kinds/GameStatus.h"

#include <array>
#include <map>
#include <string>

namespace hexleap
{

// What all of the client shares. Fixed values are static (`Const::Directions`). Those that the settings, the game
// parameters, the tables or the player replace belong to the run (`Const::Get().FailRound`).
struct Const
{
    Const();
    static Const& Get();

    // Takes over the values of the tables and the sound preferences, once the resources are ready.
    static void Init();
    static void SetPlayBGMusic(bool play);
    static void SetPlaySound(bool play);

    // The neighbour in the direction that follows Directions[DirectTypeIndex], clockwise.
    static Int3 GetClockwiseNextPos(Int3 srcIndex, int DirectTypeIndex);
    static std::string GetErrorStr(int result);
    static std::string GetItemTypeStr(int type);
    // Empty when the table has no such effect.
    static std::string GetParticlePath(int type);
    // Both give -1 for a level without a row or a quality outside 1 to 5.
    static int GetNeedExp(int quality, int lv);
    static int GetNeedGold(int quality, int lv);
    // The folder of the packages that ship with the program.
    static std::string GetStreamingAssetsPath();

    int CurChannel = 200001;
    bool NeedHotUpdate = false;
    bool UseABResource = true;
    bool LoadABCFG = true;
    bool GameViewMove = false;
    bool bTest = false;

    bool ShowAD = false;
    bool HideContent = false;
    int ReconnectTimes = 2;
    float CameraDragSpeed = 0.01f;

    int MaxLevel = 0;
    int ExpendBagCost = 0;
    int FailRound = 0;
    int ChangeNameCost = 0;
    int MaxBagVolume = 0;
    int WinGold = 10;
    int LoseGold = 5;
    std::string Text_TimerForm = "{0:00}:{1:00}";
    std::string Text_WinCondition = "胜利条件：率先获得4积分";

    bool PlayBGMusic = true;
    bool PlaySound = true;

    static constexpr int WIDTH = 1080;
    static constexpr int HEIGHT = 1920;
    static constexpr int EachChessMaxCount = 2;
    static constexpr int BalanceTimer = 2; // seconds from the end of a match to its result screen
    static constexpr float TextFadeSpeed = 0.5f;
    static constexpr float EnvHeightOffset = 0.36f;

    static constexpr const char* PrefsStr_APK_VER = "apk_ver";
    static constexpr const char* PrefsStr_Play_BGMusic = "Setting_BGMusic";
    static constexpr const char* PrefsStr_Play_Sound = "Setting_Sound";

    // The first of each pair is my side's, the second the other's.
    static constexpr Color Team1_Color{7 / 255.0f, 232 / 255.0f, 254 / 255.0f};
    static constexpr Color Team2_Color{208 / 255.0f, 60 / 255.0f, 45 / 255.0f};
    static constexpr Color Team1_Blood_Color{144 / 255.0f, 210 / 255.0f, 209 / 255.0f};
    static constexpr Color Team2_Blood_Color{203 / 255.0f, 149 / 255.0f, 149 / 255.0f};

    // Where the formation's four pieces stand in the lobby.
    static constexpr std::array<Vec3, 4> IndexModelPos = {
        {{-1.87f, 2.26f, 0.0f}, {-3.63f, -0.05f, 0.0f}, {-0.17f, -0.05f, 0.0f}, {-1.87f, -2.55f, 0.0f}}};
    // The steps to a cell's neighbours, in the order of every search.
    static constexpr std::array<Int3, 6> Directions = {
        {{-1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 1}, {1, 0, -1}}};
    // The number by which the server knows a direction. It is not the index in Directions.
    static const std::map<Int3, int> DirectType;
    static const std::map<ChessAnimationType, std::string> ChessAnimation;
    static const std::map<GameStatus, std::string> GameStatus2Str;

    struct TEXT
    {
        static constexpr const char* Utility_Sec = "{0}秒";
        static constexpr const char* Utility_Min_sec = "{0}分{1}秒";
        static constexpr const char* Utility_Hour_min_sec = "{0}时{1}分{2}秒";
        static constexpr const char* Utility_Ten_PowFour = "{0}万";
        static constexpr const char* Utility_Ten_PowEight = "{0}亿";
        static constexpr const char* Text_Connecting = "正在连接服务器...";
        static constexpr const char* Text_Reconnecting = "连接失败，正在重新连接...";
        static constexpr const char* Text_Disconnect = "与服务器断开连接，正在重新连接...";
        static constexpr const char* Text_Loading = "正在加载中...";
        static constexpr const char* Text_Relogin = "账号已在别处登录";
        static constexpr const char* Text_MyFailRoundWarning = "累积{0}次未移动将判定失败,当前第{1}次";
        static constexpr const char* Text_OppFailRoundWarning = Text_MyFailRoundWarning;
        static constexpr const char* Text_NewPlayerWinCondition = "胜利条件：率先获得1积分";
    };

    struct NoticeText
    {
        static constexpr const char* Notice_MoveOtherCell = "只能移动我方棋子";
        static constexpr const char* Notice_NotMyRound = "等待对手行动";
    };

    struct ResourcePath
    {
        static constexpr const char* ChessPrefabPath_Base0 = "Prefabs/Hexagonal/Base0";
        static constexpr const char* ChessPrefabPath_Base1_1 = "Prefabs/Hexagonal/Base1_1";
        static constexpr const char* ChessPrefabPath_Base1_2 = "Prefabs/Hexagonal/Base1_2";
        static constexpr const char* ChessPrefabPath_Base2_1 = "Prefabs/Hexagonal/Base2_1";
        static constexpr const char* ChessPrefabPath_Base2_2 = "Prefabs/Hexagonal/Base2_2";
        static constexpr const char* ChessPrefabPath_Yellow = "Prefabs/Hexagonal/Yellow";
        static constexpr const char* ChessPrefabPath_Blue = "Prefabs/Hexagonal/Blue";
        static constexpr const char* ChessPrefabPath_Red = "Prefabs/Hexagonal/Red";
        static constexpr const char* TogglePath_Unselect = "Images/Common/Img_Unselected";
        static constexpr const char* TogglePath_Select = "Images/Common/Img_Selected";
        static constexpr const char* Balance_Fail_Frame = "Images/Common/Img_Frame3";
    };

    // In seconds.
    struct AnimationDuring
    {
        static constexpr float BeginDuration = 1.0f;
        static constexpr float BarFadeTime = 1.0f;
        static constexpr float JumpDuration = 0.4f;
        static constexpr float SwitchTargetDuration = 0.4f;
        static constexpr float AniWait = 0.5f;
    };

    struct AudioName
    {
        struct BG
        {
            static constexpr const char* music_bg_1 = "background";
            static constexpr const char* music_bg_2 = "action";
        };
        struct Normal
        {
            static constexpr const char* ui_button = "click";
            static constexpr const char* ui_warning = "warning";
            static constexpr const char* ui_skill = "skill";
            static constexpr const char* ui_roundSwitch = "switch";
            static constexpr const char* ui_win = "pass";
            static constexpr const char* ui_fail = "fail";
        };
        struct Game
        {
            static constexpr const char* game_move = "move";
        };
    };
};

} // namespace hexleap
