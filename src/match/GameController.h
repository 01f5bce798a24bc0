#pragma once

#include "board/BoardController.h"
#include "framework/kinds/EventType.h"
#include "framework/kinds/GameStatus.h"
#include "online/protocol/MessagesFwd.h"

#include <deque>
#include <memory>
#include <string>
#include <variant>

namespace hexleap
{

class CameraController;
class UIBattle;
class UIGuide_Game;
struct BoardHit;
struct M_ChessSkillCFG;
struct PlayerData;

// Runs one match on the client: it turns presses on the board into requests, and plays back what the server decides,
// one result at a time. A class that overrides OnStart and OnUpdate keeps only the selection and the targeting.
class GameController : public BoardController
{
public:
    void ClearChessEffect(bool SaveChess) override;
    bool HasCameraController() const override;
    void SwitchCameraTarget(Ref<Cell> cell) override;

    // Shows the operation panel on the local player's turn and hides it on the other's. Either ends any aiming.
    void _OnShowOperation();
    // Selects an own piece and shows where it can go, or takes a piece as an item's first target.
    void _OnSelectChess(Ref<ChessCell> chess);

    // No result is being shown or waiting to be.
    bool IsIdle() const;

protected:
    static constexpr int UnlimitedVit = 99999;

    void OnStart() override;
    void OnUpdate() override;

    // Makes the piece the selection, in place of any other, with nothing highlighted.
    void _Select(ChessCell& chess);
    // Replaces the highlights with the tiles that the selected piece reaches on that vitality. The caller shows them.
    void _FindReach(int vitality);
    // Enters the aiming of an item, with its first targets shown.
    void _AimItem(const M_ItemFunctionCFG& funcData);
    // Selects the piece and shows the second targets. False unless an item with two targets is being aimed.
    bool _ChooseFirstTarget(ChessCell& chess);

private:
    // A notice is a move, the end of the match or buffs that end.
    using WaitingResult =
        std::variant<std::shared_ptr<const packetw2c_game_op_notify>, std::shared_ptr<const packetw2c_use_skill_rep>,
                     std::shared_ptr<const packetw2c_use_item_rep>>;

    // GameController.cpp: the course of the match.
    void _AddEventListener();
    void _RemoveEventListener();
    void _OnGameStatusChange(GameStatus oldStat, GameStatus newStat, int param);
    void _OnLoadMissionComplete();
    void _OnReconnected(const packetw2c_game_op_rep& msg);
    void _OnGameExit(int param);
    static void _OnPutChess();
    static void _OnGameing();
    static Routine BalanceTimer(packetw2c_game_op_notify msg);

    // GameControllerMessages.cpp: what the server sends, and the queues in which results wait.
    void _AddMsgListener();
    void _RemoveMsgListener();
    void _OnMessage_GameOpNotify(const packetw2c_game_op_notify& msg);
    void _OnMessage_GameOpRep(const packetw2c_game_op_rep& msg);
    void _OnMessage_UseSkillRep(const packetw2c_use_skill_rep& msg);
    void _OnMessage_UseItemRep(const packetw2c_use_item_rep& msg);
    void _OnFirstMove(const packetw2c_game_op_notify& msg);
    void _OnPlaceSwapped(const packetw2c_game_op_notify& msg);
    static bool _AcceptResult(int result);
    static bool _IsBoardFree();
    template <class Message>
    void _Enqueue(const Message& msg);
    void _OnAnimationEnd();
    bool _PlayNextResult();
    void _EndWithoutBoard();
    // All but the end of the match.
    void _ForgetWaitingResults();

    // GameControllerInput.cpp: the pointer.
    bool _IsInputBlocked() const;
    void _OnPlacementPress(const BoardHit& hit);
    void _DragChess(const BoardHit& hit);
    void _DropChess(const BoardHit& hit);
    void _EndDrag();
    void _OnPlayPress(const BoardHit& hit);
    void _RequestMove(const BoardCell& tile) const;

    // GameControllerTargeting.cpp: aiming skills and items.
    void _OnUseSkill(const M_ChessSkillCFG* skillCFG, int param);
    void _OnUseItem(const M_ItemFunctionCFG* funcData, int param);
    bool _IsHighlighted(const BoardHit& hit) const;
    void _OnSkillTargetClick(const BoardHit& hit) const;
    void _RequestCharge(Int3 target) const;
    void _OnItemTargetClick(const BoardHit& hit);
    void _OnTwoTargetClick(const BoardHit& hit);

    // GameControllerPlayback.cpp: results, as steps of the timeline.
    void _OnHandleMoveMsg(const packetw2c_game_op_notify& resp);
    void _OnHandleUseSkill(const packetw2c_use_skill_rep& resp);
    void _OnHandleUseItem(const packetw2c_use_item_rep& resp);
    void _PlayPath(const packetw2c_game_op_notify& resp, int seat);
    void _ShowOperationForTurn();
    void _HandOnTurn(const PInfo* nextTurn);
    void _ResumeTurn();
    void _CloseResult(EventType kind, const PlayerData* user, int rowID);
    void _AtTimelineEnd(void (GameController::*action)());
    void _StartTimeline() const;

    // GameControllerScreens.cpp: what the screens are told.
    void _ShowSkillsOf(Ref<ChessCell> chess) const;
    void _AfterUse(EventType kind) const;
    static void _ShowNotice(const std::string& text);
    static void _WarnOfNotMoving(PlayerData& mover);
    static void _ShowSurrender(int seatIndex);
    static void _OpenHud();
    static void _OnBalance(int index, int startLv, int startExp, int endLv, int endExp);
    static void _ReturnToLobby(int param);

    // GuideHooks.cpp: the tutorial's hold on the match.
    bool _HoldBackForGuide(const packetw2c_game_op_notify& resp);
    void _ReleaseHeldMove(std::shared_ptr<const packetw2c_game_op_notify> move);
    void _ResumeGuide();
    void _ResumeFeeding(UIGuide_Game& script);

    Ref<CameraController> m_CameraController;
    Ref<UIBattle> m_UIBattle_;
    const M_ChessSkillCFG* m_CurSkillCFG_ = nullptr; // the skill that is being aimed
    int m_iChessLayer_ = 0;
    int m_iBoardLayer_ = 0;
    // Results that wait for the board, in the order in which they arrived: each one sets the turn, the times and the
    // pieces as they were when it was sent, so an older one played later would undo a newer one.
    std::deque<WaitingResult> m_ResultMsgList;
};

} // namespace hexleap
