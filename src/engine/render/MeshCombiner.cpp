/*
 * Copies each renderer's static flag to its combined flag, so calling Combine again also releases
 * those no longer static.
 */
#include "engine/render/MeshCombiner.h"

#include "engine/render/MeshRenderer.h"

namespace engine
{

void MeshCombiner::Combine() const
{
    for (const Ref<MeshRenderer>& renderer : GetNode().GetComponentsInChildren<MeshRenderer>(true))
        renderer->m_combined = renderer->m_static;
    GetNode().RequestRedraw();
}

} // namespace engine
