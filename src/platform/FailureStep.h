#pragma once

#include "CodePage.h"
#include "UserLanguage.h"

#include <string>

namespace yoriyori {

// A step of reading or saving a file that failed or was refused, as a FileError's text
// names it before the system's reason.
enum class FailureStep {
    CannotOpen,
    CannotOpenAsFolder,
    CannotRead,
    CannotReadLink,
    CannotStat,
    CannotStatFolderOf,
    CannotCreate,
    CannotCreateBeside,
    CannotNameBeside,
    CannotWrite,
    CannotGiveOwner,
    CannotGiveGroup,
    CannotSetMode,
    CannotFlush,
    CannotCut,
    CannotClose,
    CannotRenameOnto,
    CannotReplace,
    ReplacedWhileSaved,
    IsAFolder,
    NotAFolder,
    NotAFileName,
    NotARegularFile,
    ReadOnly,
    DeviceName,
    TooLargeToWrite,
    TooManyLinks,
    OthersLinkInStickyFolder,
    Count
};

// A step's words: the English ones go before the path ("cannot open PATH"), the Japanese
// ones after it, a space between ("PATH を開けません"), so that the path stays whole at one
// end of the text whatever it holds. The English is plain ASCII.
struct FailureStepWords {
    const char* english;
    const char* japanese;
};

const FailureStepWords& wordsOf(FailureStep step);

// The step done on path in language, the words in cp's bytes beside the path's own.
std::string failedStep(FailureStep step, const std::string& path, UserLanguage language, const CodePage& cp);

// The same in the user's language and the active code page, as the system's reason
// beside it is given.
std::string failedStep(FailureStep step, const std::string& path);

} // namespace yoriyori
