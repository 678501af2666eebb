#pragma once

#include "EngineEnvironment.h"
#include "EngineHost.h"
#include "TStringList.h"

#include <string>

namespace yoriyori {

class TitleReader;

// Turns a collected file list into the link page: four header lines, then per group
// its directory, a list of file:/// links with optional titles, then the end. Lists
// each written name in the window, saves the page and sets the Show-list pair by the
// outcome of the save.
class LinkPageWriter {
public:
    LinkPageWriter(EngineHost& host, const EngineEnvironment& environment, TitleReader& titles);

    // MakeHtml: fileList gets the end marker appended; htmlList holds the page, saved
    // as outDir followed by the output name.
    void write(TStringList& fileList, TStringList& htmlList, const std::string& outDir);

private:
    std::string directoryLine(const std::string& path) const;
    std::string linkLine(const std::string& path);
    void save(const TStringList& htmlList, const std::string& outDir);

    EngineHost& host_;
    const EngineEnvironment& environment_;
    TitleReader& titles_;
};

} // namespace yoriyori
