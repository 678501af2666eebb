#pragma once

#include "CodePage.h"

#include <optional>
#include <string_view>

namespace yoriyori {

enum class FileKind { Html, Jpg, Gif, Mid, Txt };

// The kinds whose check boxes are ticked.
struct KindSelection {
    bool html = false;
    bool jpg = false;
    bool gif = false;
    bool mid = false;
    bool txt = false;

    bool contains(FileKind kind) const;
    bool operator==(const KindSelection&) const = default;
};

// The kind a name belongs to by its extension (the text after its last dot), letters
// in any case: htm*, cgi*, jpg*, jpeg, gif*, mid*, txt*. A name without a dot has none.
std::optional<FileKind> kindOfName(const CodePage& cp, std::string_view name);

bool isSelectedName(const KindSelection& selection, const CodePage& cp, std::string_view name);

} // namespace yoriyori
