#include "theme/Images.h"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmapCache>

namespace Images {

qreal ratio()
{
    // Without a GUI application (a core-only tool) there is no screen to match.
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return gui ? gui->devicePixelRatio() : 1.0;
}

QPixmap pixmap(const QString& path)
{
    qreal source = 1.0;
    QPixmap picture(qt_findAtNxFile(path, ratio(), &source));
    picture.setDevicePixelRatio(source);
    return picture;
}

QPixmap fitted(const QString& path, const QSize& size)
{
    const qreal r = ratio();
    const QString key = QStringLiteral("vantor-fitted:%1:%2x%3@%4")
                            .arg(path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(r);
    QPixmap out;
    if (QPixmapCache::find(key, &out))
        return out;
    const QPixmap picture = pixmap(path);
    if (picture.isNull())
        return picture;
    const QSize pixels(qRound(size.width() * r), qRound(size.height() * r));
    // A drawing made at the very size needs no scaling.
    out = picture.size() == pixels ? picture
                                   : picture.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(r);
    QPixmapCache::insert(key, out);
    return out;
}

} // namespace Images
