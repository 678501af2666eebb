#pragma once

#include <string>

namespace yoriyori::test {

// Makes the folder link a junction to the folder target (both absolute paths in the
// active code page), as "mklink /j" does. False where the system cannot (Wine has no
// reparse points); link is then left as an empty folder.
bool makeJunction(const std::string& link, const std::string& target);

} // namespace yoriyori::test
