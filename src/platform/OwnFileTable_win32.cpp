#include "OwnFileTable.h"

namespace yoriyori {

// Sets nothing up and reports that no separate table is used.
bool useOwnFileTable() { return false; }

} // namespace yoriyori
