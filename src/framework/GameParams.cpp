/*
 * Turns the JSON asset into a GameParams and then applies it. Decode only builds the object;
 * nothing takes effect until Init sends the frame rate to the application and copies the rest into
 * Const.
 */
#include "framework/GameParams.h"

#include "engine/Application.h"
#include "framework/Const.h"

namespace hexleap
{

AssetPtr<GameParams> GameParams::Decode(std::string bytes, std::string_view fileName)
{
    const Data data = Data::Parse(bytes, fileName);
    auto params = std::make_shared<GameParams>();
    // The field's initial value is the fallback, so a file with only FPS leaves CameraDragSpeed at
    // 25.
    params->FPS = data.Get("FPS", params->FPS);
    params->CameraDragSpeed = data.Get("CameraDragSpeed", params->CameraDragSpeed);
    params->ReconnectTimes = data.Get("ReconnectTimes", params->ReconnectTimes);
    params->ShowAD = data.Get("ShowAD", params->ShowAD);
    params->HideContent = data.Get("HideContent", params->HideContent);
    return params;
}

void GameParams::Init(const GameParams& param)
{
    Application::SetTargetFrameRate(param.FPS);
    Const& values = Const::Get();
    values.CameraDragSpeed = param.CameraDragSpeed;
    values.ReconnectTimes = param.ReconnectTimes;
    values.ShowAD = param.ShowAD;
    values.HideContent = param.HideContent;
}

} // namespace hexleap
