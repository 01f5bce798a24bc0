#pragma once
// UNFINISHED

#include "screens/UIPanel.h"

namespace hexleap
{

class UIMail : public UIPanel
{
public:
    void OnUpdateMailList() {}
    void OnReceiveMails(const std::vector<std::string>& /*mailList*/) {}
    void OnDeleteMail(const std::string& /*mailID*/) {}
    void OnReadMail(const std::string& /*mailID*/) {}

private:
    void Init() override {}
};

} // namespace hexleap
