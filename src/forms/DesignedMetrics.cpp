#include "DesignedMetrics.h"

#include <QFontInfo>
#include <QWidget>

namespace yoriyori {

namespace {

constexpr qreal kStandInSpacingPercent = 90;
constexpr int kCheckBoxLabelSpacing = 3;

} // namespace

void fitDesignedFont(QWidget& form)
{
    QFont font = form.font();
    if (QFontInfo(font).family() == font.family()) return;
    font.setLetterSpacing(QFont::PercentageSpacing, kStandInSpacingPercent);
    form.setFont(font);
}

int DesignedMetricsStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_CheckBoxLabelSpacing) return kCheckBoxLabelSpacing;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

} // namespace yoriyori
