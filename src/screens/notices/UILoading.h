#pragma once

#include "screens/UIPanel.h"

namespace hexleap
{

// The mask that covers everything while the client waits for a server. It lies in the start scene.
class UILoading : public UIPanel
{
public:
    void ShowLoading(bool show, const std::string& str, float p) const;

private:
    void Init() override;

    Ref<Node> m_Mask_;
    Ref<Text> m_Text_;
    Ref<Text> m_Text_Progress_;
};

} // namespace hexleap
