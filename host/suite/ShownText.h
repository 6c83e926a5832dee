// Hides the passwords in a text that someone may read.
#pragma once

#include <string>
#include <string_view>

namespace kvex::host {

/// `text` with "***" in place of each password. A password is one of these:
/// - The value of a key that ends with "password", "passwd", "pwd", "passphrase" or "secret" in any
///   case. Digits may follow. The value ends before the next ";", in braces or quotation marks with
///   them. Within the value of another key it ends with that value, or in "pqopt" before a blank.
/// - In a URL ("SCHEME://USER:PASSWORD@HOST") all that stands after the first ":" after "://" and
///   before the last "@" of the line. A password may hold "@" where it should be encoded. When the
///   last "@" stands in a key's value, the whole value is hidden.
[[nodiscard]] std::u16string withoutPasswords(std::u16string_view text);

} // namespace kvex::host
