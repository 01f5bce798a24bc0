#pragma once

#include "engine/core/Console.h"
#include "engine/core/TypeName.h"
#include "framework/config/DataTable.h"

namespace hexleap
{

// The row that a server or another table has named. Its absence is logged.
template <class Row>
const Row* FindRow(DataTable<Row>& table, int id)
{
    const Row* row = table.GetById(id);
    if (!row)
        Console::Error(Format("{0} has no row {1}", ShortTypeName(typeid(Row)), id));
    return row;
}

} // namespace hexleap
