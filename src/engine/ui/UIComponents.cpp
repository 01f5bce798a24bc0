/*
 * Enters the UI's component classes in the registry, each under a name of its own.
 */
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Controls.h"
#include "engine/ui/FitContent.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/RectClip.h"

namespace engine
{

// The names are written out rather than taken from the types, so renaming a class here does not
// change its registered name. Each name should stay unique, and a new component needs a line of
// its own.
void RegisterUIComponents(ComponentRegistry& registry)
{
    registry.Add<Button>("Button");
    registry.Add<Canvas>("Canvas");
    registry.Add<CanvasGroup>("CanvasGroup");
    registry.Add<ColumnLayout>("ColumnLayout");
    registry.Add<FitContent>("FitContent");
    registry.Add<GridLayout>("GridLayout");
    registry.Add<Image>("Image");
    registry.Add<InputField>("InputField");
    registry.Add<Outline>("Outline");
    registry.Add<PointerSignals>("PointerSignals");
    registry.Add<RectClip>("RectClip");
    registry.Add<RowLayout>("RowLayout");
    registry.Add<ScrollView>("ScrollView");
    registry.Add<Slider>("Slider");
    registry.Add<Text>("Text");
    registry.Add<Toggle>("Toggle");
    registry.Add<ToggleGroup>("ToggleGroup");
}

} // namespace engine
