#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Controls.h"
#include "framework/Callback.h"
#include "framework/Const.h"
#include "framework/Prelude.h"
#include "screens/PanelArgs.h"

#include <string>

namespace hexleap
{

struct M_Guide;

// The layers of the screen, from the lowest.
enum class UIPanelType
{
    Normal, // full screens
    Menu,   // the currency bar and the operation panel
    Pop,    // pop-ups and the tutorial
    Top,    // the waiting mask
};

// Plays the sound, unless its name is empty, and then acts. The owner's earlier handler is replaced.
void OnClick(const Tracked& owner, Ref<Button> button, Callback<> action,
             const std::string& sound = Const::AudioName::Normal::ui_button);

// The base of every screen: the component on the root of the asset "Panel/" + its class name.
class UIPanel : public Component
{
public:
    // DoOpen, counted.
    void Open(const PanelArgs& args);
    void Close() { DoClose(); }
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }
    int OpenCount() const { return m_iOpenCount_; }

    // Ends the tutorial row when the button that it names is clicked.
    void DoTriggerGuide(const M_Guide* guideData);

    Ref<Node> FindChild(std::string_view childPath) const { return TryFind(childPath); }
    // Makes `action` the only thing that the node's button does.
    static void BindEvent(Ref<Node> btn, Callback<> action);

    UIPanelType m_PanelType = UIPanelType::Normal;

protected:
    // Once, when the panel's node is made.
    virtual void Init() = 0;
    // When its node is destroyed.
    virtual void UnInit() {}
    // On every opening, also of a panel that is open already.
    virtual void DoOpen(const PanelArgs& /*args*/) {}
    // When the manager removes it.
    virtual void DoClose() {}
    // Every frame while it is shown.
    virtual void DoUpdate() {}

    void OnClick(Ref<Button> button, Callback<> action,
                 const std::string& sound = Const::AudioName::Normal::ui_button) const
    {
        hexleap::OnClick(*this, button, std::move(action), sound);
    }
    void RemoveSelf();

private:
    void OnWake() final { Init(); }
    void OnDestroy() final { UnInit(); }
    void OnUpdate() final;

    int m_iOpenCount_ = 0;
    // Owns the tutorial's click handler, which stands beside the panel's own.
    Tracked m_guideBinding;
};

} // namespace hexleap
