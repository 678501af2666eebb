#pragma once

namespace yoriyori::message {

// A message that both the window and the command line give the user: its Japanese text
// and its English one, each in UTF-8, the English in plain ASCII.
struct ToolMessage {
    const char* japanese;
    const char* english;
};

// The message in the user's language (userLanguage()).
const char* inUserLanguage(const ToolMessage& message);

// A file's title could not be read.
inline constexpr ToolMessage kFileNotOpened {"ファイルを開くことができませんでした。", "The file could not be opened."};
// The page could not be saved.
inline constexpr ToolMessage kPageNotSaved {"ファイルのセーブができませんでした。", "The page could not be saved."};
// The output name is empty.
inline constexpr ToolMessage kNoOutputName {"「出力ファイルの名前」が記入されていません。",
                                            "\"Output file name\" is empty."};
// A folder could not be listed, also when tried again alone, because the system ran
// short of open files or memory.
inline constexpr ToolMessage kFolderShortOfResources {
    "開けるファイルの数かメモリーが足りないため、フォルダーを読むことができませんでした。",
    "The folder could not be read: the system is short of open files or memory."};
// The page was saved, but without some folders or titles that the system was too short
// of open files or memory to read.
inline constexpr ToolMessage kPageIncomplete {
    "開けるファイルの数かメモリーが足りないため、読めなかったフォルダーかファイルがあります。ページは不完全です。",
    "Some folders or files could not be read because the system was short of open files or memory. The page "
    "is incomplete."};
// Memory ran out during the run: no page was saved, and an existing one is as it was.
inline constexpr ToolMessage kOutOfMemory {
    "メモリーが足りなくなったため、ページを作れませんでした。前のページはそのままです。",
    "Memory ran out, so no page was made. The previous page is unchanged."};

} // namespace yoriyori::message
