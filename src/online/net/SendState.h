/*
 * Tracks a partly sent frame: the sender writes up to GetLen() bytes from GetBuf() + GetPos(),
 * then passes the count written to AddPos, until IsFinish().
 */
#pragma once

#include <cstddef>
#include <string>
#include <utility>

namespace hexleap
{
// One outgoing frame, and how much of it has left.
class SendState
{
public:
    explicit SendState(std::string frame) { SetInfo(std::move(frame)); }

    void SetInfo(std::string frame)
    {
        m_info = std::move(frame);
        m_pos = 0;
        m_len = m_info.size();
    }

    // After 30 of 100 bytes, m_pos is 30 and m_len 70. The count must not exceed m_len, or the
    // unsigned remainder wraps round.
    void AddPos(std::size_t count)
    {
        m_pos += count;
        m_len -= count;
    }

    bool IsFinish() const { return m_len == 0; }
    const char* GetBuf() const { return m_info.data(); }
    std::size_t GetPos() const { return m_pos; }
    std::size_t GetLen() const { return m_len; }

private:
    std::string m_info;
    std::size_t m_pos = 0;
    std::size_t m_len = 0;
};
} // namespace hexleap
