#pragma once

#include "engine/ui/Text.h"
#include "framework/Callback.h"
#include "framework/Prelude.h"

#include <map>
#include <string>

namespace hexleap
{

// A text whose links, written <a href=name>shown</a>, each run an action.
class HyperlinkText : public Text
{
public:
    std::map<std::string, Callback<>> m_CallBackList; // by the link's name

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnHrefClick(const std::string& name) const;
};

} // namespace hexleap
