/*
 * Turns the JSON text of a bench setup into a TestParams. Decode parses the text once and passes
 * each list to ReadList, which calls the matching reader for every element: a piece, an item or a
 * place. A list that the text leaves out comes out empty.
 */
#include "editor/TestParams.h"

#include "board/CellIndex.h"
#include "engine/core/Data.h"

namespace hexleap
{
namespace
{

// The two numbers are x and z, so [3, 5] becomes {3, TileLayer, 5}.
Int3 ReadPlace(const Data& point)
{
    const auto numbers = point.As<std::vector<int>>();
    if (numbers.size() != 2)
        point.Fail("a place is [x, z]");
    return {numbers[0], TileLayer, numbers[1]};
}

ChessData ReadChess(const Data& record)
{
    record.AllowOnly({"m_iCfgID", "m_iTeamID", "m_iSeqID", "m_Index"});
    ChessData chess;
    chess.m_iCfgID = record["m_iCfgID"].As<int>();
    chess.m_iTeamID = record["m_iTeamID"].As<int>();
    chess.m_iSeqID = record.Get("m_iSeqID", 0);
    // Without a place the piece keeps the index that ChessData starts with. A place is read as a
    // tile's, and PieceIndex makes the piece's index from it.
    if (const Data* place = record.Find("m_Index"))
        chess.m_Index = PieceIndex(ReadPlace(*place));
    return chess;
}

ItemData ReadItem(const Data& record)
{
    return {record["m_iItemID"].As<int>(), record["m_iItemCount"].As<int>()};
}

template <class T>
std::vector<T> ReadList(const Data& data, std::string_view key, T (*read)(const Data&))
{
    std::vector<T> list;
    if (const Data* elements = data.Find(key))
        for (const Data& element : elements->Elements())
            list.push_back(read(element));
    return list;
}

} // namespace

AssetPtr<TestParams> TestParams::Decode(std::string bytes, std::string_view fileName)
{
    const Data data = Data::Parse(bytes, fileName);
    auto params = std::make_shared<TestParams>();
    params->MiddleChess = ReadList(data, "MiddleChess", ReadChess);
    params->seat1Chess = ReadList(data, "seat1Chess", ReadChess);
    params->seat2Chess = ReadList(data, "seat2Chess", ReadChess);
    params->seat1Items = ReadList(data, "seat1Items", ReadItem);
    params->seat2Items = ReadList(data, "seat2Items", ReadItem);
    params->seat1Frog = ReadList(data, "seat1Frog", ReadPlace);
    params->seat2Frog = ReadList(data, "seat2Frog", ReadPlace);
    // Falls back on the member's own initial value, so that the default is set in one place.
    params->CameraTeam = data.Get("CameraTeam", params->CameraTeam);
    return params;
}

} // namespace hexleap
