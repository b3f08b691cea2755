#pragma once

#include <map>
#include <string>
#include <string_view>

/// JSON texts that come from outside or go there.
namespace Engine::Json {

/// Whether the text is one well-formed value, with at most white space round it.
bool IsValue(std::string_view text);

/// Appends the text as a JSON string. Bytes that are not UTF-8 become U+FFFD.
void AppendString(std::string& json, std::string_view text);

using Texts = std::map<std::string, std::string>;

/// The members of an object that are texts or numbers. An error never quotes the text, which may
/// hold a secret.
Texts ReadTexts(std::string_view object);
std::string WriteTexts(const Texts& members);

}  // namespace Engine::Json
