/*
 * Collects each frame in two phases, a header of fixed size and then a body whose length the
 * header gives. Space offers the room still to fill, Commit counts what arrived and changes phase,
 * and Take unpacks the frame and starts the next header. After Complete, Take must come before
 * more bytes.
 */
#include "online/protocol/FrameReader.h"

#include "online/protocol/DataViewer.h"

namespace hexleap
{
std::span<char> FrameReader::Space()
{
    // The length of an oversized body is kept, so the reader stays shut from then on.
    if (m_bodyLen > MaxBodySize)
        return {};
    const std::size_t phaseStart = IsReadingHeader() ? 0 : ProtoManger::HEADER_SIZE;
    return std::span(mRecvBuf).subspan(phaseStart + m_recvOffset, m_recvLen);
}

FrameReader::Status FrameReader::Commit(std::size_t count)
{
    m_recvOffset += count;
    m_recvLen -= count;
    // A header that announces an empty body leaves nothing to read, so the frame is complete at
    // once.
    if (m_recvLen == 0 && IsReadingHeader())
        StartRecvBody();
    if (m_bodyLen > MaxBodySize)
        return Status::Oversized;
    return m_recvLen == 0 ? Status::Complete : Status::NeedMore;
}

CMD_MSG FrameReader::Take()
{
    CMD_MSG message = ProtoManger::UnpackCmdMsg({mRecvBuf.data(), GetTotallen()});
    StartRecvHead();
    return message;
}

bool FrameReader::Feed(std::string_view bytes, std::vector<CMD_MSG>& messages)
{
    while (!bytes.empty())
    {
        const std::span<char> space = Space();
        // Copies no more than the phase still needs; the rest waits for the next round. A frame
        // cut off at the end of the bytes is carried on by the next call.
        const std::size_t count = space.empty() ? 0 : bytes.copy(space.data(), space.size());
        bytes.remove_prefix(count);
        const Status status = Commit(count);
        if (status == Status::Oversized)
            return false;
        if (status == Status::Complete)
            messages.push_back(Take());
    }
    return true;
}

void FrameReader::StartRecvHead()
{
    m_recvState = STATE_RECV_HEAD;
    m_recvLen = ProtoManger::HEADER_SIZE;
    m_recvOffset = 0;
}

void FrameReader::StartRecvBody()
{
    m_recvState = STATE_RECV_BODY;
    m_bodyLen = DataViewer::ReadUshortLe(Header(), ProtoManger::LengthOffset);
    m_recvLen = m_bodyLen;
    m_recvOffset = 0;
}
} // namespace hexleap
