/*
 * Fills two numbers into a message text in one pass, so inserted digits are not searched for
 * marks: "Folders: %1, files: %2" with 3 and 40 gives "Folders: 3, files: 40".
 */
#include "PageMessages.h"

#include <string_view>

namespace yoriyori::message {

std::string withNumbers(const char* text, std::size_t first, std::size_t second)
{
    std::string filled;
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t mark = rest.find('%');
        // With no mark left, or a "%" as the last character, the rest is copied as it is.
        if (mark == std::string_view::npos || mark + 1 == rest.size()) {
            filled += rest;
            break;
        }
        filled += rest.substr(0, mark);
        const char which = rest[mark + 1];
        if (which == '1')
            filled += std::to_string(first);
        else if (which == '2')
            filled += std::to_string(second);
        else
            filled += rest.substr(mark, 2);
        // Steps over both characters, also for an unknown mark such as "%x", which was copied
        // unchanged.
        rest.remove_prefix(mark + 2);
    }
    return filled;
}

} // namespace yoriyori::message
