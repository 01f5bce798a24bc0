#include "app/Registry.h"

#include "app/FrameWork.h"
#include "board/BoardCell.h"
#include "board/CharacterManager.h"
#include "board/ChessCell.h"
#include "board/LookAtViewer.h"
#include "engine/core/Service.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Audio.h"
#include "screens/UIEmpty.h"
#include "screens/UIPanelManager.h"
#include "screens/notices/AnimationObject.h"
#include "screens/notices/UILoading.h"
#include "screens/notices/UINotice.h"

namespace hexleap
{

namespace
{

template <class T>
void Add()
{
    Service<ComponentRegistry>().Add<T>(ShortTypeName(typeid(T)));
}

} // namespace

void RegisterGameComponents()
{
    // Start-up
    Add<FrameWork>();
    Add<Audio>();

    // Board
    Add<BoardCell>();
    Add<ChessCell>();
    Add<CharacterManager>();
    Add<LookAtViewer>();

    // Match

    // Screens
    Add<UIPanelManager>();
    Add<UILoading>();
    Add<UINotice>();
    Add<AnimationObject>();
    Add<UIEmpty>();

    // Tutorial

    // Login

    // Lobby

    // Shop and bag

    // Editor and bench
}

} // namespace hexleap
