#pragma once

namespace yoriyori {

enum class UserLanguage { Japanese, English };

// The language the tool's own texts are shown in: Japanese where the user reads Japanese
// (on POSIX a messages locale of LC_ALL, LC_MESSAGES, then LANG that is "ja"; on Windows
// the user's UI language), English everywhere else. The page never depends on it.
UserLanguage userLanguage();

} // namespace yoriyori
