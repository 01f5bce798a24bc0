#pragma once

#include <algorithm>
#include <iterator>
#include <random>

namespace hexleap::standin
{

// The game's dice. The same seed gives the same games; secrets never come from here.
class Random
{
public:
    explicit Random(unsigned seed) : m_engine(seed) {}

    // Both ends included.
    int Between(int low, int high) { return std::uniform_int_distribution(low, high)(m_engine); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }

    template <class List>
    const auto& Pick(const List& list)
    {
        return list.at(Between(1, static_cast<int>(list.size())) - 1);
    }

    template <class List>
    void Shuffle(List& list)
    {
        std::shuffle(list.begin(), list.end(), m_engine);
    }

    // One row of a table, by its Weight column.
    template <class Rows>
    const auto& PickWeighted(const Rows& rows)
    {
        std::vector<int> weights;
        for (const auto& [id, row] : rows)
            weights.push_back(row.Weight);
        std::discrete_distribution<int> draw(weights.begin(), weights.end());
        return rows.values_container().at(draw(m_engine)).second;
    }

private:
    std::mt19937 m_engine;
};

} // namespace hexleap::standin
