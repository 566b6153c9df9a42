#pragma once

#include <QFont>
#include <QLabel>
#include <QSizeF>
#include <QString>
#include <QTextLayout>

#include <memory>

// A label of plain text, wrapped or on one line, that lays its text out once
// for each width it is given and draws that layout. A QLabel lays a text out
// anew, shaping it again, for every size it is asked for (a wrapping one
// five times before it is first drawn) and once more at every paint: on the
// home screen's tiles that was most of the text's cost at the start. The
// lines, their places and their colour are those QLabel gives the same text.
class TileText : public QLabel
{
public:
    using QLabel::QLabel;
    ~TileText() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Laid
    {
        QTextLayout layout;
        qreal width = -1;     // the width it was laid out for; negative: unbounded
        QSizeF size;          // the lines' bounds
        qreal leastWidth = 0; // the widest word
    };

    // The text in lines of at most `width` (unbounded when negative); a text
    // that fits is the one laid out on a single line.
    const Laid& laidOut(qreal width) const;
    // Room around the text inside the label's rectangle.
    QSize extra() const;

    mutable QString m_text;
    mutable QFont m_font;
    mutable std::unique_ptr<Laid> m_natural;
    mutable std::unique_ptr<Laid> m_wrapped;
};
