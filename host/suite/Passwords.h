// Keeps passwords of connection strings out of what people read.
#pragma once

#include <string>
#include <string_view>

namespace kvex::host {

/// `text` with "***" for passwords:
/// - the value of every "Pwd=" and "Password=", up to the next ";", or the whole of a value in
///   braces or quotation marks. Names count without regard to case.
/// - in a URL ("SCHEME://USER:PASSWORD@HOST") all between the first ":" behind the "://" and the
///   last "@" of the line: a password may hold signs that should have been encoded.
[[nodiscard]] std::u16string withoutPasswords(std::u16string_view text);

} // namespace kvex::host
