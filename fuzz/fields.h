#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kExtremeNumbers[] = {
    "0", "-1", "65535", "2147483647", "-2147483648", "1e-7", "0.0000001", "99999999999999999999",
};

/// The numbers in `text` with their signs, but for those in comments and those that end a word.
std::vector<std::string_view> findNumbers(std::string_view text);

/// `text` with `replacement` in place of `field`, which is a view of it.
std::string withField(std::string_view text, std::string_view field, std::string_view replacement);
