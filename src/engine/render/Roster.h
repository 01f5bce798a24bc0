#pragma once

#include "engine/core/Redraw.h"
#include "engine/core/Service.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{

// The base of a class T of components whose running members are looked through, without a walk of the tree.
template <class T>
class Roster : public Component
{
public:
    // In the order in which they were enabled.
    static const std::vector<T*>& Running() { return Service<List>().members; }

protected:
    void OnEnable() override
    {
        Service<List>().members.push_back(static_cast<T*>(this));
        Redraw::Request();
    }

    void OnDisable() override
    {
        std::erase(Service<List>().members, static_cast<T*>(this));
        Redraw::Request();
    }

private:
    struct List
    {
        std::vector<T*> members;
    };
};

} // namespace engine
