/*
 * Checks, converts and guesses the encoding of text with ICU. Conversion goes through UTF-16: the
 * source bytes are decoded into a UnicodeString, which is then encoded for the target code page.
 * The validity check decodes in the same way but stops at the first bad sequence, and the guess
 * uses it to confirm what ICU's detector proposes. Each call opens converters of its own, so calls
 * share no converter state.
 */
#include "CharsetConversion.h"

#include <memory>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucsdet.h>
#include <unicode/unistr.h>

namespace yoriyori {

namespace {

// Lets unique_ptr close the converter through ICU on every way out, early returns included.
struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

struct DetectorCloser {
    void operator()(UCharsetDetector* d) const { ucsdet_close(d); }
};

// The ICU converter that reads a charset as browsers do.
const char* icuNameOf(Charset charset)
{
    switch (charset) {
    case Charset::Utf8: return "UTF-8";
    case Charset::Utf16Le: return "UTF-16LE";
    case Charset::Utf16Be: return "UTF-16BE";
    // ICU's "Shift_JIS" is IBM's variant; browsers read Shift_JIS as Microsoft's.
    case Charset::ShiftJis: return "windows-31j";
    case Charset::EucJp: return "EUC-JP";
    case Charset::Iso2022Jp: return "ISO-2022-JP";
    // Browsers read EUC-KR and Big5 as their supersets.
    case Charset::EucKr: return "windows-949";
    case Charset::Gbk: return "GBK";
    case Charset::Gb18030: return "GB18030";
    case Charset::Big5: return "Big5-HKSCS";
    case Charset::Ibm866: return "IBM866";
    case Charset::Iso8859_2: return "ISO-8859-2";
    case Charset::Iso8859_3: return "ISO-8859-3";
    case Charset::Iso8859_4: return "ISO-8859-4";
    case Charset::Iso8859_5: return "ISO-8859-5";
    case Charset::Iso8859_6: return "ISO-8859-6";
    case Charset::Iso8859_7: return "ISO-8859-7";
    case Charset::Iso8859_8: return "ISO-8859-8";
    case Charset::Iso8859_8I: return "ISO-8859-8-I";
    case Charset::Iso8859_10: return "ISO-8859-10";
    case Charset::Iso8859_13: return "ISO-8859-13";
    case Charset::Iso8859_14: return "ISO-8859-14";
    case Charset::Iso8859_15: return "ISO-8859-15";
    case Charset::Iso8859_16: return "ISO-8859-16";
    case Charset::Koi8R: return "KOI8-R";
    case Charset::Koi8U: return "KOI8-U";
    case Charset::Macintosh: return "macintosh";
    case Charset::MacCyrillic: return "x-mac-cyrillic";
    case Charset::Windows874: return "windows-874";
    case Charset::Windows1250: return "windows-1250";
    case Charset::Windows1251: return "windows-1251";
    case Charset::Windows1252: return "windows-1252";
    case Charset::Windows1253: return "windows-1253";
    case Charset::Windows1254: return "windows-1254";
    case Charset::Windows1255: return "windows-1255";
    case Charset::Windows1256: return "windows-1256";
    case Charset::Windows1257: return "windows-1257";
    case Charset::Windows1258: return "windows-1258";
    }
    return "";
}

Converter openConverter(const char* name)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name, &status));
    // ucnv_open may also report a warning, which U_FAILURE does not count, so a usable converter
    // is kept. After a real failure the callers find a null pointer.
    if (U_FAILURE(status)) converter.reset();
    return converter;
}

// ICU takes lengths as int32_t, so a text has to be shorter than 2 GiB.
int32_t lengthOf(std::string_view text) { return static_cast<int32_t>(text.size()); }

// A byte sequence that is no character becomes U+FFFD, as a browser reads it; ICU's
// own substitute in the Japanese code pages is U+001A, a control character.
void replacementCharacter(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                          UConverterCallbackReason reason, UErrorCode* status)
{
    // The other reasons are notices such as a reset or a close, with no bytes to replace. For
    // these three, status arrives holding an error, which must be cleared or the conversion would
    // end here.
    if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR) return;
    static constexpr UChar kReplacement = 0xFFFD;
    *status = U_ZERO_ERROR;
    ucnv_cbToUWriteUChars(args, &kReplacement, 1, 0, status);
}

