#pragma once

#include "CodePage.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace yoriyori::fuzz {

// Reads a fuzzer's bytes as a few choices and strings.
class Input {
public:
    Input(const uint8_t* data, std::size_t size) : data_(reinterpret_cast<const char*>(data)), size_(size) {}

    uint8_t byte() { return at_ < size_ ? static_cast<uint8_t>(data_[at_++]) : 0; }
    CodePage codePage() { return byte() % 2 ? CodePage::cp932() : CodePage::utf8(); }
    // A string up to the next 0xFF byte, or to the end.
    std::string piece()
    {
        std::string out;
        while (at_ < size_ && static_cast<uint8_t>(data_[at_]) != 0xFF) out += data_[at_++];
        if (at_ < size_) ++at_;
        return out;
    }
    std::string rest()
    {
        std::string out(data_ + at_, size_ - at_);
        at_ = size_;
        return out;
    }

private:
    const char* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

} // namespace yoriyori::fuzz
