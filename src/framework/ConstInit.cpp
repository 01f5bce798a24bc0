/*
 * Fills the shared Const object at start-up and carries the player's music and sound switches
 * between it, the stored preferences and the audio channels. Init reads the numbers and texts from
 * the Excel tables first, then the two switches, and ends by pushing the volumes. Later changes go
 * through the two setters, which share one helper.
 */
#include "framework/Const.h"

#include "engine/io/Preferences.h"
#include "framework/Audio.h"
#include "framework/config/ExcelDataManager.h"
#include "framework/config/FindRow.h"
#include "framework/kinds/GameKey.h"

namespace hexleap
{

namespace
{

constexpr int WinConditionText = 2;
constexpr int TimerFormText = 4;

// A key without a row leaves the value that Const already holds.
void TakeNumber(int key, int& value)
{
    if (const M_GameKVCFG* row = FindRow(ExcelDataManager::ExcelM_GameKVCFGs(), key))
        value = row->Value;
}

void TakeText(int id, std::string& text)
{
    if (const M_LanguageCFG* row = FindRow(ExcelDataManager::ExcelM_LanguageCFGs(), id))
        text = row->Content;
}

// A first run stores 1 and keeps the value in Const. Afterwards a stored 0 turns the switch off,
// and nothing here turns it on.
void TakeSwitch(const char* key, bool& on)
{
    if (!Preferences::HasKey(key))
        Preferences::SetInt(key, 1);
    else if (Preferences::GetInt(key) == 0)
        on = false;
}

void ApplyVolumes()
{
    Audio::Instance().SetBgChannelVolume(Const::Get().PlayBGMusic ? 1 : 0);
    Audio::Instance().SetAudioChannelVolume(Const::Get().PlaySound ? 1 : 0);
}

// Setting the value it already has ends here, with no write and no volume change.
void SetSwitch(const char* key, bool& on, bool play)
{
    if (std::exchange(on, play) == play)
        return;
    Preferences::SetInt(key, play ? 1 : 0);
    ApplyVolumes();
}

} // namespace

void Const::Init()
{
    Const& values = Get();
    TakeNumber(GameKey::FailRound, values.FailRound);
    TakeNumber(GameKey::ExpendBagCost, values.ExpendBagCost);
    TakeNumber(GameKey::ChangeNameCost, values.ChangeNameCost);
    TakeNumber(GameKey::MaxBagVolume, values.MaxBagVolume);
    TakeNumber(GameKey::WinGold, values.WinGold);
    TakeNumber(GameKey::LoseGold, values.LoseGold);
    // One level for each row: 40 rows give a MaxLevel of 40.
    values.MaxLevel = static_cast<int>(ExcelDataManager::ExcelM_LevelCFGs().GetAll().size());
    TakeText(TimerFormText, values.Text_TimerForm);
    TakeText(WinConditionText, values.Text_WinCondition);

    TakeSwitch(PrefsStr_Play_BGMusic, values.PlayBGMusic);
    TakeSwitch(PrefsStr_Play_Sound, values.PlaySound);
    ApplyVolumes();
}

void Const::SetPlayBGMusic(bool play)
{
    SetSwitch(PrefsStr_Play_BGMusic, Get().PlayBGMusic, play);
}

void Const::SetPlaySound(bool play)
{
    SetSwitch(PrefsStr_Play_Sound, Get().PlaySound, play);
}

} // namespace hexleap
