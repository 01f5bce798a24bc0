#pragma once

#include "drive/Driver.h"
#include "engine/io/Resources.h"
#include "engine/scene/Prefab.h"
#include "online/handlers/MessageManager.h"
#include "screens/UIPanelManager.h"
#include "support/GameWorld.h"
#include "support/NetProbe.h"

#include <gmock/gmock.h>

namespace hexleap
{

// The lobby's screens without a window, before a server that answers late, oddly or not at all.
class BareScreens : public testing::Test, public GameWorld
{
protected:
    BareScreens()
    {
        Resources::Load<Prefab>("Scenes/Sounds")->Instantiate();
        panels = Resources::Load<Prefab>("Scenes/Screens")->Instantiate()->GetComponent<UIPanelManager>();
        MessageManager::Instance().Init();
        StepWorld(0.1);
    }

    static void Press(const std::string& path)
    {
        if (const auto button = Driver::Find(path)->GetComponent<Button>(); button->IsOperable())
            button->onClick.Emit();
    }

    NetProbe server;
    Ref<UIPanelManager> panels;
};

} // namespace hexleap
