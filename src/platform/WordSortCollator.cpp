/*
 * Appends all keys to one buffer; appendAsciiSortKeys must add nothing when it returns false, or
 * the loop would follow partial keys.
 */
#include "WordSortCollator.h"

namespace yoriyori {

void WordSortCollator::sortKeys(const std::vector<std::string>& texts, std::string& keys,
                                std::vector<std::size_t>& ends) const
{
    if (appendAsciiSortKeys(texts, keys, ends)) return;
    for (const std::string& text : texts) {
        appendSortKey(keys, text);
        ends.push_back(keys.size());
    }
}

} // namespace yoriyori
