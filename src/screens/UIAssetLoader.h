#pragma once

#include "screens/UIPanelManager.h"

// The panel manager's four layers, by short names.
namespace hexleap::UIAssetLoader
{

inline Ref<Node> ms_NormalCanvas()
{
    return UIPanelManager::Instance().m_NormalCanvas;
}

inline Ref<Node> ms_MenuCanvas()
{
    return UIPanelManager::Instance().m_MenuCanvas;
}

inline Ref<Node> ms_PopCanvas()
{
    return UIPanelManager::Instance().m_popCanvas;
}

inline Ref<Node> ms_TopCanvas()
{
    return UIPanelManager::Instance().m_TopCanvas;
}

} // namespace hexleap::UIAssetLoader
