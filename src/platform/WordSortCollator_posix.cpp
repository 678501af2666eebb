#include "WordSortCollator.h"

#include "IcuText_posix.h"
#include "UserLocale.h"

#include <algorithm>
#include <stdexcept>
#include <unicode/coll.h>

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

} // namespace

struct WordSortCollator::BackEnd {
    std::unique_ptr<icu::Collator> collator;
    CodePage cp;
};

WordSortCollator::WordSortCollator(const std::string& localeId, CodePage cp)
    : backEnd_(std::make_unique<BackEnd>(BackEnd {nullptr, std::move(cp)}))
{
    UErrorCode status = U_ZERO_ERROR;
    auto& collator = backEnd_->collator;
    collator.reset(icu::Collator::createInstance(icu::Locale(localeId.c_str()), status));
    if (U_FAILURE(status)) throw std::runtime_error("no collation for locale " + localeId);
    collator->setStrength(icu::Collator::SECONDARY);
    collator->setAttribute(UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, status);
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

} // namespace yoriyori
