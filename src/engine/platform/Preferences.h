#pragma once

#include <string>
#include <string_view>

/// A small store of named values in the data folder, safe to use from any thread. A key holds one value; asked for as
/// another type, it gives the fallback.
namespace Engine::Preferences {

/// False when the file is there but could not be read: it then reads as empty, and is left as it is.
bool IsWritten();

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);

/// Writes the changes to disk, or throws `Files::WriteError`. The application does it too when it ends. A file that
/// could not be read is not written over. A damaged one is set aside (`Files::SetAside`).
void Flush();

}  // namespace Engine::Preferences
