/*
 * Numbers the outcomes of an account request and gives each a display text, looked up by its
 * number at compile time or at run time.
 */
#pragma once

#include <array>
#include <string_view>

namespace hexleap
{
// The result codes of the account service.
struct ErrorCode
{
    enum Value : int
    {
        Success = 0,
        ERR_PLATFORM = 1,
        ERR_ACC = 2,
        ERR_PWD = 3,
        ERR_DEVICE = 4,
        ERR_DATA = 5,
        ERR_SIGN = 6,
        ERR_JSON = 7,
        ERR_ACC_EXIST = 8,
        ERR_DB = 9,
        ERR_NOT_MODIFY_PWD = 10,
        ERR_ACC_BLOCK = 11,
        ERR_ACC_FROZEN = 12,
    };

    static constexpr std::string_view GetErrStr(int code)
    {
        constexpr std::string_view NoText = "code out of range";
        // The position is the code, so the order must follow the enum. Entry 10,
        // ERR_NOT_MODIFY_PWD, has no text of its own and gives the same answer as a code out of
        // range.
        constexpr std::array<std::string_view, ERR_ACC_FROZEN + 1> Texts{
            "成功",   "平台错",   "账号格式错", "密码错", "设备错",   "数据错",    "sign错",
            "json错", "账号存在", "db错",       NoText,   "账号被封", "账号被冻结"};
        // The range is tested before the lookup, so -1 or 13 gives NoText.
        return code >= Success && code <= ERR_ACC_FROZEN ? Texts[code] : NoText;
    }
};
} // namespace hexleap
