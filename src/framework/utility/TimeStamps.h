#pragma once

#include "framework/Callback.h"

#include <cstdint>

namespace hexleap::Utility
{

// A time stamp counts the seconds from 1970-01-01 08:00 to a reading of the device's local clock, whatever its zone.
// The corrected stamp adds the offset of the server's clock.

// A reading of a wall clock. Month and day count from 1.
struct DateTime
{
    int Year = 0;
    int Month = 0;
    int Day = 0;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// The device's own, uncorrected.
int GetDeviceStampSeconds();
DateTime GetDeviceDate();
// The server's stamp minus the device's; 0 until the first login.
int GetServerOffsetSeconds();

int GetNowStampSeconds();
DateTime GetNowDate();
// The corrected stamp of the midnight that begins the device's date plus AddDay days.
int GetDateStampSeconds(int AddDay);
DateTime GetDateTimeSeconds(int64_t timeStamp);

// Calls back every second until it is stopped.
int SecondCallBack(Callback<> callback);
void StopCallback(int id);

} // namespace hexleap::Utility
