// Shows the moves that the server has decided, as flights along arcs.
#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "engine/render/Line.h"
#include "framework/Audio.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "match/AnimationManager.h"
#include "online/net/Coords.h"
#include "online/player/DataManager.h"
#include "online/protocol/Messages.h"

#include <algorithm>
#include <optional>
#include <span>

namespace hexleap::GameLogic
{
namespace
{

// Lifts the curve's control point, not the curve: half way along, that point weighs one half, so a
// level flight peaks 2.5 above its ends.
constexpr float ArcHeight = 5;
constexpr int ArcPoints = 10;
constexpr float JumpSeconds = Const::AnimationDuring::JumpDuration;

// What a move means for a seat. Without a score the tiles still show their change.
struct Scoring
{
    int seat = NoSeat;
    std::optional<int> score;
};

void PlayMoveSound()
{
    Audio::Instance().Play(Const::AudioName::Game::game_move);
}

// A piece that is still in the air ends that move first, and sets off again from where it was.
Sequence BeginFlight(ChessCell& chess)
{
    // Read before the kill, since ending the old flight can shift the node.
    const Vec3 position = chess.GetNode().Position();
    chess.m_flight.Kill(true);
    chess.GetNode().SetPosition(position);
    return chess.m_flight = Sequence::Create(chess);
}

// Also draws the arc, which stays until the next one.
Tween FlyArc(const BoardController& gctr, ChessCell& chess, Vec3 start, Vec3 end)
{
    const Vec3 center = (start + end) * 0.5f + Vec3(0, ArcHeight, 0);
    std::vector<Vec3> points;
    for (int k = 1; k <= ArcPoints; ++k)
        points.push_back(_GetBezierPoint(static_cast<float>(k) / ArcPoints, start, center, end));
    if (gctr.m_LineRender)
        gctr.m_LineRender->SetPoints(points);
    return Tween::MoveAlong(&chess.GetNode(), std::move(points), JumpSeconds).SetEase(Ease::Linear);
}

std::shared_ptr<PlayerData> FindScorer(int seat)
{
    auto player = DataManager::Instance().FindBySeat(seat);
    if (!player)
        Log::Warning("No player in seat {0} to score for", seat);
    return player;
}

void WriteScore(int seat, int score)
{
    if (seat != NoSeat && FindScorer(seat))
        DataManager::Instance().UpdatePlayerDataBySeatID(seat, AttrType::Score, score);
}

// The tiles and the seat are captured by value, because the callback runs after the caller has
// returned. The player is looked up only at landing, and one who is absent by then cancels the
// tile changes and the score alike.
void ScoreOnLanding(const Sequence& flight, Ref<BoardCell> left, Ref<BoardCell> reached, Scoring scoring)
{
    if (scoring.seat == NoSeat)
        return;
    flight.OnComplete([=] {
        const auto player = FindScorer(scoring.seat);
        if (!player)
            return;
        if (reached)
            reached->PlayScoreChangeAni(+1, player->m_iTeamID);
        if (left && left != reached)
            left->PlayScoreChangeAni(-1, player->m_iTeamID);
        if (scoring.score)
            WriteScore(scoring.seat, *scoring.score);
    });
}

// Gives the seconds in the air.
float Fly(BoardController& gctr, ChessCell& chess, std::span<const Int3> landings, Scoring scoring, float delay)
{
    const Ref<Grid3D> grid = chess.GetGridParent();
    if (!grid || landings.empty())
        return 0;
    const Int3 from = chess.GetIndex();
    const Int3 to = PieceIndex(landings.back());
    // The model moves at once and the node follows in the flight, so lookups already find the
    // piece at its goal while it is in the air. The cells in between matter to the animation only.
    if (!grid->MoveChess(from, to))
    {
        Log::Error("MoveChess Error cellIndex:{0} {1} {2} endIndex:{3} {4} {5}", from.x, from.y, from.z, to.x, to.y,
                   to.z);
        // The server has already decided this move, so its score is written at once even though
        // nothing flies.
        if (scoring.score)
            WriteScore(scoring.seat, *scoring.score);
        return 0;
    }

    // A negative delay counts as none. The wait is not part of the time returned below: three
    // landings give three times JumpSeconds with or without it.
    const Sequence flight = BeginFlight(chess).AppendInterval(std::max(delay, 0.0f));
    Vec3 start = chess.GetNode().Position();
    for (const Int3 landing : landings)
    {
        const Vec3 end = grid->GetPositionCell(PieceIndex(landing));
        // The exchange hands over the old start and makes this landing the start of the next leg,
        // so that the legs join up.
        flight.AppendCallback(PlayMoveSound).Append(FlyArc(gctr, chess, std::exchange(start, end), end));
    }
    ScoreOnLanding(flight, grid->GetTile(from), grid->GetTile(to), scoring);
    return JumpSeconds * static_cast<float>(landings.size());
}

// One arc to the cell that the model has given the piece.
Sequence FlyHome(BoardController& gctr, const Grid3D& grid, ChessCell& chess)
{
    const Sequence flight = BeginFlight(chess);
    return flight.Append(FlyArc(gctr, chess, chess.GetNode().Position(), grid.GetPositionCell(chess.GetIndex())));
}

} // namespace

Vec3 _GetBezierPoint(float t, Vec3 start, Vec3 center, Vec3 end)
{
    // The three weights add up to 1: t = 0 gives the start, t = 1 the end, and t = 0.5 takes a
    // quarter of each end and half of the centre.
    return (1 - t) * (1 - t) * start + 2 * t * (1 - t) * center + t * t * end;
}

void OnJumpChess(BoardController& gctr, ChessCell& moveCellObj, const std::vector<Int3>& movePath, int srcIndex,
                 int score, float delay)
{
    // A negative score stands for none, so -1 leaves the player's score alone, while 0 is written
    // as a real score. The tiles change in either case.
    const Scoring scoring{srcIndex, score >= 0 ? std::optional(score) : std::nullopt};
    // The path begins with the cell that the piece leaves, which is not a landing. An empty path
    // has to be kept out because subspan(1) of an empty span is undefined.
    if (!movePath.empty())
        Fly(gctr, moveCellObj, std::span(movePath).subspan(1), scoring, delay);
    gctr.ClearHighlights();
}

float OnJumpChess(BoardController& gctr, ChessCell& moveCellObj, const BoardCell& endBoardCell, int srcIndex, int score)
{
    const Int3 end = endBoardCell.GetIndex();
    // The target must be a key of m_JumpPath. For any other the known keys are logged, and piece,
    // score and highlights stay as they are.
    if (!gctr.m_JumpPath.contains(end))
    {
        Log::Info("Jump Error! endIndex:{0} {1} {2}", end.x, end.y, end.z);
        for (const auto& [key, route] : gctr.m_JumpPath)
            Log::Info("Key:{0} {1} {2}", key.x, key.y, key.z);
        return 0;
    }
    // A copy, so that the route outlives whatever ClearHighlights does to m_JumpPath.
    const std::vector<Int3> route = gctr.m_JumpPath.at(end);
    gctr.ClearHighlights();
    return Fly(gctr, moveCellObj, route, {srcIndex, score}, 0);
}

void OnJumpChess(BoardController& gctr, const Grid3D::MoveList& jumpList, const PInfo& srcPlayer,
                 const PInfo& oppPlayer)
{
    // Runs on the controller beside the pieces' own flights. The scores hang on it and not on a
    // piece, so they are written even when there is no grid or it refuses the move.
    const Sequence landing = Sequence::Create(gctr).AppendInterval(JumpSeconds);
    if (const Ref<Grid3D> grid = BoardController::m_Grid(); grid && grid->MoveChess(jumpList))
    {
        for (const auto& [chess, target] : jumpList)
            FlyHome(gctr, *grid, *chess);
        landing.AppendCallback(PlayMoveSound);
    }
    // A player that the message leaves out must not be read as seat 0.
    for (const PInfo* player : {&srcPlayer, &oppPlayer})
        if (player != &PInfo::default_instance())
            landing.OnComplete([seat = player->playerindex(), score = player->score()] { WriteScore(seat, score); });
    gctr.ClearHighlights();
}

void OnSwitchJump(BoardController& gctr, ChessCell& chess1, ChessCell& chess2, int srcIndex1, int score1, int srcIndex2,
                  int score2)
{
    const Ref<Grid3D> grid = chess1.GetGridParent();
    // Both tiles are looked up before the switch, because afterwards each piece has the other's
    // index, and the tiles left and reached would trade places.
    const Ref<BoardCell> board1 = grid ? grid->GetTile(chess1.GetIndex()) : nullptr;
    const Ref<BoardCell> board2 = grid ? grid->GetTile(chess2.GetIndex()) : nullptr;
    if (!board1 || !board2)
        return;
    if (!grid->MoveSwitchChess(chess1, chess2))
    {
        // A refused switch moves nothing, yet both scores are still written, at once.
        WriteScore(srcIndex1, score1);
        WriteScore(srcIndex2, score2);
        return;
    }
    Sequence::Create(chess1).AppendCallback(PlayMoveSound);
    ScoreOnLanding(FlyHome(gctr, *grid, chess1), board1, board2, {srcIndex1, score1});
    ScoreOnLanding(FlyHome(gctr, *grid, chess2), board2, board1, {srcIndex2, score2});
    gctr.ClearHighlights();
}

void MoveSwitchChess(BoardController& gctr, ChessCell& chess1, ChessCell& chess2, int srcIndex1, int score1,
                     int srcIndex2, int score2)
{
    gctr.ClearChessEffect(true);
    OnSwitchJump(gctr, chess1, chess2, srcIndex1, score1, srcIndex2, score2);
}

void RotateChess(BoardController& gctr, const RecordList<ClockRotateItem>& rotateList, const PInfo& srcPlayer,
                 const PInfo& oppPlayer)
{
    const Ref<Grid3D> grid = BoardController::m_Grid();
    // The moves are gathered first and made in one go. With A to B, B to C and C to A, moving
    // piece by piece would find B still occupied, and later lookups by source could meet a piece
    // that had already moved.
    Grid3D::MoveList moves;
    for (const ClockRotateItem& item : rotateList)
    {
        const Ref<ChessCell> chess =
            grid && item.has_src() && item.has_dst() ? grid->GetChess(ToPieceIndex(item.src())) : nullptr;
        if (!chess)
            continue;
        // Should a piece be named twice, the last target wins.
        std::erase_if(moves, [&](const auto& move) { return move.first == chess; });
        moves.emplace_back(chess, ToPieceIndex(item.dst()));
    }
    if (!moves.empty())
        OnJumpChess(gctr, moves, srcPlayer, oppPlayer);
}

void MoveChessOneStep(BoardController& gctr, ChessCell& chess, Int3 endPos, int srcIndex, int score, float delay)
{
    gctr.ClearChessEffect(true);
    if (TileIndex(chess.GetIndex()) != TileIndex(endPos))
        OnJumpChess(gctr, chess, {chess.GetIndex(), endPos}, srcIndex, score, delay);
}

void MoveChessOneByOne(BoardController& gctr, ChessCell& chess1, ChessCell& chess2, Int3 endPos, int srcIndex1,
                       int score1, float delay)
{
    gctr.ClearChessEffect(true);
    // Kept because the first jump changes chess2's index. The struck piece goes first so that its
    // cell is free when chess1 asks for it; with NoSeat its flight scores nothing. Both get the
    // same delay and so fly together.
    const Int3 hitAt = chess2.GetIndex();
    OnJumpChess(gctr, chess2, {hitAt, endPos}, NoSeat, 0, delay);
    OnJumpChess(gctr, chess1, {chess1.GetIndex(), hitAt}, srcIndex1, score1, delay);
}

void MoveChessByPath(BoardController& gctr, const std::vector<Int3>& movePath, int srcIndex, int score, int costVit)
{
    const Ref<Grid3D> grid = BoardController::m_Grid();
    // Found now, by the path's first cell, but moved only when the queued step runs; until then
    // this call leaves it where it stands in the model.
    const Ref<ChessCell> chess = grid && !movePath.empty() ? grid->GetChess(movePath.front()) : nullptr;
    if (!chess)
        return;

    // The steps run later, and the scene may have gone by then.
    const auto step = [controller = Ref(&gctr), chess](auto action) {
        return [=] {
            if (controller && chess)
                action(*controller, *chess);
        };
    };
    AnimationManager& timeline = AnimationManager::Instance();
    if (costVit > 0)
    {
        timeline.AppendBeforeVitReduceAni(step([=](auto&, ChessCell& mover) { mover.OnBeforeVitCost(costVit); }));
        timeline.AppendVitReduceAni(step([=](auto&, ChessCell& mover) { mover.OnVitPunish(costVit); }));
    }
    if (gctr.HasCameraController())
    {
        timeline.AppendSwitchTargetAni(step([](auto& board, ChessCell& mover) { board.SwitchCameraTarget(&mover); }));
        timeline.AppendSwitchTargetBackAni(step([](auto& board, ChessCell&) { board.SwitchCameraTarget(nullptr); }));
    }
    // The capture copies the path, which the caller may drop before the step runs.
    timeline.AppendMoveCellAni(
        step([=](auto& board, ChessCell& mover) { OnJumpChess(board, mover, movePath, srcIndex, score, 0); }));
}

void MoveChessByPath(BoardController& gctr, const RecordList<CoordChess>& movePath, int srcIndex, int score,
                     int costVit)
{
    std::vector<Int3> path;
    for (const CoordChess& cell : movePath)
        path.push_back(ToPieceIndex(cell));
    MoveChessByPath(gctr, path, srcIndex, score, costVit);
}

void MoveChess(BoardController& gctr, Int3 src, Int3 dst, int srcIndex, int score)
{
    gctr.ClearChessEffect(true);
    if (TileIndex(src) == TileIndex(dst))
        return;
    const Ref<Grid3D> grid = BoardController::m_Grid();
    const Ref<ChessCell> chess = grid ? grid->GetChess(src) : nullptr;
    if (!chess || !grid->GetTile(dst))
    {
        Log::Error("MoveCell Error cellIndex:{0} {1} {2} endIndex:{3} {4} {5}", src.x, src.y, src.z, dst.x, dst.y,
                   dst.z);
        return;
    }
    // Must come before the jump, which takes its route from m_JumpPath and refuses a target that
    // is not there. The reach is measured with the piece's current m_iCurVit.
    GetBoardCanMove(gctr, *chess, chess->m_iCurVit);
    OnJumpChess(gctr, *chess, *grid->GetTile(dst), srcIndex, score);
}

} // namespace hexleap::GameLogic
