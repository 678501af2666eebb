#include "PageArguments.h"

#include "ToolMessages.h"

#include <array>
#include <optional>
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

// "-" alone names a folder, as it would a file for other tools.
bool isOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

// The output name an option carries in itself ("-oNAME", "--output=NAME"); nothing when
// arg is not such an option.
std::optional<std::string> attachedOutputName(const std::string& arg)
{
    constexpr std::string_view kLong = "--output=";
    if (arg.compare(0, kLong.size(), kLong) == 0) return arg.substr(kLong.size());
    if (arg.size() > 2 && arg.compare(0, 2, "-o") == 0) return arg.substr(2);
    return std::nullopt;
}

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
            continue;
        }
        if (arg == "-h" || arg == "--help") {
            parsed.action = PageArguments::Action::ShowHelp;
        } else if (arg == "-V" || arg == "--version") {
            parsed.action = PageArguments::Action::ShowVersion;
        } else if (arg == "--titles") {
            parsed.titles = true;
        } else if (arg == "-o" || arg == "--output") {
            if (i + 1 == args.size()) return fail("出力ファイルの名前がありません", arg);
            parsed.outputName = args[++i];
        } else if (std::optional<std::string> attached = attachedOutputName(arg)) {
            parsed.outputName = std::move(*attached);
        } else {
            bool known = false;
            for (const KindOption& kind : kKindOptions) {
                if (arg != kind.name) continue;
                parsed.kinds.*kind.box = true;
                anyKind = known = true;
            }
            if (!known) return fail("知らないオプションです", arg);
        }
        // The window refuses an empty name with this message before a run starts.
        if (parsed.outputName.empty()) return fail(message::inUserLanguage(message::kNoOutputName), "");
    }
    if (!anyKind) parsed.kinds.html = true;
    return parsed;
}

std::string pageUsageText()
{
    return "使い方: yoriyori-page [--html] [--jpg] [--gif] [--mid] [--txt] [--titles] [-o 名前] [--] [フォルダー]\n"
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
           "            数かメモリーが足りず読めなかったファイルがある\n";
}

} // namespace yoriyori
