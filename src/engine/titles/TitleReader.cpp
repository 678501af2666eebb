/*
 * Finds a title in two steps: titleOfFile, which uses no member, puts a read failure into the
 * FileTitle it returns, and take later records that failure and tells the events.
 */
#include "titles/TitleReader.h"

#include "FileAccess.h"
#include "page/PageText.h"
#include "titles/PageHead.h"
#include "titles/TitleInCodePage.h"

#include <exception>
#include <new>

namespace yoriyori {

std::string TitleReader::take(const std::string& path, FileTitle title)
{
    if (title.unreadable) {
        unreadable_.push_back({path, *title.unreadable, title.resourcesExhausted});
        events_.titleUnreadable(path, *title.unreadable);
    }
    return std::move(title.text);
}

FileTitle TitleReader::titleOfFile(const ReadFile& readFile, const std::string& path, const CodePage& cp)
{
    PageHead head(cp);
    try {
        head.finish(readFile(path, [&](std::string_view soFar) { return head.enoughOf(soFar); }));
    } catch (const std::bad_alloc&) {
        // Memory the run needs, not a fault of the file: it ends the run.
        throw;
    } catch (const ResourcesExhausted& e) {
        // The flag sets this failure apart from the one below: PageTitles reads such a file once
        // more.
        return {page_text::ownWords(cp, "なし"), e.what(), true};
    } catch (const std::exception& e) {
        return {page_text::ownWords(cp, "なし"), e.what()};
    }
    const std::optional<std::string>& title = head.title();
    // The text is the same as for an unreadable file, but without a reason, so take reports
    // nothing.
    if (!title) return {page_text::ownWords(cp, "なし"), std::nullopt};
    return {titleInCodePage(*title, head, cp), std::nullopt};
}

} // namespace yoriyori
