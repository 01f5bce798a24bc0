#pragma once

namespace engine
{

// The points of a frame at which systems run, in their order.
enum class Phase
{
    Input,
    Pointer,
    Outside, // web replies, package and scene loads
    // Components start and update here.
    Routines,
    Animation,
    // Components update late and nodes are destroyed here.
    Layout,
};

// A service that has work to do in every frame. It takes part from the moment it is made.
class System
{
public:
    explicit System(Phase phase);
    System(const System&) = delete;
    System& operator=(const System&) = delete;
    virtual ~System();

    static void TickAll(Phase phase);

private:
    virtual void Tick() = 0;

    Phase m_phase;
};

} // namespace engine
