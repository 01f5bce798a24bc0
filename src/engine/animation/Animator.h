#pragma once

#include "engine/animation/Clip.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

// Plays named clips, one at a time, on its node's subtree. It stands still while it or its node is switched off.
class Animator final : public Component
{
public:
    // With the name of each event that the clip passes.
    Signal<const std::string&> onEvent;
    // When a clip that does not loop has reached its end; not when it is stopped or replaced.
    Signal<> onComplete;

    bool HasClip(std::string_view name) const { return m_clips.byName.contains(name); }
    // From the start, which shows at once. An unknown name is logged and gives false.
    bool Play(std::string_view name);
    // Leaves everything as it stands.
    void Stop();
    bool IsPlaying() const { return m_clip != nullptr; }
    void SetSpeed(float speed) { m_speed = speed; }

    struct Clips
    {
        std::map<std::string, AssetPtr<Clip>, std::less<>> byName;
    };

private:
    friend class Animators;

    // A track and what it moves.
    struct Binding
    {
        const Clip::Track* track = nullptr;
        Ref<Node> node;
        Ref<Component> look;
        Vec3 offset{0}; // what an offset track has added so far
    };

    void Describe(Fields& field) override;
    void OnEnable() override;

    void Bind(const Clip::Track& track);
    void Advance(float seconds);
    // False when a hook or handler stopped, replaced or destroyed what was playing.
    bool PlayTo(double time);
    void Show(double time);
    bool IsStillOn(unsigned take) const { return take == m_take && GetLife().IsAlive(); }
    static void Apply(Binding& binding, Vec4 value);

    Clips m_clips;
    std::string m_autoplay;
    float m_speed = 1;

    const Clip* m_clip = nullptr;
    std::vector<Binding> m_bindings;
    double m_time = 0;
    size_t m_nextEvent = 0;
    unsigned m_take = 0; // counts plays and stops
    bool m_enlisted = false;
};

// An object of clips, each written out or given as a resource path.
void Read(const Data& data, Animator::Clips& clips);

} // namespace engine
