#pragma once

#include "board/BoardController.h"
#include "board/Grid3D.h"
#include "framework/kinds/Seat.h"
#include "framework/kinds/Team.h"
#include "online/protocol/MessagesFwd.h"

#include <vector>

namespace hexleap
{

struct M_ChessSkillCFG;

// The rules of the board as the client previews them, and the showing of moves that the server has decided.
namespace GameLogic
{

constexpr bool IsPlayerTeam(int teamID)
{
    return teamID == Team::One || teamID == Team::Two;
}

constexpr int Team2Seat(int teamID)
{
    return teamID - 1;
}

constexpr int Seat2Team(int seatID)
{
    return seatID + 1;
}

// Gates: whether the local player may use an item (a UseItemCheck) or a piece its skill (a UseSkillCheck).

int CheckCanUseItem(const M_ItemFunctionCFG& itemCFG);
int CheckCanUse10001();
int CheckCanUse10002();
int CheckCanUse10003();
int CheckCanUse10005();

int CheckCanUseSkill(const M_ChessSkillCFG& skillCfg, const ChessCell& chessCell);
int CheckHasChessOnEarth(const ChessCell& chessCell);
int CheckHasChessOnBush(const ChessCell& chessCell);
int CheckHasChessOnMoutain(const ChessCell& chessCell);
int CheckHasChessCanMoveAround(const ChessCell& cell);

// Whether an enemy that can be swapped with stands within that many steps. Holes and pieces do not block the way.
bool CheckAnyChessInNStep(const Grid3D& grid, Int3 startVec, int maxStep);

// Finders: each adds its targets to the controller's highlights and shows them.

void GetEmptyBoardWithoutScore(BoardController& gctr);
void GetAnyChessWithOutScoreBoard(BoardController& gctr);
void GetEnemyChessWithOutScore(BoardController& gctr);
void GetEnemyChess(BoardController& gctr);
void GetSelfChess(BoardController& gctr);
void GetChessAvailableBy10002(BoardController& gctr);
void GetAnyBoardRoundChess(BoardController& gctr);
// These two need a selected piece.
void GetNeighbourEmptyBoardWithOutScore(BoardController& gctr);
void GetAnyChessInNStep(BoardController& gctr, Int3 startVec, int maxStep);

// The straight lines from the selected piece, each up to and including the first piece. They replace the highlights,
// and the caller shows them.
void GetCollideDirection(BoardController& gctr);

// Every tile that the piece can reach with that much vitality, with the cost of its last hop and the route of the
// fewest hops. It expects both of the controller's tables empty, and the caller shows them.
void GetBoardCanMove(BoardController& gctr, const ChessCell& srcChess, int Vit);

// Moves. The model changes at once and the picture catches up. `srcIndex` is the mover's seat and `score` its new
// total, written when the flight ends. A path is the mover's own cell and then each landing; layers do not matter.

// The cost, the camera and the flight, as steps of the result timeline.
void MoveChessByPath(BoardController& gctr, const std::vector<Int3>& movePath, int srcIndex, int score, int costVit);
void MoveChessByPath(BoardController& gctr, const RecordList<CoordChess>& movePath, int srcIndex, int score,
                     int costVit);
void MoveChessOneStep(BoardController& gctr, ChessCell& chess, Int3 endPos, int srcIndex, int score, float delay = 0);
// `chess1` knocks `chess2` to `endPos` and takes its place.
void MoveChessOneByOne(BoardController& gctr, ChessCell& chess1, ChessCell& chess2, Int3 endPos, int srcIndex1,
                       int score1, float delay = 0);
void MoveSwitchChess(BoardController& gctr, ChessCell& chess1, ChessCell& chess2, int srcIndex1, int score1,
                     int srcIndex2, int score2);
void RotateChess(BoardController& gctr, const RecordList<ClockRotateItem>& rotateList, const PInfo& srcPlayer,
                 const PInfo& oppPlayer);
// Finds the route itself.
void MoveChess(BoardController& gctr, Int3 src, Int3 dst, int srcIndex, int score);

void OnJumpChess(BoardController& gctr, ChessCell& moveCellObj, const std::vector<Int3>& movePath, int srcIndex,
                 int score, float delay);
// Along the stored route to that tile. Gives the seconds that the flight takes.
float OnJumpChess(BoardController& gctr, ChessCell& moveCellObj, const BoardCell& endBoardCell, int srcIndex,
                  int score);
void OnJumpChess(BoardController& gctr, const Grid3D::MoveList& jumpList, const PInfo& srcPlayer,
                 const PInfo& oppPlayer);
void OnSwitchJump(BoardController& gctr, ChessCell& chess1, ChessCell& chess2, int srcIndex1, int score1, int srcIndex2,
                  int score2);

Vec3 _GetBezierPoint(float t, Vec3 start, Vec3 center, Vec3 end);

} // namespace GameLogic
} // namespace hexleap
