/*
 * Turns enterFolder's FolderError into false; other exceptions still reach the caller.
 */
#include "CurrentFolder.h"

namespace yoriyori {

bool moveCurrentFolder(const std::string& folder)
{
    try {
        enterFolder(folder);
        return true;
    } catch (const FolderError&) {
        return false;
    }
}

} // namespace yoriyori
