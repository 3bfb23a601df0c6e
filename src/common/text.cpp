/*
 * Small string helpers: printf-style formatting, case folding and splitting.
 */
#include "common/text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace vorna {

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // The first pass only measures. It uses up the argument list, which is why it is started again
    // for the second; a negative length, meaning an error, becomes an empty string.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    std::string text(std::max(length, 0), '\0');
    va_start(arguments, format);
    // The extra byte is the string's own terminator, which vsnprintf overwrites with another zero.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        c = ToLower(c);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return ToLower(x) == ToLower(y); });
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    // Runs of separators count as one, so "a;;b" gives two pieces and no empty one.
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

} // namespace vorna
