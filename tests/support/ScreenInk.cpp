/*
 * Grabs the part through its window, so the ground painted behind it is in the picture, and looks
 * for the pixel furthest from that ground.
 */
#include "support/ScreenInk.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

int screenInk(QWidget* window, const QWidget* part, int margin)
{
    const QImage shot = window->grab(QRect(part->mapTo(window, QPoint()), part->size())).toImage();
    const QColor ground = shot.pixelColor(margin, shot.height() / 2);
    int most = 0;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = margin; x < shot.width() - margin; ++x) {
            const QColor c = shot.pixelColor(x, y);
            // Black on white gives 3 * 255 = 765, the most possible.
            most = qMax(most, qAbs(c.red() - ground.red()) + qAbs(c.green() - ground.green()) +
                                  qAbs(c.blue() - ground.blue()));
        }
    }
    return most;
}
