#pragma once

#include "EngineEnvironment.h"
#include "EngineHost.h"
#include "PageBuffer.h"
#include "RunReport.h"
#include "TStringList.h"

#include <string>

namespace yoriyori {

// One run, from the chosen folder to the saved page: walks folder (given with or
// without its trailing separator), writes the page of what it collected and saves it
// as outDir followed by the host's output name, telling the host as it goes. The run
// stops and joins its read-ahead's workers before it returns, also when it is left by
// an exception.
RunReport runLinkPage(EngineHost& host, const EngineEnvironment& environment, const std::string& folder,
                      const std::string& outDir);

// The same, keeping the run's lists, as the window does: fileList is replaced by the
// collected groups and the end marker, htmlList by the page, once the page is written.
RunReport runLinkPage(EngineHost& host, const EngineEnvironment& environment, const std::string& folder,
                      const std::string& outDir, TStringList& fileList, PageBuffer& htmlList);

} // namespace yoriyori
