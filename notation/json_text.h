#pragma once

#include <string>
#include <string_view>

// Appends `utf8` as a JSON string: in quotes, with '"' and '\' escaped and
// every control character as \u00XX, so that one object stays one line.
void AppendJsonString(std::string& out, std::string_view utf8);
