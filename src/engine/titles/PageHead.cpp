/*
 * Follows the read of a page until its title and charset can be told. enoughOf is given all that
 * has been read so far; finish comes after the read, stores the bytes that the accessors look at
 * and settles what the read left open. Whichever comes first with enough bytes runs start, because
 * the byte-order mark decides whether the title is sought in the raw bytes or in a UTF-8 copy.
 */
#include "titles/PageHead.h"

#include "TStringList.h"
#include "titles/DeclaredCharset.h"
#include "titles/TitleElement.h"

#include <algorithm>

namespace yoriyori {

void PageHead::start(std::string_view firstBytes)
{
    mark_ = charsetOfByteOrderMark(firstBytes);
    decision_.emplace(titleCodePage());
    if (isUtf16()) utf16Converted_ = 2; // the mark itself is no text
}

bool PageHead::enoughOf(std::string_view readSoFar)
{
    if (!decision_) {
        // Three bytes tell the longest mark.
        if (readSoFar.size() < 3) return false;
        start(readSoFar);
    }
    if (isUtf16()) convertUtf16(readSoFar, false);
    const std::string_view text = isUtf16() ? std::string_view(utf16AsUtf8_) : readSoFar;
    if (!decision_->decidedBy(text)) return false;
    takeTitle(text);
    // A mark outranks any declaration in titleCharset, so there is none to wait for.
    if (mark_) return true;
    return declarationReach() != std::string_view::npos && readSoFar.size() >= kCharsetPrescanLength;
}

void PageHead::finish(std::string read)
{
    // Moved first, because start and text() below look at bytes_.
    bytes_ = std::move(read);
    if (!decision_) start(bytes_);
    if (isUtf16()) convertUtf16(bytes_, true);
    // The read may have ended before the title was decided, or not have asked at all.
    decision_->decidedBy(text());
    takeTitle(text());
}

void PageHead::takeTitle(std::string_view text)
{
    if (titleTaken_) return;
    TStringList lines;
    lines.SetText(text.substr(0, decision_->decidingLength()));
    title_ = titleOfLines(lines, titleCodePage());
    titleTaken_ = true;
}

std::size_t PageHead::declarationReach() const
{
    if (!title_ || readsAlikeInEveryCharset(*title_)) return decision_->decidingLength();
    return decision_->titleLinesLength();
}

std::string_view PageHead::titleText() const
{
    return text().substr(0, decision_ ? decision_->decidingLength() : std::string_view::npos);
}

std::optional<Charset> PageHead::titleCharset() const
{
    if (isUtf16()) return Charset::Utf8;
    if (mark_) return mark_;
    return declaredCharset(std::string_view(bytes_).substr(0, std::max(kCharsetPrescanLength, declarationReach())));
}

void PageHead::convertUtf16(std::string_view readSoFar, bool atEnd)
{
    std::size_t usable = readSoFar.size();
    if (!atEnd) {
        usable -= usable % 2;
        // A high surrogate waits for its low half.
        if (usable >= utf16Converted_ + 2) {
            // The high byte comes last in a little-endian pair and first in a big-endian one:
            // little-endian bytes 3D D8 have the high byte D8, so the pair waits.
            const auto high = static_cast<unsigned char>(readSoFar[usable - (mark_ == Charset::Utf16Le ? 1 : 2)]);
            if (high >= 0xD8 && high <= 0xDB) usable -= 2;
        }
    }
    if (usable <= utf16Converted_) return;
    utf16AsUtf8_ +=
        convertText(*mark_, readSoFar.substr(utf16Converted_, usable - utf16Converted_), utf8_).value_or("");
    utf16Converted_ = usable;
}

} // namespace yoriyori
