#pragma once

#include "engine/ui/Layout.h"

namespace engine
{

// Puts children in cells of one size, row by row from the top left.
class GridLayout : public Layout
{
public:
    GridLayout() : Layout(Alignment::Top) {}

    Vec2 PreferredSize() const override;
    void Arrange() override;

protected:
    void Describe(Fields& field) override;

private:
    int Columns() const;

    Vec2 m_cell{100};
    // 0: as many as fit.
    int m_columns = 0;
};

} // namespace engine
