// Loading text into lines and finding the title, in CP932 and UTF-8: the head of a page
// read until it says enough gives the title and charset of the whole page, and the
// title comes into the page as valid text of its code page.
#include "FuzzInput.h"
#include "TStringList.h"
#include "titles/DeclaredCharset.h"
#include "titles/PageHead.h"
#include "titles/TitleElement.h"
#include "titles/TitleInCodePage.h"

#include <cstdlib>

using namespace yoriyori;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::Input input(data, size);
    const CodePage cp = input.codePage();
    const std::size_t chunk = 1 + input.byte() % 64;
    const std::string text = input.rest();

    TStringList whole;
    whole.SetText(text);
    for (const std::string& line : whole)
        if (line.find_first_of(std::string("\r\n\0", 3)) != std::string::npos) std::abort();

    PageHead wholePage(cp);
    wholePage.finish(text);
    const std::optional<std::string>& expected = wholePage.title();
    // The decision that stops early gives what the rules give over every line.
    const std::optional<Charset> mark = charsetOfByteOrderMark(text);
    if (mark != Charset::Utf16Le && mark != Charset::Utf16Be && expected != titleOfLines(whole, cp)) std::abort();

    PageHead early(cp);
    std::size_t read = std::min(chunk, text.size());
    while (read < text.size() && !early.enoughOf(std::string_view(text.data(), read)))
        read = std::min(read + chunk, text.size());
    early.finish(text.substr(0, read));
    if (early.title() != expected || early.titleCharset() != wholePage.titleCharset()) std::abort();

    if (expected) {
        const std::string title = titleInCodePage(*expected, early, cp);
        // Only a page declaring the page's own charset has its bytes copied unchecked.
        if (early.titleCharset() != charsetOfCodePage(cp) && !isValidText(cp, title)) std::abort();
    }
    return 0;
}
