#pragma once

#include "engine/scene/Component.h"

namespace engine
{

// Fades everything on and below its node, and decides whether that takes presses.
class CanvasGroup : public Component
{
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha) { Change(m_alpha, glm::clamp(alpha, 0.0f, 1.0f)); }
    // When false, the controls below catch presses but ignore them.
    bool IsInteractable() const { return m_interactable; }
    void SetInteractable(bool interactable) { Change(m_interactable, interactable); }
    // When false, the pointer passes through everything below.
    bool BlocksPointer() const { return m_blocks; }
    void SetBlocksPointer(bool blocks) { Change(m_blocks, blocks); }

protected:
    void Describe(Fields& field) override;

private:
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocks = true;
};

} // namespace engine
