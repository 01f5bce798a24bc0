#pragma once

namespace hexleap::standin
{

// The server's time. It moves only when it is told to, so a test can run it as fast as it likes.
class Clock
{
public:
    // Starts at the local wall-clock time.
    Clock();
    explicit Clock(double now) : m_now(now) {}

    void Advance(double seconds) { m_now += seconds; }

    // Seconds from 1970-01-01 08:00, as the client counts them.
    double Now() const { return m_now; }
    int Stamp() const { return static_cast<int>(m_now); }

    // Numbers that change at midnight, and on the first of a month.
    int Day() const;
    int Month() const;

private:
    double m_now;
};

} // namespace hexleap::standin
