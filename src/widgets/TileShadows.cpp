#include "widgets/TileShadows.h"

#include "platform/SideThreads.h"

#include <QEvent>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QVector>

#include <cmath>

// The blur of Qt's drop-shadow effect. QtWidgets exports it for its own
// effects without declaring it in a public header.
Q_DECL_IMPORT void qt_blurImage(QPainter* p, QImage& blurImage, qreal radius, bool quality, bool alphaOnly,
                                int transposed = 0);

namespace {

// The shadow pictures made so far, by the tile size they were made for and
// the look; shared by every home screen of the process.
struct PictureKey
{
    QSize size;
    qreal blur, cornerRadius, dx, dy;
    quint64 color;
    bool operator==(const PictureKey& o) const
    {
        return size == o.size && blur == o.blur && cornerRadius == o.cornerRadius && dx == o.dx && dy == o.dy &&
               color == o.color;
    }
};

uint qHash(const PictureKey& k, uint seed = 0)
{
    return ::qHash(k.size.width(), seed) ^ ::qHash(k.size.height() << 16, seed) ^ ::qHash(k.color, seed);
}

struct Picture
{
    QImage image;
    QPoint origin;
};

QHash<PictureKey, Picture>& pictures()
{
    static QHash<PictureKey, Picture> cache;
    return cache;
}

// Three pieces along one axis: [0, first) kept, [first, first + 2) stretched,
// the rest kept. `source` and `target` are the picture's and the tile
// shadow's lengths.
struct Cuts
{
    int first;
    int sourceLast;
    int targetLast;
};

Cuts cuts(int pad, int slice, int source, int target)
{
    Cuts c;
    c.first = pad + slice / 2 - 1;
    const int tail = source - c.first - 2;
    c.sourceLast = source - tail;
    c.targetLast = target - tail;
    return c;
}

// The shadow of one tile of `tile` device pixels, in a picture padded as the
// drop-shadow effect pads the tile; `origin` is where the picture's top-left
// lies, relative to the tile's top-left.
QImage shadowPicture(const QSize& tile, const TileShadows::Look& look, QPoint* origin)
{
    // What the effect blurs: the tile in a picture padded by the blur radius
    // around the shifted tile.
    const QRectF shape(QPointF(0, 0), QSizeF(tile));
    const QRect padded =
        shape.united(shape.translated(look.offset)
                         .adjusted(-look.blurRadius, -look.blurRadius, look.blurRadius, look.blurRadius))
            .toAlignedRect();
    QImage source(padded.size(), QImage::Format_ARGB32_Premultiplied);
    source.fill(0);
    {
        QPainter p(&source);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(-padded.topLeft());
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(shape, look.cornerRadius, look.cornerRadius);
    }
    // From here on the steps of the effect's own filter: shift, blur the
    // alpha, colour it.
    QImage shifted(source.size(), QImage::Format_ARGB32_Premultiplied);
    shifted.fill(0);
    {
        QPainter p(&shifted);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(look.offset, source);
    }
    QImage blurred(shifted.size(), QImage::Format_ARGB32_Premultiplied);
    blurred.fill(0);
    {
        QPainter p(&blurred);
        qt_blurImage(&p, shifted, look.blurRadius, false, true);
    }
    {
        QPainter p(&blurred);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(blurred.rect(), look.color);
    }
    if (origin)
        *origin = padded.topLeft();
    return blurred;
}

} // namespace

struct TileShadows::MadePictures
{
    QVector<QPair<PictureKey, Picture>> pictures;
};

namespace {

// The picture a tile of `device` size needs, at the pixel ratio `scale`.
PictureKey keyFor(const QSize& device, const TileShadows::Look& look, qreal scale)
{
    const qreal corner = look.cornerRadius * scale;
    // The straight middle of the small picture, far enough from its corners
    // that the blur of the corners does not reach it.
    const int slice = int(std::ceil(2 * corner)) + 80;
    // The blur works on a picture of half the size: the piece keeps the
    // tile's odd or even length, so both are halved alike.
    auto pieceLength = [slice](int length) { return length <= slice ? length : slice + (length - slice) % 2; };
    return {QSize(pieceLength(device.width()), pieceLength(device.height())),
            look.blurRadius,
            corner,
            look.offset.x(),
            look.offset.y(),
            quint64(look.color.rgba64())};
}

Picture makePicture(const PictureKey& key, const TileShadows::Look& look)
{
    Picture made;
    made.image = shadowPicture(key.size, {look.blurRadius, look.offset, key.cornerRadius, look.color}, &made.origin);
    return made;
}

} // namespace

