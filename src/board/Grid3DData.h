#pragma once

#include "board/CellData.h"
#include "board/TypeGrid3D.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hexleap
{

struct ChessData;

// A map file. Reading and writing the text needs no World.
struct Grid3DData
{
    static constexpr float DefaultCameraSize = 4.21f;

    // Nothing, and an error in the log, for a text that is not a sound map.
    static std::optional<Grid3DData> Parse(std::string_view text, std::string_view fileName = "map");
    // One cell to a line.
    std::string ToJson() const;

    static Grid3DData FromGrid(Grid3D& grid);
    // With `seatChess`, the neutral pieces of a match, the file gives only the tiles and the seated players bring
    // their own pieces. Without it, as in the editor, every cell of the file is built.
    Ref<Grid3D> ToGrid3D(const std::vector<ChessData>* seatChess) const;

    friend bool operator==(const Grid3DData&, const Grid3DData&) = default;

    TypeGrid3D _type = TypeGrid3D::Cube;
    std::string _name;
    float _size_cell = 1;
    float _camera_size = DefaultCameraSize; // not applied to the grid that is built
    float _gap = 1;
    int _envID = 1;
    std::vector<CellData> _map; // pieces, then tiles, then decorations
};

} // namespace hexleap
