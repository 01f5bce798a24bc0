#pragma once

#include "framework/SingletonMono.h"
#include "framework/resources/ProgressCallback.h"
#include "framework/resources/ResourceAb.h"
#include "framework/resources/Version.h"

#include <string>
#include <vector>

namespace hexleap
{

struct FileList;
struct GameParams;

// The update step of start-up: the local version, the hot update if it is switched on, the first-run copy, and then
// the game parameters and the constants. Whatever fails on the way is logged, and start-up goes on.
class UpdateManager : public SingletonMono<UpdateManager>
{
public:
    // An empty completion keeps the earlier one; without a progress display the loading mask is used. While the step
    // is under way, a further call only replaces the two.
    void Init(Callback<> _onComplete, ProgressCallback _proccess);

    // Whether an update has been found and waits for OnClickUpdate.
    bool IsOfferingUpdate() const { return !updateList.empty(); }
    void OnClickUpdate();

    std::string saveApkVer;

private:
    void ResourceUpdateComplete();
    void LoadGameParam();
    void OnGameParams(const GameParams& params);

    // UpdateManagerHotUpdate.cpp
    Routine _LoadVersionList();
    void _CompareFileList(const FileList& online);
    Routine _UpdateResource(std::vector<ResourceAb> downloads);
    void UpdateApkVer();
    std::string VersionFolder() const;

    // UpdateManagerScreens.cpp
    static void ResourceUpdate(float p, const std::string& title, const std::string& detail);
    static void ShowVersion(const std::string& text);
    void OfferUpdate(int64_t totalBytes);
    static void CloseOffer();
    static void InitGuide();
    static void HideLoading();

    Callback<> onAllCompleted;
    ProgressCallback proccess;
    bool m_underWay = false;
    Version m_target;
    std::vector<ResourceAb> updateList;
};

} // namespace hexleap
