// The handbook's detail pane: a dragon's numbers and skills.

#include "lobby/UIHandbook.h"

#include "engine/ui/text/Utf8.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/utility/Controls.h"
#include "lobby/Experience.h"
#include "screens/Widgets.h"

namespace hexleap
{

namespace
{

// What the pane says of a dragon. Of one that is not owned it gives nothing away.
struct Facts
{
    // These defaults are what a kind that is not owned shows. FactsOf replaces all of them, so a
    // field added here needs a value there as well.
    std::string name = "????";
    std::string level = "1";
    std::string levelOfMax = "Lv1/???";
    std::string exp = "0/???";
    float expFraction = 0;
    std::string levelUpPrice = "???";
    std::string vitRestore = "???";
    std::string maxVit = "???";
};

// Turns a piece's numbers into the pane's captions; level 3 of a kind whose MaxLevel is 10 reads
// "Lv3/10". A negative price from GetNeedGold is shown as "max" instead of a number.
Facts FactsOf(const ChessData& piece, const M_ItemChessCFG& kind)
{
    const Experience exp{piece.m_iExp, piece.GetNeedExp()};
    const int price = piece.GetNeedGold();
    return {.name = kind.Name,
            .level = std::to_string(piece.m_iLevel),
            .levelOfMax = Format("Lv{0}/{1}", piece.m_iLevel, kind.MaxLevel),
            .exp = exp.Caption(),
            .expFraction = exp.Fraction(),
            .levelUpPrice = price < 0 ? "max" : std::to_string(price),
            .vitRestore = std::to_string(piece.m_iVitRestore),
            .maxVit = std::to_string(piece.m_iMaxVit)};
}

// Puts a line break after each character, the last included, so "AB" becomes "A\nB\n". It works on
// decoded characters because splitting the UTF-8 bytes would break a Chinese name apart.
std::string TopToBottom(std::string_view text)
{
    std::u32string column;
    for (const char32_t character : DecodeUtf8(text))
        column += {character, U'\n'};
    return EncodeUtf8(column);
}

} // namespace

// Only the captions depend on whether the piece is owned. The type and the skills come from cfg
// either way, so they are shown for a missing dragon too, with the "_0" portrait.
void UIHandbook::InitDetail(const ChessData* data, const M_ItemChessCFG& cfg)
{
    const Facts facts = data ? FactsOf(*data, cfg) : Facts();
    Find<Text>("Panel_Name/Text")->SetText(TopToBottom(facts.name));

    const Node& pane = *Find("Panel_Detail");
    pane.Find<Text>("Text_Level")->SetText(facts.level);
    pane.Find<Text>("Text_LevelPerc")->SetText(facts.levelOfMax);
    pane.Find<Slider>("Slider_Exp")->SetValue(facts.expFraction);
    pane.Find<Text>("Slider_Exp/Text")->SetText(facts.exp);
    pane.Find<Text>("Btn_LvUp/Text_NeedChip")->SetText(facts.levelUpPrice);
    pane.Find<Text>("Text_VITReturn")->SetText(facts.vitRestore);
    pane.Find<Text>("Text_VIT")->SetText(facts.maxVit);
    Utility::SetSprite(pane.Find<Image>("Img_Type"), cfg.TypePath);
    Utility::SetSprite(pane.Find<Image>("Img_Portrait"), data ? cfg.IconPath : cfg.IconPath + "_0");

    _ShowSkills(cfg);
    // The level-up pop-up was opened for the dragon shown before, so it must not stay open over
    // this one.
    ShowDialog(m_Panel_LvUp_, false);
}

void UIHandbook::_ShowSkills(const M_ItemChessCFG& kind)
{
    // Closes the description while the toggles still carry the handlers of the dragon before;
    // below they are bound to the new skills.
    _CloseSkillDesc();
    auto& table = ExcelDataManager::ExcelM_ChessSkillCFGs();
    // Works on a copy, so that adding the passive skill leaves the config row alone. The passive
    // goes last, which is how the loop knows it: with two active skills the list has 3 entries, i
    // = 2 is the passive, and a place at i = 3 gets null. Skills beyond the number of toggles are
    // not shown.
    std::vector<int> skills = kind.SkillInitiative;
    skills.push_back(kind.SkillPassive);
    for (std::size_t i = 0; i < m_SkillList.size(); ++i)
        _ShowSkill(m_SkillList[i], i < skills.size() ? table.GetById(skills[i]) : nullptr, i + 1 == skills.size());
}

void UIHandbook::_ShowSkill(const Ref<Toggle>& item, const M_ChessSkillCFG* skill, bool passive)
{
    // A place without a skill must not keep that of the dragon before.
    item->Find("Img_Icon")->SetActive(skill);
    item->Find("Img_SkillType")->SetActive(skill);
    // Within the group, the one that goes off tells of it before the one that comes on.
    item->onValueChanged.Set(*this, [this, skill](bool on) { _OnShowSkillDesc(on ? skill : nullptr); });
    // The icons are hidden and the handler now passes null, so pressing this place brings up no
    // description.
    if (!skill)
        return;
    Utility::SetSprite(item->Find<Image>("Img_Icon"), skill->IconPath);
    item->Find<Text>("Img_SkillType/Icon")->SetText(passive ? "被" : "主");
}

void UIHandbook::_OnShowSkillDesc(const M_ChessSkillCFG* cfg)
{
    // The pointer serves as the flag: null hides the pop-up and leaves its old texts in place,
    // unseen.
    ShowDialog(m_Panel_SkillDesc_, cfg);
    if (!cfg)
        return;
    m_Panel_SkillDesc_->Find<Text>("Text_SkillName")->SetText(cfg->Name);
    m_Panel_SkillDesc_->Find<Text>("Text_SkillCost")->SetText(std::to_string(cfg->UseCostForce));
    m_Panel_SkillDesc_->Find<Text>("Text_SkillDesc")->SetText(cfg->SkillDesc);
}

// Hides the pop-up itself, since there may be no toggle on whose handler would do it. The toggles
// go off as well, because one left on would ignore the next press and its skill could not be
// opened again.
void UIHandbook::_CloseSkillDesc()
{
    _OnShowSkillDesc(nullptr);
    for (const Ref<Toggle>& item : m_SkillList)
        item->SetOn(false);
}

} // namespace hexleap
