#pragma once

#include "EngineEnvironment.h"
#include "EngineHost.h"
#include "PageBuffer.h"
#include "walk/FileGroup.h"

#include <string>

namespace yoriyori {

class PageTitles;
class TitleReader;

// Turns the collected groups into the lines of the link page: four header lines,
// then per group the marker "<hr>", its directory and a list of file:/// links with
// optional titles, then the marker once more and the end. It asks the host whether titles are wanted and tells it of
// every file it lists; the titles are found ahead on the environment's workers once a first one is wanted. Saving the
// page is the run's.
class LinkPageWriter {
public:
    LinkPageWriter(EngineHost& host, const EngineEnvironment& environment, TitleReader& titles);

    // The page's lines go into page. Gives the number of links written.
    std::size_t render(const std::vector<FileGroup>& groups, PageBuffer& page);

private:
    // Room in page for the lines of groups.
    void reserveFor(const std::vector<FileGroup>& groups, PageBuffer& page) const;
    // The file-th file of files, the group-th group, whose page text is text.
    void addLinkLine(PageBuffer& page, const FileGroup& files, const GroupText& text, PageTitles& ahead,
                     std::size_t group, std::size_t file);

    EngineHost& host_;
    const EngineEnvironment& environment_;
    TitleReader& titles_;
};

} // namespace yoriyori
