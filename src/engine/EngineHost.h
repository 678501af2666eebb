#pragma once

#include "KindFilter.h"

#include <string>

namespace yoriyori {

// What the engine reads from the main window and does to it. The window implements
// it on its widgets; tests implement it to watch and steer a run.
class EngineHost {
public:
    virtual ~EngineHost() = default;

    // The ticked kind boxes, read afresh for every directory the walk enters.
    virtual KindSelection selectedKinds() = 0;
    // Lets the window handle its pending messages; the walk calls it often.
    virtual void processMessages() = 0;

    // Whether the title box is ticked, read for each file eligible for a title.
    virtual bool titlesWanted() = 0;
    // The output name as typed, in code-page bytes, read once when the page is saved.
    virtual std::string outputName() = 0;
    // Appends a written file's name (code-page bytes) to the file list box.
    virtual void addFileName(const std::string& name) = 0;
    // The Show-list pair, enabled after a saved page, disabled after a failed save.
    virtual void setShowListEnabled(bool enabled) = 0;
    // A message in the plain modal message box; the text is UTF-8.
    virtual void showMessage(const std::string& text) = 0;
};

} // namespace yoriyori
