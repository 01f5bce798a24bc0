#pragma once

#include "engine/ui/Layout.h"

namespace engine
{

// Lines children up along one axis. They keep their sizes, except that one may stretch across the line.
class LineLayout : public Layout
{
public:
    Vec2 PreferredSize() const override;
    void Arrange() override;

protected:
    LineLayout(int axis, Alignment align) : Layout(align), m_axis(axis) {}

private:
    int m_axis;
};

// From left to right.
class RowLayout : public LineLayout
{
public:
    RowLayout() : LineLayout(0, Alignment::Center) {}
};

// From top to bottom.
class ColumnLayout : public LineLayout
{
public:
    ColumnLayout() : LineLayout(1, Alignment::Top) {}
};

} // namespace engine
