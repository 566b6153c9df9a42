#pragma once

#include <QPen>
#include <QRect>
#include <QString>

class QPainter;

// One positioned item of a PDF report page: a text, a rule, the footer logo or
// a page break. The layout builds a list of them in drawing order; the writer
// asks each whether it starts a new page and otherwise lets it draw itself.
class QPdfPlaceholder
{
public:
    // The text that stands for the footer logo. It is a marker, never shown
    // and never translated.
    static const char kImageMarker[];
    // The one font family of the reports, so pages look the same on every machine.
    static const char kFontFamily[];

    QPdfPlaceholder() = default;
    QPdfPlaceholder(const QString& text, int x, int y, int width, int height, bool bold, int pointSize);
    QPdfPlaceholder(const QString& text, int x, int y, int width, int height, bool bold, int pointSize,
                    const QPen& pen);
    static QPdfPlaceholder pageBreak();

    bool ceateNewPage() const { return newPage; }
    void write(QPainter* painter) const;

    QRect rect;
    QString text;
    bool bold = false;
    int pointSize = -1;
    QPen pen;
    int flags = Qt::TextWordWrap;
    bool newPage = false;
};
