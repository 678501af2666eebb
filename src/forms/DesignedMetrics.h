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

// A length of the forms' design, given in pixels at the designed font (12 pixels high),
// for the font that widget shows: the designed lengths grow and shrink with the text, as
// the forms do on a screen of more or fewer pixels per inch.
int designedPixels(const QWidget& widget, int pixels);

// The desktop's own style with the small gap between a check box and its caption
// that the designed sizes count on.
class DesignedMetricsStyle : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};

} // namespace yoriyori
