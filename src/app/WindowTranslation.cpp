/*
 * Loads the embedded English texts and installs them, unless the language is Japanese.
 */
#include "WindowTranslation.h"

#include <QCoreApplication>

namespace yoriyori {

WindowTranslation::WindowTranslation(UserLanguage language)
{
    if (language == UserLanguage::Japanese) return;
    // A failed load skips installTranslator and leaves installed_ false.
    installed_ = translator_.load(QStringLiteral(":/translations/yoriyori_en.qm")) &&
                 QCoreApplication::installTranslator(&translator_);
}

} // namespace yoriyori
