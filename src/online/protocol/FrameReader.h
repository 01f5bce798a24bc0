#pragma once

#include "online/protocol/CMD_MSG.h"
#include "online/protocol/ProtoManger.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace hexleap
{
// Cuts a byte stream into messages, one frame at a time, in a buffer of fixed size. Either receive straight into
// Space() and Commit() the count, or Feed() it bytes that lie elsewhere.
class FrameReader
{
public:
    static constexpr std::size_t RECV_LEN = 20480;
    static constexpr std::size_t MaxBodySize = RECV_LEN - ProtoManger::HEADER_SIZE;

    enum class Status
    {
        NeedMore,
        Complete,  // Take() the message before going on
        Oversized, // the stream cannot be read any further
    };

    // Room for the rest of the header or of the body, and never for a byte of the next frame.
    std::span<char> Space();
    Status Commit(std::size_t count);
    CMD_MSG Take();

    // Appends every message that the bytes complete. False at an oversized frame.
    bool Feed(std::string_view bytes, std::vector<CMD_MSG>& messages);

    bool IsReadingHeader() const { return m_recvState == STATE_RECV_HEAD; }
    std::string_view Header() const { return {mRecvBuf.data(), ProtoManger::HEADER_SIZE}; }

private:
    enum Phase
    {
        STATE_RECV_HEAD = 1,
        STATE_RECV_BODY = 2,
    };

    void StartRecvHead();
    void StartRecvBody();
    std::size_t GetTotallen() const { return ProtoManger::HEADER_SIZE + m_bodyLen; }

    std::array<char, RECV_LEN> mRecvBuf{};
    Phase m_recvState = STATE_RECV_HEAD;
    std::size_t m_recvLen = ProtoManger::HEADER_SIZE; // still to read in this phase
    std::size_t m_recvOffset = 0;                     // already read in this phase
    std::size_t m_bodyLen = 0;
};
} // namespace hexleap
