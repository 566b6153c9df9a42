#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

// Contrast of two opaque colours as the accessibility guidelines (WCAG 2)
// define it: 1 for equal colours up to 21 for black on white.
namespace Contrast {

inline double luminance(const QColor& c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double ratio(const QColor& a, const QColor& b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace Contrast
