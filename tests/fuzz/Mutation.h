#pragma once

#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace hexleap::fuzz
{

// The chance behind one mutation.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_generator(seed) {}

    // 0 when count is 0.
    size_t Below(size_t count) { return count == 0 ? 0 : m_generator() % count; }
    int Between(int min, int max) { return min + static_cast<int>(Below(max - min + 1)); }
    bool OneIn(size_t count) { return Below(count) == 0; }
    auto Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    std::mt19937 m_generator;
};

using Lines = std::vector<std::string>;

Lines SplitLines(std::string_view text);
std::string JoinLines(const Lines& lines);

// One at which arithmetic or an index is likely to go wrong.
int AwkwardNumber(Dice& dice);

// Drops, adds or overwrites a few bytes.
std::string MutateBytes(std::string bytes, Dice& dice);
// Replaces one of the numbers in the text, if there is any.
std::string MutateNumber(std::string text, Dice& dice);
// Drops, repeats or moves a line.
void MutateOrder(Lines& lines, Dice& dice);
// Any of these three.
std::string MutateText(const std::string& text, Dice& dice);
// Puts a run of the donor's lines among the text's own.
std::string SpliceLines(std::string_view text, std::string_view donor, Dice& dice);

} // namespace hexleap::fuzz
