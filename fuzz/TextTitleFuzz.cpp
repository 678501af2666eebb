// Loading text into lines and finding the title, in CP932 and UTF-8: the title of what
// was read when the reader stopped early is the title of the whole text.
#include "FuzzInput.h"
#include "TStringList.h"
#include "TitleReader.h"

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
    const std::optional<std::string> expected = TitleReader::titleOfLines(whole, cp);

    TitleDecision decision(cp);
    for (std::size_t read = std::min(chunk, text.size()); read > 0; read = std::min(read + chunk, text.size())) {
        const std::string_view prefix(text.data(), read);
        if (decision.decidedBy(prefix)) {
            TStringList part;
            part.SetText(prefix.substr(0, decision.decidingLength()));
            if (TitleReader::titleOfLines(part, cp) != expected) std::abort();
            break;
        }
        if (read == text.size()) break;
    }
    return 0;
}
