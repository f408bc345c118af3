#pragma once

#include <optional>
#include <string>
#include <string_view>

/// 32 hexadecimal digits that stand for `bytes` and do not give them away. Each purpose gives a different digest.
std::string digest(std::string_view purpose, std::string_view bytes);

/// 32 hexadecimal digits that nobody can guess.
std::string random_token();

/// Encrypts and signs. The password must be as hard to guess as a `random_token`: it is not stretched.
std::string seal(std::string_view text, std::string_view password);
/// Nothing when the password is wrong or a byte was changed.
std::optional<std::string> unseal(std::string_view sealed, std::string_view password);
