#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace yoriyori {

// The link page as its file's bytes, every line followed by CR LF, built in one piece
// and saved as it is. It knows where each line begins, for a front end that keeps the
// page's lines.
class PageBuffer {
public:
    // Room for a page of about this size, so that it is not copied as it grows.
    void reserve(std::size_t bytes, std::size_t lines)
    {
        text_.reserve(bytes);
        starts_.reserve(lines);
    }
    void addLine(std::string_view line)
    {
        beginLine() += line;
        endLine();
    }
    // A line built in place: the text to append it to, then endLine().
    std::string& beginLine()
    {
        starts_.push_back(text_.size());
        return text_;
    }
    void endLine() { text_ += "\r\n"; }

    const std::string& text() const { return text_; }
    std::size_t lineCount() const { return starts_.size(); }
    // Without its CR LF.
    std::string_view line(std::size_t i) const
    {
        const std::size_t end = i + 1 < starts_.size() ? starts_[i + 1] : text_.size();
        return std::string_view(text_).substr(starts_[i], end - 2 - starts_[i]);
    }

private:
    std::string text_;
    std::vector<std::size_t> starts_;
};

} // namespace yoriyori
