#include "widgets/TileText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLine>
#include <QTextOption>

#include <QtMath>

namespace {

// The width a line without wrapping is laid out in, as QPainter's text
// drawing takes it.
constexpr qreal kUnbounded = 0x01000000;

} // namespace

TileText::~TileText() = default;

QSize TileText::extra() const
{
    const QMargins margins = contentsMargins();
    return QSize(margins.left() + margins.right() + 2 * margin(),
                 margins.top() + margins.bottom() + 2 * margin());
}

const TileText::Laid& TileText::laidOut(qreal width) const
{
    if (m_text != text() || m_font != font()) {
        m_text = text();
        m_font = font();
        m_natural.reset();
        m_wrapped.reset();
    }
    // Lines as QPainter lays a text out for a label: the lines' own places
    // start on whole pixels, one font leading apart; the alignment is applied
    // when they are drawn.
    auto layOut = [this](qreal lineWidth) {
        auto laid = std::make_unique<Laid>();
        laid->width = lineWidth;
        QString shown = m_text;
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        laid->layout.setText(shown);
        laid->layout.setFont(m_font);
        laid->layout.setCacheEnabled(true);
        QTextOption option;
        option.setTextDirection(layoutDirection());
        option.setAlignment(Qt::AlignLeft);
        laid->layout.setTextOption(option);
        const qreal leading = QFontMetricsF(m_font).leading();
        qreal height = -leading;
        qreal widest = 0;
        laid->layout.beginLayout();
        for (;;) {
            QTextLine line = laid->layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(lineWidth < 0 ? kUnbounded : lineWidth);
            height = qCeil(height + leading);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            widest = qMax(widest, line.naturalTextWidth());
        }
        laid->layout.endLayout();
        laid->size = QSizeF(widest, qMax<qreal>(0, height));
        laid->leastWidth = laid->layout.minimumWidth();
        return laid;
    };
    if (!m_natural)
        m_natural = layOut(-1);
    if (width < 0 || !wordWrap() || m_natural->size.width() <= width)
        return *m_natural;
    if (!m_wrapped || m_wrapped->width != width)
        m_wrapped = layOut(width);
    return *m_wrapped;
}

QSize TileText::sizeHint() const
{
    const Laid& natural = laidOut(-1);
    QSize size(qCeil(natural.size.width()), qCeil(natural.size.height()));
    if (wordWrap()) {
        // Like a QLabel's, a wrapping text asks for a column of some forty
        // characters at most: the layout that holds it gives it its width.
        const int column = 40 * fontMetrics().averageCharWidth();
        if (size.width() > column)
            size = QSize(column, heightForWidth(column + extra().width()) - extra().height());
    }
    return (size + extra()).expandedTo(minimumSize());
}

QSize TileText::minimumSizeHint() const
{
    const Laid& natural = laidOut(-1);
    const int lineHeight = qCeil(natural.size.height());
    // Its widest word when it wraps, on as few lines as its natural layout.
    const int width = qCeil(wordWrap() ? natural.leastWidth : natural.size.width());
    return (QSize(width, lineHeight) + extra()).expandedTo(minimumSize());
}

int TileText::heightForWidth(int width) const
{
    if (minimumWidth() > 0)
        width = qMax(width, minimumWidth());
    const int room = qMax(0, width - extra().width());
    const int height = qCeil(laidOut(wordWrap() ? room : -1).size.height()) + extra().height();
    return qMax(height, minimumHeight());
}

void TileText::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    drawFrame(&painter);
    if (text().isEmpty())
        return;
    const QRect room = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Laid& laid = laidOut(wordWrap() ? qMax(0, room.width()) : -1);
    QStyleOption option;
    option.initFrom(this);
    painter.setPen(QPen(option.palette.brush(foregroundRole()), painter.pen().widthF()));
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    qreal top = room.y();
    if (align & Qt::AlignBottom)
        top += room.height() - laid.size.height();
    else if (align & Qt::AlignVCenter)
        top += (room.height() - laid.size.height()) / 2;
    // A text larger than its room is cut at the room's edges.
    if (laid.size.width() > room.width() || laid.size.height() > room.height())
        painter.setClipRect(room, Qt::IntersectClip);
    for (int i = 0; i < laid.layout.lineCount(); ++i) {
        const QTextLine line = laid.layout.lineAt(i);
        qreal left = room.x();
        if (align & Qt::AlignRight)
            left += room.width() - line.horizontalAdvance();
        else if (align & Qt::AlignHCenter)
            left += (room.width() - line.horizontalAdvance()) / 2;
        line.draw(&painter, QPointF(left, top));
    }
}
