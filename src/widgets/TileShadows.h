#pragma once

#include <QColor>
#include <QList>
#include <QPointer>
#include <QPointF>
#include <QWidget>

#include <future>
#include <memory>

// Soft drop shadows under rounded tiles, drawn by one transparent widget that
// lies below the tiles in their common parent. The shadow is the one Qt's
// drop-shadow effect draws (the same blur of the same shape, offset and
// colour), but it is made once, from a small picture whose straight middle is
// stretched along the tile's edges, and only copied on each paint: an effect
// on each tile would render the tile offscreen and blur it again at every
// paint of the tile (its first showing and each hover).
class TileShadows : public QWidget
{
    Q_OBJECT

public:
    struct Look
    {
        qreal blurRadius = 12;
        QPointF offset;
        qreal cornerRadius = 12;
        QColor color;
    };

    // Shadows for `tiles`, children of `parent`; the widget covers the parent
    // and stays below every sibling.
    TileShadows(QWidget* parent, const QList<QWidget*>& tiles, const Look& look);
    ~TileShadows() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Keeps the pictures made on the thread, once it is done.
    void takeMadePictures();

    QList<QPointer<QWidget>> m_tiles;
    Look m_look;
    struct MadePictures;
    std::shared_ptr<MadePictures> m_made; // filled by the thread below
    std::future<void> m_making;
};
