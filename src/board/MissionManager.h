#pragma once

#include "framework/SingletonMono.h"
#include "framework/kinds/BuffData.h"
#include "online/player/ChessData.h"

#include <tsl/ordered_map.h>

#include <vector>

namespace hexleap
{

class Grid3D;

// Owns the map of the match: loads it, and brings it up to date after a rejoin.
class MissionManager final : public SingletonMono<MissionManager>
{
public:
    // Followed by a map's id, this is the logical path of its file.
    static constexpr const char* MapPathPrefix = "Config/MissionData/Mission";

    void Init();
    // Loads the match scene and then the map. With `needWaitShow`, as for a new match, the scene waits for the server.
    void LoadMission(bool needWaitShow);
    void LoadGameSceneCallBack();
    // Replaces the map with that of m_iMapID, with these neutral pieces on it.
    void InitMission(const std::vector<ChessData>& seatChess);
    // Gives the pieces and tiles the state that the rejoin reply has left in the players and in the two lists.
    void OnReconnect();
    RoutineHandle StartCoroutineMono(Routine action) const { return StartRoutine(std::move(action)); }

    Ref<Grid3D> m_Grid;
    int m_iMapID = 0;
    std::vector<ChessData> m_MiddleChessList;                      // the neutral pieces
    tsl::ordered_map<Int3, std::vector<BuffData>> m_BoardBuffList; // by tile index; emptied once applied

private:
    void _RestorePieces() const;
    void _RestoreTileBuffs();

    RoutineHandle LoadMissionCoroutine;
};

} // namespace hexleap
