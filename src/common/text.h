#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vorna {

// Some editors begin a UTF-8 file with it.
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

// Letter case is that of ASCII alone, whatever the locale.
constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

// The pieces of `text` between any of the `separators`, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators);

} // namespace vorna
