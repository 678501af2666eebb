#pragma once

#include "ToolMessages.h"

#include <cstddef>
#include <string>

namespace yoriyori::message {

// The texts of yoriyori-page alone, each in Japanese and in English (plain ASCII), shown
// through inUserLanguage(); the messages it shares with the window are in ToolMessages.h.

// The text of --help.
inline constexpr ToolMessage kPageUsage {
    "使い方: yoriyori-page [--html] [--jpg] [--gif] [--mid] [--txt] [--titles] [-o 名前] [--] [フォルダー]\n"
    "\n"
    "フォルダー（省略すると今のフォルダー）の中をたどり、選んだ種類のファイルへのリンクを\n"
    "フォルダーごとに並べたページを、今のフォルダーに保存します。ページはウィンドウの\n"
    "「実行」が同じ選び方で書くものと同じです。\n"
    "\n"
    "  --html          HTML,HTM,CGI（種類を一つも選ばないときは、これだけ）\n"
    "  --jpg           JPG\n"
    "  --gif           GIF\n"
    "  --mid           MID\n"
    "  --txt           TXT\n"
    "  --titles        タイトルも表示\n"
    "  -o 名前         出力ファイルの名前（はじめは list.html。絶対パスならその場所）。\n"
    "                  -o名前、--output 名前、--output=名前 とも書けます\n"
    "  -h, --help      この説明を表示します\n"
    "  -V, --version   版を表示します\n"
    "  --              これより後はフォルダーの名前です（「-」で始まる名前のとき。\n"
    "                  「-」だけの名前はそのままで、その名前のフォルダーです）\n"
    "\n"
    "終了コード: 0 ページを保存した、1 保存できなかった（メモリー不足を含む）、2 引数の誤りか、\n"
    "            フォルダーを開けない、3 保存したが、読めなかったフォルダーか、開けるファイルの\n"
    "            数かメモリーが足りず読めなかったファイルがある\n",
    "Usage: yoriyori-page [--html] [--jpg] [--gif] [--mid] [--txt] [--titles] [-o NAME] [--] [FOLDER]\n"
    "\n"
    "Walks FOLDER (the current folder if none is given) and saves, in the current\n"
    "folder, a page that links the files of the chosen kinds, folder by folder. It is\n"
    "the page that the window writes for the same choices.\n"
    "\n"
    "  --html          HTML, HTM and CGI files (the only kind when none is chosen)\n"
    "  --jpg           JPG files\n"
    "  --gif           GIF files\n"
    "  --mid           MID files\n"
    "  --txt           TXT files\n"
    "  --titles        show each page's title as well\n"
    "  -o NAME         name of the page (default: list.html; an absolute path says\n"
    "                  where it goes); also -oNAME, --output NAME, --output=NAME\n"
    "  -h, --help      show this help and exit\n"
    "  -V, --version   show the version and exit\n"
    "  --              end of options: what follows is the folder, even a name\n"
    "                  that begins with \"-\" (a lone \"-\" names a folder anyway)\n"
    "\n"
    "Exit status: 0 page saved; 1 page not saved (also when memory ran out);\n"
    "2 wrong arguments, or the folder cannot be opened; 3 page saved, but some\n"
    "folders could not be read, or some files could not be read for lack of open\n"
    "files or memory\n"};

// The first part of --version's line, before the version.
inline constexpr ToolMessage kPageVersion {"yoriyori-page (ヨリヨリヨーリー) ", "yoriyori-page (yoriyori) "};

// Wrong arguments, each followed by the argument.
inline constexpr ToolMessage kUnknownOption {"知らないオプションです", "unknown option"};
inline constexpr ToolMessage kOutputNameMissing {"出力ファイルの名前がありません", "option requires a file name"};
inline constexpr ToolMessage kOneFolderOnly {"フォルダーは一つだけ指定できます", "only one folder may be given"};
// The folder to walk cannot be entered; followed by the folder and the system's reason.
inline constexpr ToolMessage kFolderNotOpened {"フォルダーを開けません", "cannot open folder"};
// The reason when the system gives no path for a folder that was entered.
inline constexpr ToolMessage kFolderPathUnknown {"パスが分かりません", "the system gives no path for it"};
// The line after a usage error.
inline constexpr ToolMessage kSeeHelp {"詳しくは yoriyori-page --help を見てください。\n",
                                       "Try 'yoriyori-page --help' for more information.\n"};

inline constexpr ToolMessage kCurrentFolderUnknown {"今のフォルダーが分かりません",
                                                    "cannot determine the current folder"};
// --help or --version could not be written; followed by the system's reason.
inline constexpr ToolMessage kStandardOutputNotWritten {"標準出力に書けません", "cannot write to standard output"};

// A folder of the walk that was not listed; followed by its path and the reason.
inline constexpr ToolMessage kFolderPathTooLong {"パスが長すぎるため、フォルダーに入れませんでした。",
                                                 "The folder could not be entered: its path is too long."};
inline constexpr ToolMessage kFolderNotRead {"フォルダーを読むことができませんでした。",
                                             "The folder could not be read."};

// The progress line: %1 folders walked and %2 files found, then file %1 of the %2 in the page.
inline constexpr ToolMessage kWalkProgress {"フォルダー %1、ファイル %2", "Folders: %1, files: %2"};
inline constexpr ToolMessage kPageProgress {"ページ ファイル %1 / %2", "Page: file %1 of %2"};

// text with "%1" and "%2" replaced by the two numbers.
std::string withNumbers(const char* text, std::size_t first, std::size_t second);

} // namespace yoriyori::message
