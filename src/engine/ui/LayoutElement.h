#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// For a component that places or sizes nodes of a canvas, beside its Component base. At the end of a frame in which
// anything changed, they all run, children first, until nothing moves.
class LayoutElement
{
public:
    virtual ~LayoutElement() = default;

    // May only place and size nodes: the tree is being walked.
    virtual void Arrange() = 0;
};

// Puts the lower left corner of a node's rectangle at a point of its parent.
void PlaceCorner(Node& node, Vec2 corner);
// Where that corner is.
Vec2 CornerOf(const Node& node);

} // namespace engine
