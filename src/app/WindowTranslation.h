#pragma once

#include "UserLanguage.h"

#include <QTranslator>

namespace yoriyori {

// The window's texts in a language, while this lives. The forms and the code are written
// in Japanese, which therefore needs no translation; English installs the translation
// compiled from resources/translations/yoriyori_en.ts and embedded in the program.
// Qt's own texts (a message box's OK, an edit box's menu) are Qt's English in both, as
// the window has always shown them. A widget takes the texts of the translations
// installed when it is made; the translation leaves the application with this object
// (QTranslator removes itself when destroyed).
class WindowTranslation {
public:
    explicit WindowTranslation(UserLanguage language);
    WindowTranslation(const WindowTranslation&) = delete;
    WindowTranslation& operator=(const WindowTranslation&) = delete;

    // Whether a translation is installed: for English, once it was found and loaded.
    bool installed() const { return installed_; }

private:
    QTranslator translator_;
    bool installed_ = false;
};

} // namespace yoriyori
