/*
 * Keeps the forms near their designed proportions when another font is shown, by a substitute
 * family, tighter letter spacing, scaled lengths and a fixed check box gap.
 */
#include "DesignedMetrics.h"

#include <QFont>
#include <QFontInfo>
#include <QWidget>

namespace yoriyori {

namespace {

constexpr qreal kStandInSpacingPercent = 90;
const QString kDesignedFamily = QStringLiteral("ＭＳ Ｐゴシック");
const QString kDesignedEnglishFamily = QStringLiteral("MS PGothic");
constexpr int kCheckBoxLabelSpacing = 3;
constexpr int kDesignedTextHeight = 12;

} // namespace

void substituteDesignedFont()
{
    QFont::insertSubstitutions(kDesignedFamily, {kDesignedEnglishFamily, QStringLiteral("IPAPGothic")});
}

void fitDesignedFont(QWidget& form)
{
    QFont font = form.font();
    // QFontInfo gives the family really shown, after substitution; the font itself gives only the
    // one asked for.
    const QString shown = QFontInfo(font).family();
    if (shown == kDesignedFamily || shown == kDesignedEnglishFamily) return;
    font.setLetterSpacing(QFont::PercentageSpacing, kStandInSpacingPercent);
    form.setFont(font);
}

int designedPixels(const QWidget& widget, int pixels)
{
    // Adding half the divisor rounds to the nearest pixel: 10 at a 15 pixel font is (150 + 6) / 12
    // = 13.
    return (pixels * QFontInfo(widget.font()).pixelSize() + kDesignedTextHeight / 2) / kDesignedTextHeight;
}

int DesignedMetricsStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_CheckBoxLabelSpacing) return kCheckBoxLabelSpacing;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace yoriyori
