// What the collator's ASCII table takes for granted of ICU's own data, checked against
// the ICU this build links (the table's code asks a locale only for what it tailors).
#include <gtest/gtest.h>
#include <unicode/ucol.h>
#include <unicode/uniset.h>
#include <unicode/uset.h>
#include <unicode/usetiter.h>

// The root collation makes no contraction or prefix of ASCII characters alone and
// expands none of them.
TEST(IcuRootCollation, WeighsAsciiOneCharacterAtATime)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::LocalUCollatorPointer root(ucol_open("", &status));
    const icu::LocalUSetPointer contractions(uset_openEmpty());
    const icu::LocalUSetPointer expansions(uset_openEmpty());
    ucol_getContractionsAndExpansions(root.getAlias(), contractions.getAlias(), expansions.getAlias(), true, &status);
    ASSERT_TRUE(U_SUCCESS(status)) << u_errorName(status);
    const icu::UnicodeSet ascii(0, 0x7f);
    EXPECT_FALSE(icu::UnicodeSet::fromUSet(expansions.getAlias())->containsSome(ascii));
    int contractionsBeginningWithAscii = 0;
    for (icu::UnicodeSetIterator it(*icu::UnicodeSet::fromUSet(contractions.getAlias())); it.next();) {
        if (!it.isString()) continue;
        EXPECT_FALSE(ascii.containsAll(it.getString()));
        contractionsBeginningWithAscii += ascii.contains(it.getString().char32At(0));
    }
    // Root has some ("l·"), so the check above sees strings that begin in ASCII.
    EXPECT_GT(contractionsBeginningWithAscii, 0);
}
