#pragma once

#include "framework/kinds/AttrType.h"
#include "screens/UIPanel.h"

namespace hexleap
{

struct M_ItemCFG;

// The profile: name, level, records and formation, with dialogs to rename, to redeem a code and to choose an avatar.
class UIPlayerInfo : public UIPanel
{
public:
    // The server has accepted the name, or the code.
    void OnFixNameConfirm();
    void OnReceiveCDK();

private:
    void Init() override;
    void DoOpen(const PanelArgs& args) override;
    void DoClose() override;

    void _AddClickEvent();
    void _OnPlayerAttrChange(int playerId, AttrType type);

    void _ShowName() const;
    void _ShowProgress() const;
    void _ShowFormation() const;
    void _ListAvatars();
    void _AddAvatar(const Node& model, const M_ItemCFG& avatar);

    Ref<Button> Btn_Close_;
    Ref<CanvasGroup> Panel_Head_;
    Ref<CanvasGroup> Panel_FixName_;
    Ref<CanvasGroup> Panel_CDK_;
    // The fields, not their labels, which hold only as much of a long text as fits.
    Ref<InputField> Ipt_Name_;
    Ref<InputField> Ipt_CDK_;
    int curHead = 0; // as chosen in the avatar dialog
};

} // namespace hexleap
