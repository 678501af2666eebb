/*
 * Gives argument lists to parsePageArguments() and compares each result as one line of text.
 * described() flattens a parse into that line, so a case is just a list beside a string, and a
 * wrong field shows up as a difference in wording. The second test ties the help to the parser:
 * each form listed must stand in pageUsageText() and also be accepted.
 */
#include "PageArguments.h"

#include "ToolMessages.h"

#include <gtest/gtest.h>

using namespace yoriyori;

namespace {

// A parse in a few words: the action, the kinds, "titles", the output name, the folder;
// or the error and its argument.
std::string described(const PageArguments& parsed)
{
    // An error hides everything else, so the cases say nothing of what the other fields hold after
    // a failed parse.
    if (parsed.error) return "error " + parsed.error->message + " [" + parsed.error->argument + "]";
    std::string text;
    switch (parsed.action) {
    case PageArguments::Action::MakePage: text = "page"; break;
    case PageArguments::Action::ShowHelp: text = "help"; break;
    case PageArguments::Action::ShowVersion: text = "version"; break;
    }
    // The order is fixed here, not taken from the arguments: --gif --mid --html is described as
    // "html gif mid".
    const std::pair<bool, const char*> kinds[] = {{parsed.kinds.html, " html"},
                                                  {parsed.kinds.jpg, " jpg"},
                                                  {parsed.kinds.gif, " gif"},
                                                  {parsed.kinds.mid, " mid"},
                                                  {parsed.kinds.txt, " txt"}};
    for (const auto& [chosen, name] : kinds)
        if (chosen) text += name;
    if (parsed.titles) text += " titles";
    text += " -> " + parsed.outputName;
    // The brackets keep an empty folder name, "in []", apart from no folder at all, which adds
    // nothing.
    if (parsed.folder) text += " in [" + *parsed.folder + "]";
    return text;
}

} // namespace

TEST(PageArguments, EachArgumentListAndItsParse)
{
    // An empty output name is reported with an empty argument, hence the bare [], while a missing
    // one names the option that lacked it.
    const std::string noName = std::string("error ") + message::kNoOutputName.japanese + " []";
    struct Case {
        std::vector<std::string> args;
        std::string parse;
    };
    // HTML is chosen only when no kind is named: an empty list gives html, but --jpg --txt gives
    // those two alone, and --titles does not count as a kind. The long form splits at its first
    // equals sign, so --output=a=b.html names a=b.html. Short options are not combined, so -hV is
    // unknown as a whole. With two folders the error names the second.
    for (const Case& c : std::vector<Case> {
             {{}, "page html -> list.html"},
             {{"--jpg", "--txt", "--titles", "site"}, "page jpg txt titles -> list.html in [site]"},
             {{"--gif", "--mid", "--html"}, "page html gif mid -> list.html"},
             // The output name, in each of its four forms; the last one given counts.
             {{"-o", "x.html"}, "page html -> x.html"},
             {{"-ox.html"}, "page html -> x.html"},
             {{"-ox"}, "page html -> x"},
             {{"--output", "x.html"}, "page html -> x.html"},
             {{"--output=x.html"}, "page html -> x.html"},
             {{"--output=a=b.html"}, "page html -> a=b.html"},
             {{"-o", "a.html", "--output=b.html"}, "page html -> b.html"},
             // The word after -o is the name whatever it looks like, "--" too.
             {{"-o", "-x.html", "site"}, "page html -> -x.html in [site]"},
             {{"-o", "--", "--jpg"}, "page jpg -> --"},
             // After "--" every word is a folder; "-" alone is one anyway.
             {{"--", "-o"}, "page html -> list.html in [-o]"},
             {{"--titles", "--", "--html"}, "page html titles -> list.html in [--html]"},
             {{"-"}, "page html -> list.html in [-]"},
             {{"-", "--jpg"}, "page jpg -> list.html in [-]"},
             {{"-h"}, "help html -> list.html"},
             {{"--help"}, "help html -> list.html"},
             {{"-V"}, "version html -> list.html"},
             {{"--version"}, "version html -> list.html"},
             // Wrong arguments.
             {{"-o"}, "error 出力ファイルの名前がありません [-o]"},
             {{"--html", "--output"}, "error 出力ファイルの名前がありません [--output]"},
             {{"-o", ""}, noName},
             {{"--output", ""}, noName},
             {{"--output="}, noName},
             {{"--outputx"}, "error 知らないオプションです [--outputx]"},
             {{"--output-name=x"}, "error 知らないオプションです [--output-name=x]"},
             {{"--out=x.html"}, "error 知らないオプションです [--out=x.html]"},
             {{"-hV"}, "error 知らないオプションです [-hV]"},
             {{"--HTML"}, "error 知らないオプションです [--HTML]"},
             {{"--html=yes"}, "error 知らないオプションです [--html=yes]"},
             {{"a", "b"}, "error フォルダーは一つだけ指定できます [b]"},
             {{"--", "a", "-"}, "error フォルダーは一つだけ指定できます [-]"},
         }) {
        // Each argument gets its own brackets, so that an empty one can be seen in a failure: -o
        // with an empty name prints as [-o] [].
        std::string given;
        for (const std::string& arg : c.args) given += " [" + arg + "]";
        EXPECT_EQ(described(parsePageArguments(c.args)), c.parse) << "arguments:" << given;
    }
}

TEST(PageArguments, TheHelpShowsEveryFormThatIsTaken)
{
    const std::string help = pageUsageText();
    struct Form {
        // The help has a Japanese placeholder where args has a real value, so the two are kept
        // side by side and not derived from each other.
        const char* shown; // as the help writes it
        std::vector<std::string> args;
    };
    // The blanks around the bare -- matter: without them the search would succeed inside --html or
    // another long option. Where a row shows a short and a long spelling, only the long one is
    // parsed here; the short ones are in the test above.
    for (const Form& form : std::vector<Form> {
             {"--html", {"--html"}},
             {"--jpg", {"--jpg"}},
             {"--gif", {"--gif"}},
             {"--mid", {"--mid"}},
             {"--txt", {"--txt"}},
             {"--titles", {"--titles"}},
             {"-o 名前", {"-o", "x"}},
             {"-o名前", {"-ox"}},
             {"--output 名前", {"--output", "x"}},
             {"--output=名前", {"--output=x"}},
             {"-h, --help", {"--help"}},
             {"-V, --version", {"--version"}},
             {"  --  ", {"--"}},
         }) {
        EXPECT_NE(help.find(form.shown), std::string::npos) << form.shown;
        // Only acceptance is checked here; what a form means is left to the test above.
        EXPECT_FALSE(parsePageArguments(form.args).error) << form.shown;
    }
}
