#include "DesignedMetrics.h"

#include <QFont>
#include <QFontInfo>
#include <QWidget>

namespace yoriyori {

namespace {

constexpr qreal kStandInSpacingPercent = 90;
const QString kStandInFamily = QStringLiteral("IPAPGothic");
constexpr int kCheckBoxLabelSpacing = 3;

} // namespace

void substituteDesignedFont()
{
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"), {QStringLiteral("MS PGothic"), kStandInFamily});
}

void fitDesignedFont(QWidget& form)
{
    QFont font = form.font();
    if (QFontInfo(font).family() != kStandInFamily) return;
    font.setLetterSpacing(QFont::PercentageSpacing, kStandInSpacingPercent);
    form.setFont(font);
}

int DesignedMetricsStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_CheckBoxLabelSpacing) return kCheckBoxLabelSpacing;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace yoriyori
