/*
 * Checks small helpers for encoding, formatting, bits, lists and screen groups, and the reading of
 * settings. Most tests walk a table of computed and expected values, so a new case is usually one
 * more pair. The cases sit on the limits: the last value before a unit changes, an index just out
 * of range, a text one character too short. The tests share no state; the one that needs a scene
 * makes its own World.
 */
#include "engine/ui/CanvasGroup.h"
#include "framework/Settings.h"
#include "framework/utility/Bits.h"
#include "framework/utility/Controls.h"
#include "framework/utility/Encoding.h"
#include "framework/utility/Formatting.h"
#include "framework/utility/Geometry.h"
#include "framework/utility/Lists.h"
#include "support/GameWorld.h"
#include "support/SourceFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hexleap
{
namespace
{

using namespace Utility;

TEST(Encoding, MatchesPublishedValuesAndReportsBadInput)
{
    EXPECT_EQ(MD5Encrypt("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // This is the check value of CRC-32/MPEG-2, which does not reflect the bits or invert the
    // result. The CRC used by zip would give 0xCBF43926 here.
    EXPECT_EQ(EncryptCRC32("123456789"), 0x0376E6E7U);
    EXPECT_EQ(EncodeBase64("fooba"), "Zm9vYmE=");
    EXPECT_EQ(DecodeBase64("Zm9v\r\nYmE="), "fooba");
    // The first leaves one character over, whose six bits make no byte; the second has characters
    // outside the alphabet; the third goes on after its padding.
    for (const char* bad : {"Zm9vY", "<html>", "Zm=9"})
        EXPECT_EQ(DecodeBase64(bad), std::nullopt) << bad;

    const std::string cipher = "vT/vHQG6TVE="; // from openssl enc -des-cbc
    // The text is five bytes in UTF-8, two letters and a character of three, and fills one padded
    // block of eight.
    EXPECT_EQ(EncryptDes("hi龙", "demo"), cipher);
    EXPECT_EQ(DecryptDes(cipher, "demo"), "hi龙");
    // With a key that does not fit, the caller gets the cipher text back unchanged.
    for (const char* key : {"else", "", "too long"})
        EXPECT_EQ(DecryptDes(cipher, key), cipher) << key;
}

TEST(Formatting, ChoosesItsUnit)
{
    // A unit changes only past its limit: 60 whole seconds stay seconds and 3600 stay 60 minutes,
    // while 3725 is 3600 + 2 * 60 + 5. Digits are cut, not rounded, so 12.3456 becomes 12.34. The
    // last flag decides whether the letter is written.
    const std::pair<std::string, const char*> cases[] = {
        {GetFormatTimeString(60.9f), "60秒"},         {GetFormatTimeString(3600), "60分0秒"},
        {GetFormatTimeString(3725), "1时2分5秒"},     {FormatNumPowFourOrEight(9999), "9999"},
        {FormatNumPowFourOrEight(123456), "12.34万"}, {FormatNumPowFourOrEight(12345678), "1234万"},
        {FormatNumPowFourOrEight(2.5e8f), "2.5亿"},   {GetShowRoundString(2, 1250, true), "1.25K"},
        {GetShowRoundString(1, 3e6f, true), "3M"},    {GetShowRoundString(1, 2.5e7f, false), "25"},
    };
    for (const auto& [written, expected] : cases)
        EXPECT_EQ(written, expected);
}

TEST(Utility, PacksBitsAndPicksFromLists)
{
    // Bytes count from the low end, so index 1 of 0x112233 is 0x22, and of 0x1FF only the low
    // eight bits are stored. Index 3 keeps the sign and reads -1, not 255. Writing byte 4 changes
    // nothing, and bit 32 reads as 0.
    const std::pair<int, int> cases[] = {
        {GetIntByte(-1, 5), 255},
        {GetIntByte(-1, 3), -1},
        {SetIntByte(0, 4, 7), 0},
        {SetIntByte(0x112233, 1, 0x1FF), 0x11FF33},
        {SetIntBit(0, 31, 1), std::numeric_limits<int>::min()},
        {SetIntBit(5, 0, 2), 5},
        {GetIntBit(-1, 32), 0},
        {GetIntDoubleBit(SetIntDoubleBit(-1, 15, 2), 15), 2},
        {GetModelID(19, {7, 8, 9}), 8},
        {GetModelID(99, {7, 8, 9}), 9},
    };
    for (const auto& [computed, expected] : cases)
        EXPECT_EQ(computed, expected);

    std::vector<Vec3> path = {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}};
    // The point lies nearest the stretch from 4 to 8, so it goes between them, and the result is
    // its new index.
    EXPECT_EQ(InsertApproachPoint(path, {7, 1, 0}), 2U);
    EXPECT_EQ(path[2], Vec3(7, 1, 0));
}

TEST(Utility, AFadingGroupSwitchesOnlyFromItsEnds)
{
    World world;
    const Ref<CanvasGroup> group = Node::Create("Group")->AddComponent<CanvasGroup>();
    SetCanvasGroupActive(group, false);
    EXPECT_TRUE(group->Alpha() == 0 && !group->BlocksPointer() && !group->IsInteractable());
    // A half-transparent group stands for one in the middle of a fade, which the call must leave
    // untouched.
    group->SetAlpha(0.5f);
    SetCanvasGroupActive(group, true);
    EXPECT_TRUE(group->Alpha() == 0.5f && !group->BlocksPointer());
}

TEST(Settings, ReadsTheLocalFileAndNamesAMistakeWithoutQuotingIt)
{
    EXPECT_EQ(Settings::Load(SourceFolder() / "settings/local.json").account_host, "127.0.0.1");
    EXPECT_THAT(Settings::Parse(R"({"frame_marker": "01aBff00"})").frame_marker,
                testing::ElementsAre(1, 0xAB, 0xFF, 0));

    // StrEq compares the whole message, so a quoted value would fail the test. 4294967297 is 2^32
    // + 1 and would pass as 1 if it were cut to 32 bits.
    const std::pair<const char*, const char*> mistakes[] = {
        {"{\n\"sign_salt\": \"secret\n}", "line 2: not valid JSON"},
        {"[]", "must hold one JSON object"},
        {R"({"sing_salt": "secret"})", "\"sing_salt\" is not a setting"},
        {R"({"channel": 4294967297})", "\"channel\" must be a whole number"},
        {R"({"frame_marker": "secret00"})", "\"frame_marker\" must be 8 hexadecimal digits"},
        {R"({"test_accounts": ["a", 1]})", "\"test_accounts\" must be a list of texts"},
    };
    for (const auto& mistake : mistakes)
        EXPECT_THAT([&] { Settings::Parse(mistake.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::StrEq(mistake.second)));
}

} // namespace
} // namespace hexleap