TileShadows::TileShadows(QWidget* parent, const QList<QWidget*>& tiles, const Look& look)
    : QWidget(parent), m_look(look)
{
    setObjectName(QStringLiteral("tileShadows"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(parent->rect());
    parent->installEventFilter(this);
    for (QWidget* tile : tiles) {
        m_tiles << tile;
        tile->installEventFilter(this);
    }
    lower();

    // The pictures the tiles need as they are now, blurred on a thread of
    // their own while the window is made; the first paint takes them over.
    const qreal scale = devicePixelRatioF();
    QVector<PictureKey> keys;
    for (QWidget* tile : tiles) {
        const PictureKey key = keyFor(QSizeF(tile->size() * scale).toSize(), m_look, scale);
        if (key.size.width() >= 2 && key.size.height() >= 2 && !pictures().contains(key) && !keys.contains(key))
            keys << key;
    }
    if (!keys.isEmpty()) {
        m_made = std::make_shared<MadePictures>();
        m_making = SideThreads::start([keys, look = m_look, made = m_made] {
            for (const PictureKey& key : keys)
                made->pictures.append({key, makePicture(key, look)});
        });
    }
}

TileShadows::~TileShadows()
{
    takeMadePictures();
}

void TileShadows::takeMadePictures()
{
    if (!m_making.valid())
        return;
    m_making.get();
    for (const auto& made : qAsConst(m_made->pictures)) {
        if (!pictures().contains(made.first))
            pictures().insert(made.first, made.second);
    }
    m_made.reset();
}

void TileShadows::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Made in device pixels, as the effect makes it: the blur radius and the
    // offset are device pixels on a scaled screen too.
    const qreal scale = devicePixelRatioF();
    auto toDevice = [scale](const QRect& r) {
        return QRectF(r.x() * scale, r.y() * scale, r.width() * scale, r.height() * scale);
    };
    const QRect exposed = toDevice(event->rect()).toAlignedRect();
    const qreal corner = m_look.cornerRadius * scale;
    takeMadePictures();

    for (const QPointer<QWidget>& tile : qAsConst(m_tiles)) {
        if (!tile || !tile->isVisibleTo(parentWidget()))
            continue;
        const QRect device = toDevice(tile->geometry()).toRect();
        const PictureKey key = keyFor(device.size(), m_look, scale);
        const QSize piece = key.size;
        if (piece.width() < 2 || piece.height() < 2)
            continue;
        auto it = pictures().find(key);
        if (it == pictures().end())
            it = pictures().insert(key, makePicture(key, m_look));
        const QImage& image = it->image;
        const QPoint origin = it->origin;
        const QRect target(device.topLeft() + origin,
                           QSize(device.width() + image.width() - piece.width(),
                                 device.height() + image.height() - piece.height()));
        if (!target.intersects(exposed))
            continue;
        const Cuts h = cuts(-origin.x(), piece.width(), image.width(), target.width());
        const Cuts v = cuts(-origin.y(), piece.height(), image.height(), target.height());
        const int sx[] = {0, h.first, h.sourceLast, image.width()};
        const int tx[] = {0, h.first, h.targetLast, target.width()};
        const int sy[] = {0, v.first, v.sourceLast, image.height()};
        const int ty[] = {0, v.first, v.targetLast, target.height()};
        // The tile is opaque and hides the shadow under it, but for its
        // rounded corners (and a pixel or two of its edge, which may be drawn
        // soft): what lies under the rest is not drawn. Each piece reaches far
        // into the tile, so this is most of every piece.
        const int inset = int(std::ceil(corner)) + 2;
        QRegion hidden(device.adjusted(inset, 2, -inset, -2));
        hidden += device.adjusted(2, inset, -2, -inset);
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                // The middle lies well inside the tile, which covers it entirely.
                if (row == 1 && column == 1)
                    continue;
                const QRect to(target.x() + tx[column], target.y() + ty[row], tx[column + 1] - tx[column],
                               ty[row + 1] - ty[row]);
                if (to.isEmpty() || !to.intersects(exposed))
                    continue;
                const QRect from(sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]);
                // A part is copied pixel for pixel across the piece where the
                // piece is not stretched; along a stretched side it keeps the
                // piece's whole length, so it is stretched exactly as the piece.
                const bool stretchedX = from.width() != to.width();
                const bool stretchedY = from.height() != to.height();
                const QRegion shown = QRegion(to).subtracted(hidden);
                bool whole = true;
                for (const QRect& part : shown)
                    whole = whole && (!stretchedX || (part.left() == to.left() && part.right() == to.right())) &&
                            (!stretchedY || (part.top() == to.top() && part.bottom() == to.bottom()));
                for (const QRect& part : whole ? shown : QRegion(to)) {
                    const QRect source(stretchedX ? from.x() : from.x() + part.x() - to.x(),
                                       stretchedY ? from.y() : from.y() + part.y() - to.y(),
                                       stretchedX ? from.width() : part.width(),
                                       stretchedY ? from.height() : part.height());
                    painter.drawImage(QRectF(part.x() / scale, part.y() / scale, part.width() / scale,
                                             part.height() / scale),
                                      image, QRectF(source));
                }
            }
        }
    }
}

bool TileShadows::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (watched == parentWidget())
            setGeometry(parentWidget()->rect());
        update();
        break;
    case QEvent::Move:
    case QEvent::Show:
    case QEvent::Hide:
        if (watched != parentWidget())
            update();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
