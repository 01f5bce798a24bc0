#pragma once

#include <string>

// Small values kept from run to run, in "preferences.json" of the user's folder. Every change is saved at once.
// A key that is absent, or holds the other kind of value, reads as the fallback.
namespace engine::Preferences
{

bool HasKey(const std::string& key);
int GetInt(const std::string& key, int fallback = 0);
std::string GetString(const std::string& key, std::string fallback = {});

void SetInt(const std::string& key, int value);
void SetString(const std::string& key, const std::string& value);
void DeleteKey(const std::string& key);

} // namespace engine::Preferences
