#pragma once

#include "engine/scene/Component.h"

namespace engine
{

class Toggle;

// Of the toggles that name it, at most one is on.
class ToggleGroup : public Component
{
public:
    // Empty when none is on.
    Ref<Toggle> Current() const;
    // Whether a click on the toggle that is on switches it off. Code always can.
    bool AllowsNone() const { return m_allowNone; }

protected:
    void Describe(Fields& field) override;

private:
    friend class Toggle;

    bool m_allowNone = false;
    Ref<Toggle> m_lastOn;
};

} // namespace engine
