#pragma once

#include "CharsetConversion.h"
#include "CodePage.h"
#include "titles/TitleDecision.h"

#include <optional>
#include <string>
#include <string_view>

namespace yoriyori {

// The head of a page as the title reader reads it. It watches the read until the
// title is decided and, for a title that is not plain ASCII, the reach of a charset
// declaration has been read, and then gives the title with the charset its page
// declares. A UTF-16 page (with its byte-order mark) is read in its UTF-8 form, so
// that the title is found in it like in any other page.
class PageHead {
public:
    explicit PageHead(const CodePage& cp) : cp_(cp) {}
    PageHead(const PageHead&) = delete;
    PageHead& operator=(const PageHead&) = delete;

    // As the read's EnoughRead: true once the rest of the page cannot matter.
    bool enoughOf(std::string_view readSoFar);
    // Takes what was read, once the read has ended.
    void finish(std::string read);

    // The title found in titleText, in its bytes; nothing without a start tag.
    const std::optional<std::string>& title() const { return title_; }
    // The text the title is found in; its searches follow titleCodePage's characters.
    std::string_view titleText() const;
    const CodePage& titleCodePage() const { return isUtf16() ? utf8_ : cp_; }
    // The charset of titleText when the page tells it: its byte-order mark, else the
    // declaration within the first 1024 bytes or, when the title is not plain ASCII
    // (which any charset reads alike), the lines that decide it.
    std::optional<Charset> titleCharset() const;
    // Everything that was read of the page, as it was read.
    const std::string& bytes() const { return bytes_; }

private:
    void start(std::string_view firstBytes);
    bool isUtf16() const { return mark_ == Charset::Utf16Le || mark_ == Charset::Utf16Be; }
    // The text the title is found in: the bytes read, or a UTF-16 page's UTF-8 form.
    std::string_view text() const { return isUtf16() ? std::string_view(utf16AsUtf8_) : std::string_view(bytes_); }
    // Appends the UTF-8 form of the UTF-16 bytes not yet converted; a character split
    // by the end of what was read waits for the rest, unless the read has ended.
    void convertUtf16(std::string_view readSoFar, bool atEnd);
    // Finds the title in text once the decision has fallen.
    void takeTitle(std::string_view text);
    // How far into the text a charset declaration counts beyond the first 1024 bytes.
    std::size_t declarationReach() const;

    const CodePage& cp_;
    const CodePage utf8_ = CodePage::utf8();
    std::optional<TitleDecision> decision_; // made once the byte-order mark is known
    std::optional<Charset> mark_;
    std::string utf16AsUtf8_;
    std::size_t utf16Converted_ = 0;
    std::string bytes_;
    bool titleTaken_ = false;
    std::optional<std::string> title_;
};

} // namespace yoriyori
