#pragma once

namespace yoriyori::test {

// From now on, this process and every program it starts find unnamed files (open
// with O_TMPFILE) refused with EOPNOTSUPP, as on a file system without them; there
// is no way back, so call it in a child. False when the refusal could not be set up.
bool refuseUnnamedFiles();

} // namespace yoriyori::test
