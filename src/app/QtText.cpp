/*
 * Converts between code-page bytes and QString by way of UTF-16, which both sides share, so only
 * the pointer types need casting here.
 */
#include "QtText.h"

#include "ForeignChar.h"

namespace yoriyori {

QString toQString(const CodePage& cp, std::string_view bytes)
{
    const std::u16string text = nameToUtf16(cp, bytes);
    // This constructor copies the characters, so text may end with the function.
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

std::string toCodePage(const CodePage& cp, const QString& text)
{
    return nameFromUtf16(cp, std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                 static_cast<std::size_t>(text.size())));
}

} // namespace yoriyori
