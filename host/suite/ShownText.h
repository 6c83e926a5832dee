// Makes text from anywhere fit for a log, a list or a terminal.
#pragma once

#include <string>
#include <string_view>

namespace kvex::host {

/// `text` with "***" in place of each password. A password is one of these:
/// - The value of "Pwd=" or "Password=" in any case. It ends before the next ";". In braces or
///   quotation marks it ends with them.
/// - In a URL ("SCHEME://USER:PASSWORD@HOST") everything between the first ":" after "://" and the
///   last "@" of the line. A password may hold "@" where it should be encoded.
[[nodiscard]] std::u16string withoutPasswords(std::u16string_view text);

/// `text` with an escape for each character that could break a line or deceive a terminal. These
/// are control characters, line and paragraph separators, marks that override the direction of
/// writing, and units that are not characters. The escapes are "\n", "\r", "\t" and "\u{HEX}",
/// and "\\" for a backslash. Different texts give different results.
[[nodiscard]] std::u16string visible(std::u16string_view text);

/// `text` with U+FFFD in place of each character that visible() escapes, except the backslash,
/// which stays. The result is for reading alone, because different texts can give the same result.
[[nodiscard]] std::u16string harmless(std::u16string_view text);

/// Like harmless(), but keeps line breaks (LF and CR LF), both as LF.
[[nodiscard]] std::u16string harmlessLines(std::u16string_view text);

} // namespace kvex::host
