#include "OwnFileTable.h"

namespace yoriyori {

void useOwnFileTable() {}

} // namespace yoriyori
