/*
 * Gives the run's events handlers that ignore their arguments and do nothing, so a call that ends
 * here has no effect.
 */
#include "RunEvents.h"

namespace yoriyori {

void RunEvents::folderWalked(const WalkCounts&) {}

void RunEvents::folderUnlisted(const std::string&, const ListingFailure&) {}

void RunEvents::pageWritingBegins() {}

void RunEvents::fileListed(std::string_view) {}

void RunEvents::titleUnreadable(const std::string&, const std::string&) {}

void RunEvents::pageSaved(const std::string&) {}

void RunEvents::pageNotSaved(const std::string&, const std::string&) {}

} // namespace yoriyori
