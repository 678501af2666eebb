#include "PageArguments.h"

#include "ToolMessages.h"

#include <array>
#include <string_view>

namespace yoriyori {

namespace {

struct KindOption {
    std::string_view name;
    bool KindSelection::*box;
};

constexpr std::array<KindOption, 5> kKindOptions {{
    {"--html", &KindSelection::html},
    {"--jpg", &KindSelection::jpg},
    {"--gif", &KindSelection::gif},
    {"--mid", &KindSelection::mid},
    {"--txt", &KindSelection::txt},
}};

bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

} // namespace

PageArguments parsePageArguments(const std::vector<std::string>& args)
{
    PageArguments parsed;
    const auto fail = [&parsed](std::string message, std::string argument) {
        parsed.error = UsageError {std::move(message), std::move(argument)};
        return parsed;
    };
    bool anyKind = false;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || !isOption(arg)) {
            if (parsed.folder) return fail("フォルダーは一つだけ指定できます", arg);
            parsed.folder = arg;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "--help") {
            parsed.action = PageArguments::Action::ShowHelp;
        } else if (arg == "--version") {
            parsed.action = PageArguments::Action::ShowVersion;
        } else if (arg == "--titles") {
            parsed.titles = true;
        } else if (arg == "-o") {
            if (i + 1 == args.size()) return fail("出力ファイルの名前がありません", arg);
            parsed.outputName = args[++i];
            // The window refuses an empty name with this message before a run starts.
            if (parsed.outputName.empty()) return fail(message::kNoOutputName, "");
        } else {
            bool known = false;
            for (const KindOption& kind : kKindOptions) {
                if (arg != kind.name) continue;
                parsed.kinds.*kind.box = true;
                anyKind = known = true;
            }
            if (!known) return fail("知らないオプションです", arg);
        }
    }
    if (!anyKind) parsed.kinds.html = true;
    return parsed;
}

std::string pageUsageText()
{
    return "使い方: yoriyori-page [--html] [--jpg] [--gif] [--mid] [--txt] [--titles] [-o 名前] [フォルダー]\n"
           "\n"
           "フォルダー（省略すると今のフォルダー）の中をたどり、選んだ種類のファイルへのリンクを\n"
           "フォルダーごとに並べたページを、今のフォルダーに保存します。ページはウィンドウの\n"
           "「実行」が同じ選び方で書くものと同じです。\n"
           "\n"
           "  --html      HTML,HTM,CGI（種類を一つも選ばないときは、これだけ）\n"
           "  --jpg       JPG\n"
           "  --gif       GIF\n"
           "  --mid       MID\n"
           "  --txt       TXT\n"
           "  --titles    タイトルも表示\n"
           "  -o 名前     出力ファイルの名前（はじめは list.html。絶対パスならその場所）\n"
           "  --help      この説明を表示します\n"
           "  --version   版を表示します\n"
           "\n"
           "終了コード: 0 ページを保存した、1 保存できなかった（メモリー不足を含む）、2 引数の誤り、\n"
           "            3 保存したが、開けるファイルの数かメモリーが足りず読めなかったフォルダーか\n"
           "            ファイルがある（ページは不完全）\n";
}

} // namespace yoriyori
