#pragma once

namespace yoriyori::message {

// The messages that both the window and the command line give the user, in UTF-8.

// A file's title could not be read.
inline constexpr const char* kFileNotOpened = "ファイルを開くことができませんでした。";
// The page could not be saved.
inline constexpr const char* kPageNotSaved = "ファイルのセーブができませんでした。";
// The output name is empty.
inline constexpr const char* kNoOutputName = "「出力ファイルの名前」が記入されていません。";
// A folder could not be listed, also when tried again alone, because the system ran
// short of open files or memory.
inline constexpr const char* kFolderShortOfResources =
    "開けるファイルの数かメモリーが足りないため、フォルダーを読むことができませんでした。";
// The page was saved, but without some folders or titles that the system was too short
// of open files or memory to read.
inline constexpr const char* kPageIncomplete =
    "開けるファイルの数かメモリーが足りないため、読めなかったフォルダーかファイルがあります。ページは不完全です。";
// Memory ran out during the run: no page was saved, and an existing one is as it was.
inline constexpr const char* kOutOfMemory =
    "メモリーが足りなくなったため、ページを作れませんでした。前のページはそのままです。";

} // namespace yoriyori::message
