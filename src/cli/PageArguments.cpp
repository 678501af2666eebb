/*
 * Turns the argument list into a PageArguments in one pass from left to right. Names that are not
 * options become the folder, kind options are looked up in a table, and the first argument that
 * cannot be used ends the pass with error set. A caller must look at error first, since the other
 * fields then hold only what was read up to that point.
 */
#include "PageArguments.h"

#include "PageMessages.h"

#include <array>
#include <optional>
#include <string_view>

namespace yoriyori {

namespace {

// Ties an option to the KindSelection member it sets, so the parser needs no branch per kind.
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
    // "--output=" alone gives an empty name here, not nothing, and the parser then refuses it.
    if (arg.compare(0, kLong.size(), kLong) == 0) return arg.substr(kLong.size());
    // The size test leaves a bare "-o" to the parser, which takes its name from the next argument.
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
        // After "--" even "-x" is taken as the folder.
        if (optionsEnded || !isOption(arg)) {
            if (parsed.folder) return fail(message::inUserLanguage(message::kOneFolderOnly), arg);
            parsed.folder = arg;
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // The pass goes on after help or version: a later wrong argument still gives an error, and
        // of "-h -V" the last one wins.
        if (arg == "-h" || arg == "--help") {
            parsed.action = PageArguments::Action::ShowHelp;
        } else if (arg == "-V" || arg == "--version") {
            parsed.action = PageArguments::Action::ShowVersion;
        } else if (arg == "--titles") {
            parsed.titles = true;
        } else if (arg == "-o" || arg == "--output") {
            if (i + 1 == args.size()) return fail(message::inUserLanguage(message::kOutputNameMissing), arg);
            // The next argument is taken whatever it looks like: "-o --html" names the page
            // "--html" and chooses no kind.
            parsed.outputName = args[++i];
        } else if (std::optional<std::string> attached = attachedOutputName(arg)) {
            parsed.outputName = std::move(*attached);
        } else {
            bool known = false;
            for (const KindOption& kind : kKindOptions) {
                if (arg != kind.name) continue;
                // Kinds add up, so "--jpg --gif" sets both.
                parsed.kinds.*kind.box = true;
                anyKind = known = true;
            }
            if (!known) return fail(message::inUserLanguage(message::kUnknownOption), arg);
        }
        // The window refuses an empty name with this message before a run starts.
        if (parsed.outputName.empty()) return fail(message::inUserLanguage(message::kNoOutputName), "");
    }
    // HTML is set here only when no kind was named; "--jpg" alone does not bring it in.
    if (!anyKind) parsed.kinds.html = true;
    return parsed;
}

std::string pageUsageText() { return message::inUserLanguage(message::kPageUsage); }

} // namespace yoriyori
