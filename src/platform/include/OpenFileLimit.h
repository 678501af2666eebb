#pragma once

namespace yoriyori {

// Raises the process's limit of open files as far as the system lets it, once at start:
// the walk and the title reads keep several files open at once on their workers.
void raiseOpenFileLimit();

} // namespace yoriyori
