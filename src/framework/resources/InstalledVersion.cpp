/*
 * Keeps two versions in the preferences: the current one, and the one that the last hot update
 * brought. Loading prefers the current one, and an update writes both keys together. The local
 * packages count as ahead only while the two still agree and exceed the program's bundled version.
 */
#include "framework/resources/InstalledVersion.h"

#include "engine/io/Preferences.h"
#include "engine/io/Resources.h"
#include "framework/Const.h"
#include "framework/Log.h"
#include "framework/utility/Text.h"

namespace hexleap
{

namespace
{

// The stored version alone cannot tell a download from the traces of another build of the program.
constexpr const char* UpdatedVersionKey = "hot_ver";

std::string ProgramVersion()
{
    const auto asset = Resources::Load<TextAsset>("version");
    return asset ? std::string(Utility::Trim(asset->text)) : "";
}

} // namespace

std::string InstalledVersion::Load()
{
    std::string version = Preferences::GetString(Const::PrefsStr_APK_VER);
    if (!version.empty())
        Log::Debug("读取本地版本号:{0}", version);
    if (Version::Parse(version))
        return version;

    // The fallback is stored even when the bundled text is missing, as an empty string, which the
    // next call tries to parse again.
    version = ProgramVersion();
    Preferences::SetString(Const::PrefsStr_APK_VER, version);
    Log::Debug("读取本地文件版本号:{0}", version);
    return version;
}

void InstalledVersion::StoreUpdated(const Version& version)
{
    Preferences::SetString(UpdatedVersionKey, version.ToString());
    Preferences::SetString(Const::PrefsStr_APK_VER, version.ToString());
}

bool InstalledVersion::IsAheadOfProgram()
{
    const auto updated = Version::Parse(Preferences::GetString(UpdatedVersionKey));
    return updated && updated == Version::Parse(Preferences::GetString(Const::PrefsStr_APK_VER)) &&
           updated > Version::Parse(ProgramVersion());
}

} // namespace hexleap
