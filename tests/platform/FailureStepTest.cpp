/*
 * Checks the words for each FailureStep in English and Japanese, then the full messages that
 * failedStep builds from them and a path. The words must exist and differ from step to step, so
 * that a message tells which step failed. The path must come through byte for byte in the code
 * page of the message.
 */
#include "FailureStep.h"

#include "UnicodeText.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace yoriyori {
namespace {

bool isAscii(const std::string& text)
{
    for (const unsigned char c : text)
        if (c >= 0x80) return false;
    return true;
}

TEST(FailureStep, EveryStepHasItsOwnWordsInBothLanguagesAndTheEnglishIsAscii)
{
    // A set refuses a duplicate, so a failed insert below means that two steps share the same
    // words.
    std::set<std::string> english;
    std::set<std::string> japanese;
    // Count serves as the number of steps, so it has to stay the last enumerator and the values
    // before it must run from 0 without gaps.
    for (int i = 0; i < static_cast<int>(FailureStep::Count); ++i) {
        const FailureStepWords& words = wordsOf(static_cast<FailureStep>(i));
        ASSERT_NE(words.english, nullptr) << i;
        ASSERT_NE(words.japanese, nullptr) << i;
        EXPECT_FALSE(std::string(words.english).empty()) << i;
        EXPECT_TRUE(isAscii(words.english)) << words.english;
        // One byte of 0x80 or above is enough here; it catches English words put in the Japanese
        // place.
        EXPECT_FALSE(isAscii(words.japanese)) << words.english << ": " << words.japanese;
        EXPECT_TRUE(english.insert(words.english).second) << words.english;
        EXPECT_TRUE(japanese.insert(words.japanese).second) << words.japanese;
    }
}

TEST(FailureStep, ThePathStandsWholeAtOneEndOfTheStepInEachLanguage)
{
    const CodePage utf8 = CodePage::utf8();
    const CodePage sjis = CodePage::cp932();
    // A name of code page 932 whose trail byte is a backslash stays as its bytes.
    const std::string sjisPath = "C:\\" + encodeText(sjis, "ソ") + "\\list.html";
    struct Case {
        FailureStep step;
        std::string path;
        UserLanguage language;
        CodePage cp;
        std::string expected;
    };
    // English ends with the path and Japanese begins with it, followed by a space. In the last two
    // cases the path is already in code page 932, so only the words are to be encoded; converting
    // the path again would spoil its bytes.
    const Case cases[] {
        {FailureStep::CannotOpen, "/my site", UserLanguage::English, utf8, "cannot open /my site"},
        {FailureStep::CannotOpen, "/my site", UserLanguage::Japanese, utf8, "/my site を開けません"},
        {FailureStep::CannotCreateBeside, "/a b/x.html", UserLanguage::English, utf8,
         "cannot create a file beside /a b/x.html"},
        {FailureStep::CannotCreateBeside, "/a b/x.html", UserLanguage::Japanese, utf8,
         "/a b/x.html と同じフォルダーにファイルを作れません"},
        {FailureStep::NotARegularFile, "/dev/null", UserLanguage::English, utf8, "not a regular file: /dev/null"},
        {FailureStep::NotARegularFile, "/dev/null", UserLanguage::Japanese, utf8,
         "/dev/null は普通のファイルではありません"},
        {FailureStep::ReadOnly, sjisPath, UserLanguage::English, sjis, "read-only: " + sjisPath},
        {FailureStep::ReadOnly, sjisPath, UserLanguage::Japanese, sjis,
         sjisPath + " " + encodeText(sjis, "は読み取り専用です")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(failedStep(c.step, c.path, c.language, c.cp), c.expected) << wordsOf(c.step).english;
}

} // namespace
} // namespace yoriyori
