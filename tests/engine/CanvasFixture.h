/*
 * Base for tests that work a canvas as a user would: a gesture queues events on the Input service
 * and steps the World until none is pending, so it has been handled when the call returns. The
 * derived test builds the node tree and stores it in root before it looks anything up by path.
 */
#pragma once

#include "engine/core/Service.h"
#include "engine/render/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Controls.h"
#include "support/LogWatcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine
{

// Operates whatever stands on the canvases of the current World through input events.
class CanvasFixture : public testing::Test
{
protected:
    static constexpr float FrameTime = 1.0f / 60;

    static Input& Events() { return Service<Input>(); }

    template <class T = Node>
    Ref<T> At(std::string_view path) const
    {
        return root->Find<T>(path);
    }
    // The node must exist, since it is dereferenced here.
    Vec2 Center(std::string_view path) const { return UI::ScreenCenter(*At(path)); }

    // At least so many frames, and until every event has been seen.
    static void Step(int frames = 1)
    {
        while (frames-- > 0 || Events().HasPendingEvents())
            World::Current().Step(FrameTime);
    }

    static void Click(Vec2 point) { Drag(point, point, 0); }
    void Click(std::string_view path) const { Click(Center(path)); }

    static void Drag(Vec2 from, Vec2 to, int frames = 10)
    {
        Events().PushButton(from, true);
        Step();
        // With 0 frames, as in Click, no move is sent and the division by frames is not reached.
        for (int frame = 1; frame <= frames; ++frame)
        {
            Events().PushMove(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
            Step();
        }
        Events().PushButton(to, false);
        Step();
    }

    static void Type(std::string_view text)
    {
        Events().PushText(text);
        Step();
    }

    static void Press(Key key, bool control = false)
    {
        Events().PushKey(key, control);
        Step();
    }

    hexleap::LogWatcher log;
    Ref<Node> root;
};

} // namespace engine
