#include "WordSortCollator.h"

#include "IcuText_posix.h"
#include "UserLocale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unicode/coleitr.h>
#include <unicode/coll.h>
#include <unicode/tblcoll.h>
#include <unicode/ucol.h>
#include <unicode/uniset.h>
#include <unicode/usetiter.h>

namespace yoriyori {

namespace {

void appendKey(const icu::Collator& collator, const icu::UnicodeString& text, std::string& key)
{
    // Most keys fit the buffer, and then ICU computes them once, not once to measure.
    uint8_t buffer[256];
    const int32_t needed = collator.getSortKey(text, buffer, sizeof buffer);
    if (needed <= static_cast<int32_t>(sizeof buffer)) {
        key.append(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(needed));
        return;
    }
    const std::size_t start = key.size();
    key.resize(start + static_cast<std::size_t>(needed));
    collator.getSortKey(text, reinterpret_cast<uint8_t*>(key.data() + start), needed);
}

// The weights of the 128 ASCII bytes where the collation orders text of them one
// character at a time: each byte one collation element or none, and no contraction of
// them. Then the order of two such texts is that of their primary weights in turn, then
// of their secondary ones, which a key of fixed-width weights keeps without ICU.
struct AsciiWeights {
    std::array<std::uint32_t, 128> primary {};
    std::array<std::uint16_t, 128> secondary {};
};

// A weight from its bytes as ICU's key writes them, left-aligned in the Weight.
template <typename Weight>
std::optional<Weight> weightOf(const uint8_t* bytes, std::size_t length)
{
    if (length > sizeof(Weight)) return std::nullopt;
    Weight weight = 0;
    for (std::size_t i = 0; i < sizeof(Weight); ++i)
        weight = static_cast<Weight>(weight << 8 | (i < length ? bytes[i] : 0));
    return weight;
}

// Whether the collation weighs ASCII characters one at a time: none of them expands to
// more than one collation element, and no contraction or prefix is made of them alone.
// The root collation's own are ICU's fixed data and make none of ASCII (a test checks
// the ICU we link); those a locale adds are among the characters and strings it
// tailors, which ICU lists in a few milliseconds where all contractions and expansions
// take tens, at every start.
bool weighsAsciiAlone(const icu::Collator& collator)
{
    const auto* rules = dynamic_cast<const icu::RuleBasedCollator*>(&collator);
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::UnicodeSet> tailored(collator.getTailoredSet(status));
    if (!rules || U_FAILURE(status)) return false;
    const icu::UnicodeSet ascii(0, 0x7f);
    for (icu::UnicodeSetIterator it(*tailored); it.nextRange();) {
        if (it.isString()) {
            if (ascii.containsAll(it.getString())) return false;
            continue;
        }
        for (UChar32 c = it.getCodepoint(); c <= std::min<UChar32>(it.getCodepointEnd(), 0x7f); ++c) {
            const std::unique_ptr<icu::CollationElementIterator> elements(
                rules->createCollationElementIterator(icu::UnicodeString(c)));
            int count = 0;
            while (elements->next(status) != icu::CollationElementIterator::NULLORDER && U_SUCCESS(status)) ++count;
            if (count > 1 || U_FAILURE(status)) return false;
        }
    }
    return true;
}

std::optional<AsciiWeights> asciiWeightsOf(const icu::Collator& collator, const CodePage& cp)
{
    UErrorCode status = U_ZERO_ERROR;
    // Digits weighed as numbers, secondary weights compared from the end and a case
    // level all weigh more than one character at a time.
    for (const UColAttribute attribute : {UCOL_NUMERIC_COLLATION, UCOL_FRENCH_COLLATION, UCOL_CASE_LEVEL})
        if (collator.getAttribute(attribute, status) != UCOL_OFF) return std::nullopt;
    if (U_FAILURE(status)) return std::nullopt;

    // What the code page's ASCII bytes are as characters: ASCII too, not always their own
    // (CP932 swaps some control characters).
    std::array<icu::UnicodeString, 128> characterOf;
    for (std::size_t b = 0; b < characterOf.size(); ++b) {
        const char byte = static_cast<char>(b);
        characterOf[b] = toUnicode(cp, std::string_view(&byte, 1));
        if (characterOf[b].length() != 1 || characterOf[b].charAt(0) >= 0x80) return std::nullopt;
    }
    if (!weighsAsciiAlone(collator)) return std::nullopt;

    AsciiWeights weights;
    for (std::size_t b = 0; b < characterOf.size(); ++b) {
        // A character's key at this strength: its primary bytes, 01, its secondary bytes, 00.
        uint8_t key[32];
        const int32_t length = collator.getSortKey(characterOf[b], key, sizeof key);
        const uint8_t* end = key + std::min<int32_t>(length, sizeof key);
        const uint8_t* separator = std::find(static_cast<const uint8_t*>(key), end, uint8_t {1});
        if (length > static_cast<int32_t>(sizeof key) || separator == end || end[-1] != 0) return std::nullopt;
        const std::optional<std::uint32_t> primary = weightOf<std::uint32_t>(key, separator - key);
        const std::optional<std::uint16_t> secondary =
            weightOf<std::uint16_t>(separator + 1, static_cast<std::size_t>(end - 1 - (separator + 1)));
        // Weightless but for its secondary weight, a character would weigh apart on each level.
        if (!primary || !secondary || (*primary == 0 && *secondary != 0)) return std::nullopt;
        weights.primary[b] = *primary;
        weights.secondary[b] = *secondary;
    }
    return weights;
}

// A key of fixed-width weights: the primary ones, four zero bytes, the secondary ones,
// two zero bytes. No weight begins with a zero byte, so a text that begins another sorts first.
void appendAsciiKey(const AsciiWeights& weights, std::string_view text, std::string& key)
{
    for (const char c : text)
        if (const std::uint32_t p = weights.primary[static_cast<unsigned char>(c)])
            for (int shift = 24; shift >= 0; shift -= 8) key += static_cast<char>(p >> shift);
    key.append(4, '\0');
    for (const char c : text)
        if (const std::uint16_t w = weights.secondary[static_cast<unsigned char>(c)]) {
            key += static_cast<char>(w >> 8);
            key += static_cast<char>(w);
        }
    key.append(2, '\0');
}

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

} // namespace

struct WordSortCollator::BackEnd {
    std::unique_ptr<icu::Collator> collator;
    CodePage cp;
    std::optional<AsciiWeights> asciiWeights;
};

WordSortCollator::WordSortCollator(const std::string& localeId, CodePage cp)
    : backEnd_(std::make_unique<BackEnd>(BackEnd {nullptr, std::move(cp), std::nullopt}))
{
    UErrorCode status = U_ZERO_ERROR;
    auto& collator = backEnd_->collator;
    collator.reset(icu::Collator::createInstance(icu::Locale(localeId.c_str()), status));
    if (U_FAILURE(status)) throw std::runtime_error("no collation for locale " + localeId);
    collator->setStrength(icu::Collator::SECONDARY);
    collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
    backEnd_->asciiWeights = asciiWeightsOf(*collator, backEnd_->cp);
}

WordSortCollator::~WordSortCollator() = default;
WordSortCollator::WordSortCollator(WordSortCollator&&) noexcept = default;
WordSortCollator& WordSortCollator::operator=(WordSortCollator&&) noexcept = default;

WordSortCollator WordSortCollator::user()
{
    return WordSortCollator(userLocaleId(LocaleCategory::Collate), CodePage::active());
}

void WordSortCollator::appendSortKey(std::string& key, std::string_view text) const
{
    // Three keys in a row, each ending in ICU's zero terminator: the text without
    // hyphens and apostrophes, then the whole text, then its bytes as the tie break.
    const icu::Collator& collator = *backEnd_->collator;
    const icu::UnicodeString whole = toUnicode(backEnd_->cp, text);
    const std::size_t start = key.size();
    if (text.find_first_of("-'") == std::string_view::npos) {
        appendKey(collator, whole, key);
        // Nothing to take out: the second key equals the first.
        const std::size_t length = key.size() - start;
        key.resize(start + 2 * length);
        std::copy_n(key.data() + start, length, key.data() + start + length);
    } else {
        icu::UnicodeString light(whole);
        light.findAndReplace(icu::UnicodeString(u"-"), icu::UnicodeString());
        light.findAndReplace(icu::UnicodeString(u"'"), icu::UnicodeString());
        appendKey(collator, light, key);
        appendKey(collator, whole, key);
    }
    key.append(text);
}

bool WordSortCollator::appendAsciiSortKeys(const std::vector<std::string>& texts, std::string& keys,
                                           std::vector<std::size_t>& ends) const
{
    const std::optional<AsciiWeights>& weights = backEnd_->asciiWeights;
    if (!weights || !std::all_of(texts.begin(), texts.end(), isAscii)) return false;
    // The three keys of appendSortKey, each of the table.
    std::string light;
    for (const std::string& text : texts) {
        if (text.find_first_of("-'") == std::string::npos) {
            const std::size_t start = keys.size();
            appendAsciiKey(*weights, text, keys);
            keys.append(keys, start, keys.size() - start);
        } else {
            light.clear();
            std::copy_if(text.begin(), text.end(), std::back_inserter(light),
                         [](char c) { return c != '-' && c != '\''; });
            appendAsciiKey(*weights, light, keys);
            appendAsciiKey(*weights, text, keys);
        }
        keys.append(text);
        ends.push_back(keys.size());
    }
    return true;
}

} // namespace yoriyori
