#pragma once

namespace yoriyori::message {

// The messages that both the window and the command line give the user, in UTF-8.

// A file's title could not be read.
inline constexpr const char* kFileNotOpened = "ファイルを開くことができませんでした。";
// The page could not be saved.
inline constexpr const char* kPageNotSaved = "ファイルのセーブができませんでした。";
// The output name is empty.
inline constexpr const char* kNoOutputName = "「出力ファイルの名前」が記入されていません。";

} // namespace yoriyori::message
