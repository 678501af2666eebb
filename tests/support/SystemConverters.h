#pragma once

namespace yoriyori::test {

// Whether the system converts ISO-2022-JP. POSIX: ICU always does. Windows: through
// code page 50221, which Windows has and Wine lacks.
bool systemConvertsIso2022Jp();

// Why a case that needs ISO-2022-JP is skipped.
inline constexpr const char* kNoIso2022Jp = "this system has no ISO-2022-JP converter (Wine lacks code page 50221)";

} // namespace yoriyori::test
