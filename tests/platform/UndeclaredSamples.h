#pragma once

#include <string>

namespace yoriyori::test {

// "単語" and a sentence about it, in Shift_JIS, in EUC-JP; and French in Latin-1.
inline const std::string kSjisWord = "\x92P\x8C\xEA";
// clang-format off
inline const std::string kSjisHead = "<p>\x8E\xAB\x8F\x91\x82\xC9\x92P\x8C\xEA\x82\xF0\x92\xC7\x89\xC1\x82\xB7\x82\xE9\x95\xFB"
                                     "\x96@\x82\xF0\x90\xE0\x96\xBE\x82\xB5\x82\xDC\x82\xB7\x81" "B</p>";
inline const std::string kEucWord = "\xC3\xB1\xB8\xEC";
inline const std::string kEucHead = "<p>\xBC\xAD\xBD\xF1\xA4\xCB\xC3\xB1\xB8\xEC\xA4\xF2\xC4\xC9\xB2\xC3\xA4\xB9\xA4\xEB\xCA"
                                    "\xFD\xCB\xA1\xA4\xF2\xC0\xE2\xCC\xC0\xA4\xB7\xA4\xDE\xA4\xB9\xA1\xA3</p>";
inline const std::string kFrench = "D\xE9j\xE0 vu \xE0 la fran\xE7" "aise, tr\xE8s \xE9l\xE9gant.";
// clang-format on

} // namespace yoriyori::test
