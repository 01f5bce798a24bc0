#include "framework/config/DataTable.h"

#include "engine/io/Files.h"
#include "engine/io/Paths.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/Settings.h"
#include "framework/resources/ResourceManager.h"
#include "framework/utility/Encoding.h"

namespace hexleap
{

void TableSource::Load(std::string name)
{
    uri = std::move(name);
    Unload();
}

void TableSource::Unload()
{
    SetRows({});
    isLoaded = false;
}

void TableSource::TryLoadData()
{
    if (!isLoaded)
        Fill(ReadText());
}

void TableSource::LoadData()
{
    std::optional<std::string> text = ReadFile();
    if (text)
        text = Utility::DecryptDes(*text, Settings::Get().des_key);
    Fill(text);
}

std::string TableSource::GetDataFolder(std::string_view path)
{
    return Paths::Streaming().string().append(path);
}

std::optional<std::string> TableSource::ReadFile() const
{
    return Files::Read(GetDataFolder("/Config/" + uri + ".bytes"));
}

std::optional<std::string> TableSource::ReadText() const
{
    if (!Const::Get().LoadABCFG)
        return ReadFile();
    const auto asset = ResourceManager::Instance().LoadSync<TextAsset>("Config/" + uri);
    return asset ? std::optional(asset->text) : std::nullopt;
}

void TableSource::Fill(const std::optional<std::string>& text)
{
    if (!text)
    {
        Log::Error("The table \"{0}\" cannot be read", uri);
        return;
    }
    SetRows(*text);
    isLoaded = true;
}

} // namespace hexleap
