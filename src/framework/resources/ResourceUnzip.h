#pragma once

#include "framework/SingletonMono.h"
#include "framework/resources/ProgressCallback.h"

namespace hexleap
{

// The first-run copy: brings the packages that ship with the program into the user's folder, where they are missing
// or changed. It destroys itself when it is done.
class ResourceUnzip : public SingletonMono<ResourceUnzip>
{
public:
    void Init(Callback<> unzipComplete, ProgressCallback loading);

private:
    Routine CopyToLocal();
    void Report(int done, int count) const;

    Callback<> onUnzipComplete;
    ProgressCallback loadingAction;
    RoutineHandle m_copy;
};

} // namespace hexleap
