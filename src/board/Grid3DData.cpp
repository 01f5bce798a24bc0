/*
 * Converts the JSON text of a map into a Grid3DData record and back, without touching the scene.
 * Parse hands the text to Data and passes the result to ReadMap, which reads the header fields and
 * then the elements of _map through ReadCell. Failed checks are reported through Fail on the
 * record concerned, and Parse turns a DataError into a logged message and an empty result. The
 * readers and ToJson share their key names, so a key renamed on one side has to be renamed on the
 * other.
 */
#include "board/Grid3DData.h"

#include "engine/core/Console.h"
#include "engine/core/Data.h"

#include <fmt/format.h>

#include <cmath>

namespace hexleap
{
namespace
{

// A missing key gives 1. NaN passes the comparison here, because it is not less than or equal to
// 0, and is caught by the isnormal check in ReadMap.
float ReadLength(const Data& record, std::string_view key)
{
    const float value = record.Get(key, 1.0f);
    if (value <= 0)
        record[key].Fail(Format("{0} must be above 0", key));
    return value;
}

// The fallback applies when the whole vector is absent. A vector that is present but lacks a
// component gets 0 for that component.
Vec3 ReadVector(const Data& record, std::string_view key, Vec3 fallback)
{
    const Data* vector = record.Find(key);
    if (!vector)
        return fallback;
    return {vector->Get("x", 0.0f), vector->Get("y", 0.0f), vector->Get("z", 0.0f)};
}

CellData ReadCell(const Data& record)
{
    CellData cell;
    const Data& index = record["_index"];
    cell._index = {index.Get("x", 0), index.Get("y", 0), index.Get("z", 0)};
    // The limit also bounds memory: ReachSearch allocates a site for every position in the
    // rectangle that the tiles span.
    if (!IsWithinBoardLimit(cell._index))
        index.Fail("the cell lies too far out");
    cell._localposition = ReadVector(record, "_localposition", cell._localposition);
    cell._localrotation = ReadVector(record, "_localrotation", cell._localrotation);
    cell._localscale = ReadVector(record, "_localscale", cell._localscale);
    cell._modelindex = record.Get("_modelindex", 0);
    cell._score = record.Get("_score", 0);
    cell._team = record.Get("_team", 0);
    cell._cfgID = record.Get("_cfgID", 0);
    cell._sequence = record.Get("_sequence", 0);
    cell._random = record.Get("_random", false);
    return cell;
}

Grid3DData ReadMap(const Data& record)
{
    Grid3DData map;
    // The cast accepts any integer, so the comparison below is what holds _type to the two kinds.
    map._type = static_cast<TypeGrid3D>(record.Get("_type", 0));
    if (map._type != TypeGrid3D::Cube && map._type != TypeGrid3D::Hexagonal)
        record["_type"].Fail(Format("No type implemented {0} inherit Grid3D", map._type));
    map._name = record.Get("_name", map._name);
    map._size_cell = ReadLength(record, "_size_cell");
    map._camera_size = record.Get("_camera_size", map._camera_size);
    map._gap = ReadLength(record, "_gap");
    // Tests the product, since two lengths that pass ReadLength can still fail together: 1e-30
    // times 1e-30 underflows to 0 and 1e30 times 1e30 overflows to infinity.
    if (!std::isnormal(map._size_cell * map._gap))
        record.Fail("the cells are too large or too small");
    map._envID = record.Get("_envID", map._envID);
    for (const Data& cell : record["_map"].Elements())
        map._map.push_back(ReadCell(cell));
    return map;
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text)
    {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < ' ')
            quoted += fmt::format("\\u{:04x}", static_cast<int>(c));
        else
            quoted += c;
    }
    return quoted + '"';
}

template <class Vector>
std::string VectorJson(Vector vector)
{
    return fmt::format(R"({{"x": {}, "y": {}, "z": {}}})", vector.x, vector.y, vector.z);
}

std::string CellJson(const CellData& cell)
{
    return fmt::format(
        R"({{"_index": {}, "_localposition": {}, "_localrotation": {}, "_localscale": {}, )"
        R"("_modelindex": {}, "_score": {}, "_team": {}, "_cfgID": {}, "_sequence": {}, "_random": {}}})",
        VectorJson(cell._index), VectorJson(cell._localposition), VectorJson(cell._localrotation),
        VectorJson(cell._localscale), cell._modelindex, cell._score, cell._team, cell._cfgID, cell._sequence,
        cell._random);
}

} // namespace

std::optional<Grid3DData> Grid3DData::Parse(std::string_view text, std::string_view fileName)
{
    try
    {
        return ReadMap(Data::Parse(text, fileName));
    }
    catch (const DataError& error)
    {
        Console::Error(Format("加载地图配置文件失败 {0}", error.what()));
        return std::nullopt;
    }
}

std::string Grid3DData::ToJson() const
{
    std::string text = fmt::format(R"({{
  "_type": {},
  "_name": {},
  "_size_cell": {},
  "_camera_size": {},
  "_gap": {},
  "_envID": {},
  "_map": [)",
                                   static_cast<int>(_type), Quoted(_name), _size_cell, _camera_size, _gap, _envID);
    // The address tells the first cell from the rest, so the loop variable must stay a reference.
    // With an empty _map the loop does not run and front is not called.
    for (const CellData& cell : _map)
        text += (&cell == &_map.front() ? "\n    " : ",\n    ") + CellJson(cell);
    return text + "\n  ]\n}\n";
}

} // namespace hexleap
