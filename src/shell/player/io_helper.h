#pragma once

#include <string>
#include <string_view>

#include "shell/player/game_data.h"

/// The save file's format: the record as JSON, enciphered with AES-256 in ECB mode under the build's key,
/// as one line of Base64. Every operation throws when it fails.
namespace Korvane::Vardelle::IOHelper {

/// Replaces the file, or leaves it as it was.
void SetData(const std::string& fileName, const GameData& data);
/// Throws `engine::CannotRead` when the system gives it nothing to read, and other errors when what it reads
/// is damaged.
GameData GetData(const std::string& fileName);

/// Compact, with the keys in the record's order.
std::string SerializeObject(const GameData& data);
/// A key that is missing or null leaves its field as a blank record has it, as does an unreadable date.
GameData DeserializeObject(std::string_view json);

/// The key has 32 bytes; the enciphered side is Base64.
std::string RijndaelEncrypt(std::string_view text, std::string_view key);
std::string RijndaelDecrypt(std::string_view base64, std::string_view key);

}  // namespace Korvane::Vardelle::IOHelper
