/*
 * Compares systemErrorText with the message a test helper fetches for the same code, and checks
 * the numbered text used when the system has none.
 */
#include "SystemErrorText_win32.h"
#include "SystemMessage_win32.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(SystemErrorText, TheSystemsOwnMessageWithoutItsLineBreak)
{
    for (const DWORD error :
         {ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED, ERROR_SHARING_VIOLATION, ERROR_DISK_FULL}) {
        const std::string text = systemErrorText(error);
        EXPECT_EQ(text, test::systemMessageBytesFor(error)) << error;
        // Fatal on failure, because back() on an empty string is undefined.
        ASSERT_FALSE(text.empty()) << error;
        EXPECT_NE(text.back(), '\n') << error;
        EXPECT_NE(text.back(), '\r') << error;
        EXPECT_EQ(text.find("error "), std::string::npos) << text;
    }
}

TEST(SystemErrorText, ACodeTheSystemHasNoMessageForIsGivenByNumber)
{
    // An application-defined code (bit 29) that no system message table holds.
    constexpr DWORD kUnknown = 0x20001234;
    // The test means something only while the system has no text for this code. The fallback
    // prints it in decimal: 0x20001234 is 536875572.
    ASSERT_TRUE(test::systemMessageFor(kUnknown).empty());
    EXPECT_EQ(systemErrorText(kUnknown), "error 536875572");
}
