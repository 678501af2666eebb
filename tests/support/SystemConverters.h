#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace yoriyori::test {

// Whether the system converts ISO-2022-JP. POSIX: ICU always does. Windows: through
// code page 50221, which Windows has and Wine lacks, or else through EUC-JP (20932).
bool systemConvertsIso2022Jp();

// Why a case that needs ISO-2022-JP is skipped.
inline constexpr const char* kNoIso2022Jp = "this system has neither code page 50221 nor 20932";

// Whether the C library has iconv: POSIX does, Windows does not.
bool hasIconv();

// The bytes that the C library's iconv writes for text in charset from, as charset
// to; nothing when it refuses the text or there is no iconv.
std::optional<std::string> iconvConverted(const char* from, const char* to, std::string_view text);

} // namespace yoriyori::test
