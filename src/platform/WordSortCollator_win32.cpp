#include "WordSortCollator.h"

#include "ForeignChar.h"
#include "LocaleName_win32.h"
#include "UserLocale.h"

#include <climits>
#include <stdexcept>
#include <windows.h>

namespace yoriyori {

namespace {

constexpr DWORD kWordSort = LCMAP_SORTKEY | NORM_IGNORECASE;

LCID lcidOf(const std::string& localeId)
{
    if (localeId.empty()) return LOCALE_INVARIANT;
    const LCID lcid = LocaleNameToLCID(windowsLocaleNameOf(localeId).c_str(), 0);
    if (lcid == 0) throw std::runtime_error("no collation for locale " + localeId);
    return lcid;
}

} // namespace

struct WordSortCollator::BackEnd {
    LCID lcid;
    CodePage cp;
};

WordSortCollator::WordSortCollator(const std::string& localeId, CodePage cp)
    : backEnd_(std::make_unique<BackEnd>(BackEnd {lcidOf(localeId), std::move(cp)}))
{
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
    // The system's key of the text's characters (as LCMapStringA takes them, and those
    // outside the code page too), its zero terminator included, then the bytes as the
    // tie break. No name is empty; an empty text sorts first.
    if (text.empty()) return;
    if (text.size() > static_cast<std::size_t>(INT_MAX)) throw std::length_error("name too long to sort");
    const std::u16string characters = nameToUtf16(backEnd_->cp, text);
    const auto* wide = reinterpret_cast<const wchar_t*>(characters.data());
    const int length = static_cast<int>(characters.size());
    const std::size_t start = key.size();
    // The key is bytes; its size is counted in bytes.
    key.resize(start + 4 * characters.size() + 64);
    int written = LCMapStringW(backEnd_->lcid, kWordSort, wide, length, reinterpret_cast<wchar_t*>(key.data() + start),
                               static_cast<int>(key.size() - start));
    if (written == 0) {
        const int needed = LCMapStringW(backEnd_->lcid, kWordSort, wide, length, nullptr, 0);
        if (needed <= 0) throw std::runtime_error("no sort key");
        key.resize(start + static_cast<std::size_t>(needed));
        written = LCMapStringW(backEnd_->lcid, kWordSort, wide, length, reinterpret_cast<wchar_t*>(key.data() + start),
                               needed);
    }
    key.resize(start + static_cast<std::size_t>(written));
    key.append(text);
}

// The system's keys are made one text at a time.
bool WordSortCollator::appendAsciiSortKeys(const std::vector<std::string>&, std::string&,
                                           std::vector<std::size_t>&) const
{
    return false;
}

} // namespace yoriyori
