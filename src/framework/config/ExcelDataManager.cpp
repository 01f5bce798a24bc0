#include "framework/config/ExcelDataManager.h"

#include "engine/core/Service.h"

namespace hexleap
{

#define X(Row)                                                                                                         \
    DataTable<Row>& ExcelDataManager::Excel##Row##s()                                                                  \
    {                                                                                                                  \
        return Service<DataTable<Row>>();                                                                              \
    }
HEXLEAP_TABLES(X)
#undef X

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
