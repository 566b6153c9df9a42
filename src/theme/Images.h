#pragma once

#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// Pictures that windows put on labels and buttons in code. Every still of
// ":/images/images/" also exists drawn at twice its size ("<name>@2x.png");
// on a screen that scales the interface (QT_SCALE_FACTOR 1.5 or 2, a high
// resolution display) that drawing is used and the result carries the
// screen's pixel ratio, so the picture stays as sharp as the text. Nothing is
// decoded before a window asks for it.
namespace Images {

// The pixel ratio pictures are made for: the largest of the screens.
qreal ratio();

// The picture at `path` as it is stored, read without loading the image
// plug-ins when it is a PNG file.
QImage read(const QString& path);

// The picture at `path`, from its "@2x" drawing where the screens need it,
// with the pixel ratio of the drawing it came from.
QPixmap pixmap(const QString& path);

// The picture scaled to fit `size` (device-independent pixels) with its
// proportions kept, made at the screens' pixel ratio. Kept in Qt's pixmap
// cache: a window that is restyled again does not decode it again.
QPixmap fitted(const QString& path, const QSize& size);

// Reads the pictures named by url() in the style sheets of `root` and its
// children into Qt's pixmap cache, under the names Qt looks them up by when it
// styles the widgets. Qt then finds them there instead of reading them itself,
// which would load every image plug-in at its first picture.
void primeSheetPictures(const QWidget* root);

// Begins decoding the pictures at `paths` on threads of their own, for a
// window about to be made: primeSheetPictures() and pixmap() take a picture
// decoded here instead of decoding it again (waiting for these threads when
// they are not done yet). Pictures no window asks for are dropped at the
// next call.
void beginDecoding(const QStringList& paths);

// Reads one small picture on a thread of its own: what the first picture of
// the process costs beyond its own pixels (the image plug-ins' list, the
// decoder's first use) is then paid beside the start, not by the first window.
void beginWarmUp();

// Waits for the pictures still being decoded on the threads above: a process
// that ends before its window asks for them must not take the application
// object away from under a decoder.
void finishDecoding();

} // namespace Images
