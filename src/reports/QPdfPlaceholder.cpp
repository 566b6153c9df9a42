#include "reports/QPdfPlaceholder.h"

#include <QFont>
#include <QImage>
#include <QPainter>

const char QPdfPlaceholder::kImageMarker[] = "Draw Bottam Image";
const char QPdfPlaceholder::kFontFamily[] = "DejaVu Sans";

QPdfPlaceholder::QPdfPlaceholder(const QString& text, int x, int y, int width, int height, bool bold,
                                 int pointSize)
    : QPdfPlaceholder(text, x, y, width, height, bold, pointSize, QPen(Qt::black))
{
}

QPdfPlaceholder::QPdfPlaceholder(const QString& text, int x, int y, int width, int height, bool bold,
                                 int pointSize, const QPen& pen)
    : rect(x, y, width, height), text(text), bold(bold), pointSize(pointSize), pen(pen)
{
}

QPdfPlaceholder QPdfPlaceholder::pageBreak()
{
    QPdfPlaceholder item;
    item.newPage = true;
    return item;
}

void QPdfPlaceholder::write(QPainter* painter) const
{
    painter->setPen(pen);
    if (pointSize != -1) {
        QFont font(QString::fromLatin1(kFontFamily));
        font.setWeight(bold ? QFont::Bold : QFont::Normal);
        font.setPointSize(pointSize > 0 ? pointSize : 1);
        // Without ligatures the text copied or searched in the file is the
        // text of the record ("fi", not one joined sign).
        font.setStyleStrategy(QFont::PreferNoShaping);
        painter->setFont(font);
    }
    if (text.isEmpty()) {
        // Only the rules under the page head and over the footer are lines.
        if (rect.top() == 60 || rect.top() == 860)
            painter->drawLine(rect.left(), rect.top(), rect.width(), rect.height());
        return;
    }
    if (text == QLatin1String(kImageMarker)) {
        // The footer logo, whole and in proportion, wherever the record lies.
        const QImage logo(QStringLiteral(":/images/images/Report/right-logo.png"));
        painter->drawImage(QRectF(QPointF(0, 865), QSizeF(logo.size()).scaled(121, 38, Qt::KeepAspectRatio)),
                           logo);
        return;
    }
    painter->drawText(rect, flags, text);
}
