#pragma once

#include "framework/Callback.h"
#include "framework/SingletonMono.h"
#include "online/player/Records.h"
#include "screens/UIPanel.h"

#include <tsl/ordered_map.h>

#include <map>
#include <string>
#include <string_view>

namespace hexleap
{

class UILoading;
class UINotice;

// Opens and closes the screens, one of each class at most, and fronts the notices and the waiting mask.
class UIPanelManager : public SingletonMono<UIPanelManager>
{
public:
    // Makes the panel or opens it again, and brings it to the top of its layer.
    void Open(const std::string& panelName, const PanelArgs& args = {});
    // Empty when it is not open, and during its first DoOpen.
    Ref<UIPanel> Get(std::string_view panelName) const;
    void Remove(std::string_view panelName) { Remove(Get(panelName)); }
    void Remove(Ref<UIPanel> panel);
    // Neither runs a hook; a hidden panel stays open.
    void Hide(std::string_view panelName) const;
    void Show(std::string_view panelName) const;

    template <class T>
    void Open(const PanelArgs& args = {})
    {
        Open(NameOf<T>(), args);
    }
    template <class T>
    Ref<T> Get() const
    {
        return Get(NameOf<T>()).template As<T>();
    }
    template <class T>
    void Remove()
    {
        Remove(NameOf<T>());
    }
    template <class T>
    void Hide() const
    {
        Hide(NameOf<T>());
    }
    template <class T>
    void Show() const
    {
        Show(NameOf<T>());
    }

    // Removes every panel but the login screen.
    void ClearPanel();
    // Lets a DoClose tell that from its own removal.
    bool IsClearing() const { return m_clearing; }
    // Whether nothing but the shop covers the lobby.
    bool CheckTopPanel() const;
    void ReturnLogin();
    static void SetVer(const std::string& str);
    void SetParentCanvas(UIPanel& panel) const;

    // A toast that fades.
    void ShowNotice(const std::string& str);
    // A text that rises. False hides every notice until the next one.
    void ShowJumpNotice(bool show, const std::string& str);
    // A text that blinks three times.
    void ShowFlashNotice(const std::string& str, int outlineWidth = 2, Color outlingColor = Color::Black());
    void StopAllNotice();
    // The callback runs once the player has confirmed and the icons have flown.
    void ShowRewards(const Rewards& rewardList, Callback<> callback, bool isLvUp);
    // A percentage of 0 shows no progress line.
    void ShowLoading(bool show, const std::string& str = {}, float p = 0);

    Ref<Node> m_NormalCanvas;
    Ref<Node> m_MenuCanvas;
    Ref<Node> m_popCanvas;
    Ref<Node> m_TopCanvas;

private:
    template <class T>
    static const std::string& NameOf()
    {
        static const std::string name = ShortTypeName(typeid(T));
        return name;
    }

    void Describe(Fields& field) override;

    ComponentFactory _GetType(const std::string& panelName);
    Ref<UIPanel> Create(const std::string& panelName);
    Ref<UINotice> Notice();
    Ref<UINotice> ShownNotice();

    std::map<std::string, Ref<UIPanel>, std::less<>> m_Panels_;
    tsl::ordered_map<std::string, ComponentFactory> m_TypeCache_;
    Ref<UILoading> m_Loading_;
    Ref<UINotice> m_Notice_;
    bool m_clearing = false;
};

} // namespace hexleap
