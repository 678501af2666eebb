#include "CharsetConversion.h"
#include "UndeclaredSamples.h"

#include <gtest/gtest.h>

using namespace yoriyori;

TEST(CharsetConversion, LikelyCharsetOfUndeclaredBytes)
{
    using namespace test;
    EXPECT_EQ(likelyCharset(kSjisWord, kSjisHead), Charset::ShiftJis);
    EXPECT_EQ(likelyCharset(kEucWord, kEucHead), Charset::EucJp);
    EXPECT_EQ(likelyCharset(kFrench, kFrench), Charset::Windows1252);
    EXPECT_EQ(likelyCharset(kFrench, ""), Charset::Windows1252);
    // A page of Shift_JIS or EUC-JP around bytes that are neither: Latin-1, in which
    // they are text, rather than the page's charset, which would make them U+FFFD.
    EXPECT_EQ(likelyCharset("Caf\xE9", kSjisHead), Charset::Windows1252);
    EXPECT_EQ(likelyCharset("Caf\xE9", kEucHead), Charset::Windows1252);
}