bool isValidIn(const char* icuName, std::string_view text)
{
    const Converter converter = openConverter(icuName);
    if (!converter) return false;
    UErrorCode status = U_ZERO_ERROR;
    // The stop callback leaves the error in status at the first bad sequence, where ICU's default
    // would substitute a character and report success. A character cut off at the end of text
    // fails too.
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    const icu::UnicodeString decoded(text.data(), lengthOf(text), converter.get(), status);
    // ICU calls do nothing once status holds a failure, so this one test also covers setting the
    // callback.
    return U_SUCCESS(status);
}

} // namespace

bool isValidText(const CodePage& cp, std::string_view text) { return isValidIn(cp.icuName().c_str(), text); }

bool isValidText(Charset charset, std::string_view text) { return isValidIn(icuNameOf(charset), text); }

// Gives nullopt when a converter cannot be opened or ICU reports a failure. Bytes that are invalid
// in the source do not fail: they become U+FFFD.
std::optional<std::string> convertText(Charset from, std::string_view text, const CodePage& to)
{
    const Converter source = openConverter(icuNameOf(from));
    if (!source) return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setToUCallBack(source.get(), replacementCharacter, nullptr, nullptr, nullptr, &status);
    const icu::UnicodeString unicode(text.data(), lengthOf(text), source.get(), status);
    if (U_FAILURE(status)) return std::nullopt;

    std::string out;
    // UTF-8 has room for every character, so this way needs neither a second converter nor
    // escapes.
    if (to.kind() == CodePage::Kind::Utf8) {
        unicode.toUTF8String(out);
        return out;
    }
    const Converter target = openConverter(to.icuName().c_str());
    if (!target) return std::nullopt;
    // A character the target lacks is written as a decimal character reference, so that a page
    // still shows it: U+1F600 becomes the reference with the number 128512, nine bytes in an
    // ASCII-based code page.
    ucnv_setFromUCallBack(target.get(), UCNV_FROM_U_CALLBACK_ESCAPE, UCNV_ESCAPE_XML_DEC, nullptr, nullptr, &status);
    // This first pass has no buffer and only counts the bytes, escapes included. The overflow
    // error is therefore the expected outcome; an empty text needs 0 bytes and does not overflow.
    const int32_t needed = ucnv_fromUChars(target.get(), nullptr, 0, unicode.getBuffer(), unicode.length(), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return std::nullopt;
    // The overflow must be cleared, or the second pass would return without writing.
    status = U_ZERO_ERROR;
    out.resize(static_cast<std::size_t>(needed));
    // The buffer holds exactly the counted bytes with no room for a terminator, which ICU reports
    // as a warning and not as a failure.
    ucnv_fromUChars(target.get(), out.data(), needed, unicode.getBuffer(), unicode.length(), &status);
    if (U_FAILURE(status)) return std::nullopt;
    return out;
}

// Takes the detector's best Japanese match in which text is also valid, and Windows1252 when there
// is none or ICU fails.
Charset likelyCharset(std::string_view text, std::string_view context)
{
    // Text that is 7-bit ISO-2022-JP is valid in every page code page, so it never
    // comes here; the other two Japanese encodings are told apart by ICU.
    static constexpr std::pair<const char*, Charset> kJapanese[] {
        {"Shift_JIS", Charset::ShiftJis},
        {"EUC-JP", Charset::EucJp},
    };
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<UCharsetDetector, DetectorCloser> detector(ucsdet_open(&status));
    if (U_FAILURE(status)) return Charset::Windows1252;
    // Markup says nothing about the charset of the words between it.
    ucsdet_enableInputFilter(detector.get(), true);
    // The guess is made from context when there is one, but the check in the loop is still of
    // text, the bytes whose charset is wanted.
    const std::string_view sample = context.empty() ? text : context;
    // The detector keeps a pointer to the sample and no copy, so those bytes must stay in place
    // until the matches have been read.
    ucsdet_setText(detector.get(), sample.data(), lengthOf(sample), &status);
    int32_t count = 0;
    // The matches belong to the detector: they are not freed here and last no longer than it does.
    const UCharsetMatch** matches = ucsdet_detectAll(detector.get(), &count, &status);
    // The matches come best first.
    for (int32_t i = 0; U_SUCCESS(status) && i < count; ++i) {
        if (ucsdet_getConfidence(matches[i], &status) <= 0) continue;
        const std::string_view name = ucsdet_getName(matches[i], &status);
        // A match that fails the check does not end the search: if Shift_JIS comes first but text
        // is invalid in it, EUC-JP further down can still be chosen. Matches with other names are
        // passed over.
        for (const auto& [detected, charset] : kJapanese)
            if (U_SUCCESS(status) && name == detected && isValidIn(icuNameOf(charset), text)) return charset;
    }
    return Charset::Windows1252; // Latin-1: any bytes are some text in it
}

} // namespace yoriyori
