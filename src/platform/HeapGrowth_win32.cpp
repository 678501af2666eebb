#include "HeapGrowth.h"

namespace yoriyori {

void growHeapsInLargeSteps() {}

} // namespace yoriyori
