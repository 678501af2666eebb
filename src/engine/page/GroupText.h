#pragma once

#include "EngineEnvironment.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace yoriyori {

// The page text of one group of files, made where the group's names are sorted (on a
// worker when the walk is prepared ahead), so that the writer only copies it: the
// group's directory line and, for each file, its link line before and after the place
// of the title, and the name the front end lists. The title is read only as the writer
// reaches the file, so it goes between the two parts then. The text of all the links is
// one block.
class GroupText {
public:
    GroupText() = default;
    // names are the group's, sorted; directory ends in the path style's separator.
    GroupText(const EngineEnvironment& environment, const std::string& directory,
              const std::vector<std::string>& names);

    bool empty() const { return links_.empty(); }
    // The bytes of the group's link lines without titles, line ends included.
    std::size_t linkLineBytes() const { return text_.size() - shownBytes_ + 2 * links_.size(); }
    const std::string& directoryLine() const { return directoryLine_; }
    // `<li><a href="...">`.
    std::string_view linkHead(std::size_t file) const;
    // The escaped name and "</a>".
    std::string_view linkTail(std::size_t file) const;
    // The name as the page shows it, before escaping.
    std::string_view shownName(std::size_t file) const;
    // Whether the file gets a title when titles are wanted.
    bool mayHaveTitle(std::size_t file) const { return links_[file].mayHaveTitle; }

private:
    struct Link {
        std::size_t headEnd;  // in text_, where the head ends and the tail begins
        std::size_t tailEnd;  // where the tail ends and the shown name begins
        std::size_t shownEnd; // where the shown name ends
        bool mayHaveTitle;
    };
    std::size_t startOf(std::size_t file) const { return file == 0 ? 0 : links_[file - 1].shownEnd; }

    std::string directoryLine_;
    std::string text_;
    std::size_t shownBytes_ = 0; // of the shown names in text_
    std::vector<Link> links_;
};

} // namespace yoriyori
