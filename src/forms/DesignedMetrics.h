#pragma once

#include <QProxyStyle>

class QWidget;

namespace yoriyori {

// The forms are designed for Windows with "ＭＳ Ｐゴシック" at 12 pixels. Where that
// face is missing, IPAPGothic stands in for it; its letters run about a tenth wider,
// so the form's font gets slightly narrower letter spacing and the designed captions
// fit their designed boxes.
void fitDesignedFont(QWidget& form);

// The desktop's own style with the small gap between a check box and its caption
// that the designed sizes count on.
class DesignedMetricsStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace yoriyori
