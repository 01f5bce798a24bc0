/*
 * Makes new fuzz inputs out of old ones by changing bytes, numbers or the order of lines. All
 * chance comes from the Dice passed in, so the same seed and the same calls give the same result.
 * MutateText chooses among the three kinds, and SpliceLines mixes two inputs. Whatever passes
 * through SplitLines and JoinLines loses its blank lines and ends in a newline.
 */
#include "fuzz/Mutation.h"

#include "framework/utility/Text.h"

#include <algorithm>
#include <climits>

namespace hexleap::fuzz
{

Lines SplitLines(std::string_view text)
{
    // Empty parts are dropped, so "a\n\nb" gives two lines and joins again as "a\nb\n".
    const auto lines = Utility::Split(text, '\n', Utility::EmptyParts::Drop);
    return {lines.begin(), lines.end()};
}

std::string JoinLines(const Lines& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

int AwkwardNumber(Dice& dice)
{
    // 0, -1, INT_MAX and INT_MIN stand here twice, which gives each of them 2 chances in 17.
    constexpr int Numbers[] = {0,       0,       -1,      -1,          1,           2,       99,        -99,    1000,
                               INT_MAX, INT_MAX, INT_MIN, INT_MAX - 1, INT_MIN + 1, 1 << 30, 1'000'000, INT_MIN};
    return dice.Pick(Numbers);
}

std::string MutateBytes(std::string bytes, Dice& dice)
{
    constexpr int LongestRun = 8;
    const std::string replacements[] = {"", std::string(1, static_cast<char>(dice.Below(UCHAR_MAX + 1))),
                                        bytes.substr(dice.Below(bytes.size()), dice.Between(1, LongestRun))};
    const size_t begin = dice.Below(bytes.size());
    const std::string replacement = dice.Pick(replacements);
    // Half the time as many bytes go as come in, which keeps the length unless the end is near;
    // otherwise 0 to 7 bytes go. Empty input is fine, as begin is then 0.
    return bytes.replace(begin, dice.OneIn(2) ? replacement.size() : dice.Below(LongestRun), replacement);
}

std::string MutateNumber(std::string text, Dice& dice)
{
    constexpr std::string_view Digits = "-0123456789";
    constexpr const char* NoInts[] = {"0.5", "1e-30", "1e9", "3e38", "-3e38", "1e99", "nan", "9223372036854775807"};

    std::vector<std::pair<size_t, size_t>> numbers;
    // A number is any run of digits and minus signs: "3,-12" holds two, and "0.5" also counts as
    // two, 0 and 5.
    for (size_t begin = text.find_first_of(Digits); begin != std::string::npos;)
    {
        const size_t end = std::min(text.find_first_not_of(Digits, begin), text.size());
        numbers.emplace_back(begin, end - begin);
        begin = text.find_first_of(Digits, end);
    }
    if (numbers.empty())
        return text;

    // Source and target are picked separately, so one number of the text can take the value of
    // another.
    const auto [otherBegin, otherLength] = dice.Pick(numbers);
    const std::string replacements[] = {std::to_string(AwkwardNumber(dice)), std::to_string(AwkwardNumber(dice)),
                                        std::to_string(dice.Between(-4, 12)), text.substr(otherBegin, otherLength),
                                        dice.Pick(NoInts)};
    const auto [begin, length] = dice.Pick(numbers);
    return text.replace(begin, length, dice.Pick(replacements));
}

void MutateOrder(Lines& lines, Dice& dice)
{
    if (lines.empty())
        return;
    const size_t from = dice.Below(lines.size());
    const std::string line = lines[from];
    // A third of the calls drop the line, a third move it and a third repeat it. The copy above is
    // needed because erasing destroys the original.
    const bool isDropped = dice.OneIn(3);
    if (isDropped || dice.OneIn(2))
        lines.erase(lines.begin() + static_cast<int>(from));
    if (!isDropped)
        lines.insert(lines.begin() + static_cast<int>(dice.Below(lines.size() + 1)), line);
}

std::string MutateText(const std::string& text, Dice& dice)
{
    // Bytes change in 1/3 of the calls, numbers in 2/3 * 3/4 = 1/2, and the order of lines in the
    // remaining 1/6.
    if (dice.OneIn(3))
        return MutateBytes(text, dice);
    if (!dice.OneIn(4))
        return MutateNumber(text, dice);
    Lines lines = SplitLines(text);
    MutateOrder(lines, dice);
    return JoinLines(lines);
}

std::string SpliceLines(std::string_view text, std::string_view donor, Dice& dice)
{
    constexpr int LongestRun = 6;
    Lines lines = SplitLines(text);
    const Lines offered = SplitLines(donor);
    // With an empty donor, from is the end and count becomes 0, so nothing is inserted.
    const auto from = offered.begin() + static_cast<int>(dice.Below(offered.size()));
    const auto count = std::min<ptrdiff_t>(dice.Between(1, LongestRun), offered.end() - from);
    lines.insert(lines.begin() + static_cast<int>(dice.Below(lines.size() + 1)), from, from + count);
    return JoinLines(lines);
}

} // namespace hexleap::fuzz
