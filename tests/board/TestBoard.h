#pragma once

#include "board/BoardCell.h"
#include "board/ChessCell.h"
#include "board/GameLogic.h"
#include "board/MissionManager.h"
#include "engine/io/Resources.h"
#include "framework/kinds/BuffType.h"
#include "framework/kinds/Terrain.h"
#include "online/player/DataManager.h"
#include "support/GameWorld.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <ostream>

namespace engine
{

inline void PrintTo(Int3 index, std::ostream* out)
{
    *out << Format("({0}, {1}, {2})", index.x, index.y, index.z);
}

} // namespace engine

namespace hexleap
{

// A match without a server: an empty hexagonal board under a camera, with the local player in seat 0.
class TestBoard : public testing::Test
{
protected:
    static constexpr int PlainKind = 105; // pays the full price for earth
    static constexpr int Fog = BuffType::Buff_Frog;

    TestBoard();

    BoardCell& AddTile(int x, int z, int terrain = Terrain::Earth, int team = Team::None, int score = 0);
    void AddRow(int fromX, int toX);
    // The piece's uid and sequence count up from 1.
    ChessCell& AddPiece(int x, int z, int team, int kind = PlainKind);

    BoardCell& Tile(int x, int z) const { return *grid->GetTile({x, 0, z}); }
    static PlayerData& Seat(int seat) { return *DataManager::Instance().FindBySeat(seat); }
    // The highlight table, by tile index.
    std::map<Int3, int> Marks() const;
    // Empty while the text is not visible.
    static std::string Shown(const Component& cell, std::string_view path);

    GameWorld game;
    Ref<Grid3D> grid;
    Ref<BoardController> controller;

private:
    int m_pieces = 0;
};

} // namespace hexleap
