#pragma once

#include <QProxyStyle>

class QWidget;

namespace yoriyori {

// The forms are designed for Windows with "ＭＳ Ｐゴシック" at 12 pixels. Windows
// without Japanese display names knows that face as "MS PGothic"; where it is missing
// altogether (Linux), IPAPGothic stands in for it. Call once the application exists.
void substituteDesignedFont();

// A stand-in's letters run wider than the designed face's (IPAPGothic's by about a tenth),
// so a form shown in one gets slightly narrower letter spacing and the designed captions
// fit their boxes.
void fitDesignedFont(QWidget& form);

// The desktop's own style with the small gap between a check box and its caption
// that the designed sizes count on.
class DesignedMetricsStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace yoriyori
