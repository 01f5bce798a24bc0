#pragma once

#include "engine/render/Model.h"
#include "engine/render/Roster.h"

namespace engine
{

// Shows a model at its node.
class MeshRenderer final : public Roster<MeshRenderer>
{
public:
    const AssetPtr<Model>& GetModel() const { return m_source.model; }
    // Multiplies the model's colours; with an alpha below 1 all of it is translucent.
    Color Tint() const { return m_tint; }
    void SetTint(Color tint) { Change(m_tint, tint); }
    // Of translucent things, those with a higher order are drawn later; within an order, the nearer.
    int Order() const { return m_order; }
    void SetOrder(int order) { Change(m_order, order); }
    bool IsCombined() const { return m_combined; }

private:
    friend class MeshCombiner;

    // Lets the model be written in place, as well as named.
    struct Source
    {
        AssetPtr<Model> model;

        friend void Read(const Data& shapes, Source& source) { source.model = Model::FromShapes(shapes); }
    };

    void Describe(Fields& field) override;

    Source m_source;
    Color m_tint;
    int m_order = 0;
    bool m_static = false;
    bool m_combined = false;
};

} // namespace engine
