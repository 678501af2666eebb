#pragma once

#include "KindFilter.h"

#include <optional>
#include <string>
#include <vector>

namespace yoriyori {

// An argument yoriyori-page cannot use: the message (UTF-8) and the argument as given.
struct UsageError {
    std::string message;
    std::string argument;
};

// What the command line asks for, in the window's terms: the kind boxes (HTML alone
// when none is named, as the window starts), the title box, the output name and the
// folder to walk (the current one when none is given).
struct PageArguments {
    enum class Action { MakePage, ShowHelp, ShowVersion };

    Action action = Action::MakePage;
    KindSelection kinds;
    bool titles = false;
    std::string outputName = "list.html"; // code-page bytes, as given
    std::optional<std::string> folder;
    std::optional<UsageError> error;
};

// Reads the arguments after the program name: [--html] [--jpg] [--gif] [--mid]
// [--txt] [--titles] [-o NAME] [FOLDER], or -h/--help, or -V/--version. The name may
// also be given as -oNAME, --output NAME or --output=NAME; "--" ends the options, and
// "-" alone is a folder's name.
PageArguments parsePageArguments(const std::vector<std::string>& args);

// The text of --help (UTF-8), in the user's language.
std::string pageUsageText();

} // namespace yoriyori
