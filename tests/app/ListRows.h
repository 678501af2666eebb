#pragma once

#include "DirectoryListBox.h"

#include <string>

namespace yoriyori::test {

// The row of the folder list that shows path, or -1.
inline int rowOf(const DirectoryListBox& box, const std::string& path)
{
    for (int i = 0; i < box.count(); ++i)
        if (box.item(i)->data(DirectoryListBox::PathRole).toByteArray().toStdString() == path) return i;
    return -1;
}

} // namespace yoriyori::test
