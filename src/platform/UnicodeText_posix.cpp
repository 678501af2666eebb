/*
 * Converts between code-page bytes and UTF-16 through ICU. UTF-8 takes ICU's direct routines;
 * other code pages go through a converter that each thread keeps open between calls. The
 * std::u16string functions and encodeText are built on toUnicode, fromUnicode or both steps in
 * turn.
 */
#include "UnicodeText.h"

#include "IcuText_posix.h"

#include <memory>
#include <stdexcept>
#include <unicode/ucnv.h>

namespace yoriyori {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

// The converter of the code page, opened once and reset for every use: collation
// converts every name it keys.
UConverter* converterFor(const CodePage& cp)
{
    // A UConverter holds conversion state and cannot be used by two threads at once, hence one per
    // thread. It is replaced when another code page is asked for, so alternating between two opens
    // one at each change.
    thread_local std::string name;
    thread_local Converter converter;
    if (!converter || name != cp.icuName()) {
        UErrorCode status = U_ZERO_ERROR;
        converter.reset(ucnv_open(cp.icuName().c_str(), &status));
        // The converter is null here, so the next call tries to open it again even for the same
        // name.
        if (U_FAILURE(status)) throw std::runtime_error("no converter for code page " + cp.icuName());
        name = cp.icuName();
    }
    // Drops any state left by an earlier conversion, such as a half-read character.
    ucnv_reset(converter.get());
    return converter.get();
}

} // namespace

icu::UnicodeString toUnicode(const CodePage& cp, std::string_view bytes)
{
    if (cp.kind() == CodePage::Kind::Utf8)
        return icu::UnicodeString::fromUTF8(icu::StringPiece(bytes.data(), static_cast<int32_t>(bytes.size())));
    UErrorCode status = U_ZERO_ERROR;
    return icu::UnicodeString(bytes.data(), static_cast<int32_t>(bytes.size()), converterFor(cp), status);
}

std::string fromUnicode(const CodePage& cp, const icu::UnicodeString& text)
{
    if (cp.kind() == CodePage::Kind::Utf8) {
        std::string out;
        text.toUTF8String(out);
        return out;
    }
    UErrorCode status = U_ZERO_ERROR;
    // With no buffer, extract only measures, and reports the overflow as an error in status. Left
    // there, that error would make the second extract do nothing.
    const int32_t needed = text.extract(nullptr, 0, converterFor(cp), status);
    status = U_ZERO_ERROR;
    std::string out(static_cast<std::size_t>(needed), '\0');
    text.extract(out.data(), needed, converterFor(cp), status);
    return out;
}

std::u16string toUtf16(const CodePage& cp, std::string_view bytes)
{
    const icu::UnicodeString text = toUnicode(cp, bytes);
    // The length is passed because getBuffer does not promise a terminating zero.
    return std::u16string(text.getBuffer(), static_cast<std::size_t>(text.length()));
}

std::string fromUtf16(const CodePage& cp, std::u16string_view text)
{
    return fromUnicode(cp, icu::UnicodeString(text.data(), static_cast<int32_t>(text.size())));
}

std::string encodeText(const CodePage& cp, std::string_view utf8)
{
    return fromUnicode(cp,
                       icu::UnicodeString::fromUTF8(icu::StringPiece(utf8.data(), static_cast<int32_t>(utf8.size()))));
}

} // namespace yoriyori
