#pragma once

#include "framework/SingletonMono.h"
#include "online/protocol/CMD_MSG.h"

#include <tsl/ordered_map.h>

#include <string>
#include <vector>

namespace hexleap
{

// One received message of a recorded match.
struct ReplayInfo
{
    std::string fileName;
    int mySeat = 0;
    int balanceMyScore = 0;
    int balanceEmptyScore = 0;
    float triggerTime = 0; // seconds after the start of playing
    CMD_MSG msg;
};

// Keeps recorded messages in files, exchanges those with the replay server, and hands the messages to their handlers
// again when they are due. A name that is not a plain file name is logged and goes no further.
class ReplayManager final : public SingletonMono<ReplayManager>
{
public:
    void GetLocalReplayList();
    // The server offers no list.
    static void GetRemoteReplayList() {}

    static void SaveReplayFile(const ReplayInfo& data);
    void LoadReplayFile(const std::string& fileName);

    static Routine _DownloadReplayFile(std::string fileName);
    static Routine _UploadReplayFile(ReplayInfo data);

    // These write a fixed sample and read it back into the log. They play nothing.
    static void StartReplay();
    static void LoadReplay();

    std::vector<ReplayInfo> m_ReplayInfo;                         // the local files, by name only
    std::vector<ReplayInfo> m_LocalReplay;                        // what has been loaded
    tsl::ordered_map<float, std::vector<ReplayInfo>> m_CurReplay; // what is left to play, by its time
    float playTime = 0;

private:
    void OnUpdate() override;
};

} // namespace hexleap
