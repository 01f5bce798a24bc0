/*
 * Enters the game's component types in the engine's ComponentRegistry, so that scene data can ask
 * for a component by name. One small template does the work for each type, and the public function
 * is a plain list of calls to it, grouped by the part of the game they serve. It has to run before
 * anything looks up one of these names. A new component that data should name needs its header
 * included above and a line in the list.
 */
#include "app/Registry.h"

#include "app/FrameWork.h"
#include "board/BoardCell.h"
#include "board/CharacterManager.h"
#include "board/ChessCell.h"
#include "board/LookAtViewer.h"
#include "editor/EditorManager.h"
#include "editor/TestManager.h"
#include "editor/UIBattleTest.h"
#include "engine/core/Service.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Audio.h"
#include "lobby/HyperlinkText.h"
#include "lobby/OfferShelf.h"
#include "lobby/UIBag.h"
#include "lobby/UIHandbook.h"
#include "lobby/UIHelp.h"
#include "lobby/UIHotTips.h"
#include "lobby/UIIndex.h"
#include "lobby/UILogin.h"
#include "lobby/UIMail.h"
#include "lobby/UIPlayerInfo.h"
#include "lobby/UISetting.h"
#include "lobby/UIShop.h"
#include "lobby/UISign.h"
#include "lobby/UITop.h"
#include "match/CameraController.h"
#include "match/GameController.h"
#include "screens/UIEmpty.h"
#include "screens/UIPanelManager.h"
#include "screens/match/ButtonExtension.h"
#include "screens/match/TextAnimationManager.h"
#include "screens/match/UIBalance.h"
#include "screens/match/UIBattle.h"
#include "screens/match/UIGame.h"
#include "screens/match/UIGameSetting.h"
#include "screens/match/UIGuideHelp.h"
#include "screens/match/UIMatch.h"
#include "screens/notices/AnimationObject.h"
#include "screens/notices/UILoading.h"
#include "screens/notices/UINotice.h"
#include "screens/tutorial/GuideSpot.h"
#include "screens/tutorial/UIGuide_EnterGame.h"
#include "screens/tutorial/UIGuide_Game.h"

namespace hexleap
{

namespace
{

// T must be a complete type here, since typeid and the registry's template both work on the class
// itself. A forward declaration is not enough, which is why this file includes so many headers.
template <class T>
void Add()
{
    // The key is made from the class's own name and not from a string kept beside it. Renaming a
    // class therefore changes the name that the data has to use.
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
    Add<GameController>();
    Add<CameraController>();

    // Screens
    Add<UIPanelManager>();
    Add<UILoading>();
    Add<UINotice>();
    Add<AnimationObject>();
    Add<UIEmpty>();

    // Match screens
    Add<UIMatch>();
    Add<UIGame>();
    Add<UIGameSetting>();
    Add<UIGuideHelp>();
    Add<UIBattle>();
    Add<UIBalance>();
    Add<ButtonExtension>();
    Add<TextAnimationManager>();

    // Tutorial
    Add<UIGuide_EnterGame>();
    Add<UIGuide_Game>();
    Add<CircleGuidanceController>();
    Add<RectGuidanceController>();
    Add<GuideSpot>();

    // Login
    Add<UILogin>();
    Add<UIHotTips>();
    Add<HyperlinkText>();

    // Lobby
    Add<UIIndex>();
    Add<UITop>();

    // Shop and bag
    Add<UIShop>();
    Add<OfferShelf>();
    Add<UIBag>();
    Add<UISign>();

    // Mail, handbook, profile and settings
    Add<UIMail>();
    Add<UIHandbook>();
    Add<UIPlayerInfo>();
    Add<UISetting>();
    Add<UIHelp>();

    // Editor and bench
    Add<EditorManager>();
    Add<TestManager>();
    Add<UIBattleTest>();
}

} // namespace hexleap
