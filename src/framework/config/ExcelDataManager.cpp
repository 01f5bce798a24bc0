#include "framework/config/ExcelDataManager.h"

#include "engine/core/Service.h"

namespace hexleap
{

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type
#define X(Row)                                                                                                         \
    DataTable<Row>& ExcelDataManager::Excel##Row##s()                                                                  \
    {                                                                                                                  \
        return Service<DataTable<Row>>();                                                                              \
    }
HEXLEAP_TABLES(X)
#undef X
// NOLINTEND(bugprone-macro-parentheses)

void ExcelDataManager::Init()
{
#define X(Row) Excel##Row##s().Load("Excel/" #Row);
    HEXLEAP_TABLES(X)
#undef X
}

void ExcelDataManager::UnInit()
{
#define X(Row) Excel##Row##s().Unload();
    HEXLEAP_TABLES(X)
#undef X
}

} // namespace hexleap
