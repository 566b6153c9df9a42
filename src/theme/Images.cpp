#include "theme/Images.h"

#include "platform/SideThreads.h"

#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmapCache>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <QWidget>

#include <atomic>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

namespace Images {

qreal ratio()
{
    // Without a GUI application (a core-only tool) there is no screen to match.
    const auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    return gui ? gui->devicePixelRatio() : 1.0;
}

QImage read(const QString& path)
{
    // Told the format and not to guess, Qt reads a PNG file with its own
    // reader. Left to guess, its first read of the process loads every image
    // plug-in installed (and the libraries they need) to ask each one whether
    // it wants the file.
    QImageReader reader(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    // A picture in a format of a plug-in, or named for another format.
    return image.isNull() ? QImage(path) : image;
}

namespace {

// A pixmap keeps a picture with transparency premultiplied. Qt converts a
// large picture on worker threads it starts for the purpose, into a second
// copy; done here, in place, it needs neither.
QImage premultiplied(QImage image)
{
    if (image.format() == QImage::Format_ARGB32) {
        // Most pixels of a drawing are opaque or empty, which need no multiplying.
        const int width = image.width();
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < width; ++x) {
                const int alpha = qAlpha(line[x]);
                if (alpha == 0)
                    line[x] = 0;
                else if (alpha != 255)
                    line[x] = qPremultiply(line[x]);
            }
        }
        image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return image;
}

QPixmap toPixmap(QImage image)
{
    return QPixmap::fromImage(premultiplied(std::move(image)));
}

// The pictures beginDecoding() is decoding, by the file each is read from.
// Its threads take the pictures in order; the GUI thread waits for the one it
// asks for only, and decodes it itself when no thread has begun it yet.
struct Batch
{
    explicit Batch(const QStringList& names)
        : files(names), images(names.size()), begun(size_t(names.size())), done(size_t(names.size()))
    {
    }
    // Its threads use what it holds to the end: they end first.
    ~Batch()
    {
        for (auto& worker : workers) {
            if (worker.valid())
                worker.wait();
        }
    }

    const QStringList files;
    QHash<QString, int> slotOf; // the GUI thread's alone
    std::atomic<int> next{0};
    std::vector<std::future<void>> workers;
    std::vector<std::future<void>> helpers; // started by the first worker

    // Whoever takes a picture first decodes it.
    bool begin(int slot) { return !begun[size_t(slot)].exchange(true); }

    void decode()
    {
        for (int i = next++; i < files.size(); i = next++) {
            if (!begin(i))
                continue;
            QImage image = premultiplied(read(files.at(i)));
            {
                const std::lock_guard<std::mutex> lock(mutex);
                images[i] = std::move(image);
                done[size_t(i)] = true;
            }
            decodedOne.notify_all();
        }
    }

    QImage take(int slot)
    {
        if (begin(slot))
            return premultiplied(read(files.at(slot)));
        std::unique_lock<std::mutex> lock(mutex);
        decodedOne.wait(lock, [&] { return bool(done[size_t(slot)]); });
        return std::move(images[slot]);
    }

private:
    QVector<QImage> images;
    std::vector<std::atomic<bool>> begun;
    std::vector<char> done;
    std::mutex mutex;
    std::condition_variable decodedOne;
};

std::unique_ptr<Batch>& batch()
{
    static std::unique_ptr<Batch> current;
    return current;
}

// The picture decoded ahead from `file`, or a null image when none was.
QImage takeDecoded(const QString& file)
{
    Batch* b = batch().get();
    if (!b)
        return QImage();
    const auto slot = b->slotOf.constFind(file);
    if (slot == b->slotOf.constEnd())
        return QImage();
    const int at = *slot;
    b->slotOf.erase(slot);
    return b->take(at);
}

} // namespace

void beginDecoding(const QStringList& paths)
{
    if (std::unique_ptr<Batch>& old = batch()) {
        for (auto& worker : old->workers) {
            if (worker.valid())
                worker.get();
        }
        old.reset();
    }
    const qreal r = ratio();
    QStringList files;
    QHash<QString, int> slotOf;
    for (const QString& path : paths) {
        // The drawing Qt and pixmap() pick for the screens' ratio.
        const QString file = qt_findAtNxFile(path, r);
        if (!slotOf.contains(file)) {
            slotOf.insert(file, files.size());
            files << file;
        }
    }
    if (files.isEmpty())
        return;
    auto b = std::make_unique<Batch>(files);
    b->slotOf = std::move(slotOf);
    const int threads = qMin(b->files.size(), qBound(1, QThread::idealThreadCount() - 1, 3));
    Batch* raw = b.get();
    // One thread is started here and starts the others: making a thread costs
    // the GUI thread a millisecond and more while the start's other threads
    // fault their memory in.
    raw->helpers.resize(threads - 1);
    const int windowCore = SideThreads::currentCore();
    b->workers.push_back(SideThreads::startAwayFrom(windowCore, [raw, windowCore] {
        for (auto& helper : raw->helpers)
            helper = SideThreads::startAwayFrom(windowCore, [raw] { raw->decode(); });
        raw->decode();
        for (auto& helper : raw->helpers)
            helper.get();
    }));
    batch() = std::move(b);
}

QPixmap pixmap(const QString& path)
{
    qreal source = 1.0;
    const QString found = qt_findAtNxFile(path, ratio(), &source);
    // Kept in the pixmap cache, as Qt keeps the pictures it reads by name.
    const QString key = QStringLiteral("vantor-picture:") + found;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        QImage decoded = takeDecoded(found);
        picture = decoded.isNull() ? toPixmap(read(found)) : QPixmap::fromImage(std::move(decoded));
        if (!picture.isNull())
            QPixmapCache::insert(key, picture);
    }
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

namespace {

// The name Qt gives a picture it reads from a file: its path, the file's time
// and size, and the kind of pixmap it makes.
QString qtPictureKey(const QFileInfo& info)
{
    QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath();
    auto hex = [&key](const auto value) {
        static const char digits[] = "0123456789abcdef";
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof(value); ++i) {
            key += QLatin1Char(digits[bytes[i] & 0xf]);
            key += QLatin1Char(digits[bytes[i] >> 4]);
        }
    };
    hex(uint(info.lastModified().toSecsSinceEpoch()));
    hex(quint64(info.size()));
    hex(uint(0)); // a pixmap, not a bitmap
    return key;
}

} // namespace

namespace {

std::future<void>& warmUp()
{
    static std::future<void> task;
    return task;
}

} // namespace

void beginWarmUp()
{
    if (!warmUp().valid())
        warmUp() = SideThreads::start([] { read(QStringLiteral(":/images/images/TitleBar/img_Close.png")); });
}

void finishDecoding()
{
    if (warmUp().valid())
        warmUp().wait();
    if (Batch* b = batch().get()) {
        for (auto& worker : b->workers) {
            if (worker.valid())
                worker.wait();
        }
    }
}

void primeSheetPictures(const QWidget* root)
{
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?([^)\"']+?)[\"']?\\s*\\)"));
    QSet<QString> names;
    auto collect = [&names](const QWidget* widget) {
        const QString sheet = widget->styleSheet();
        if (!sheet.contains(QLatin1String("url(")))
            return;
        auto it = url.globalMatch(sheet);
        while (it.hasNext())
            names.insert(it.next().captured(1));
    };
    collect(root);
    for (const QWidget* child : root->findChildren<QWidget*>())
        collect(child);
    const qreal r = ratio();
    QStringList keys, files;
    for (const QString& name : qAsConst(names)) {
        // Qt picks the drawing for the screen's ratio by the same rule.
        const QFileInfo info(qt_findAtNxFile(name, r));
        if (info.suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
            continue;
        const QString key = qtPictureKey(info);
        QPixmap cached;
        if (QPixmapCache::find(key, &cached))
            continue;
        keys << key;
        files << info.filePath();
    }
    // Qt reads every picture a sheet names when it styles the widget, those of
    // the states not shown yet too. Decoding needs nothing of the GUI thread:
    // the pictures are decoded side by side, and only made into pixmaps here.
    QVector<QImage> images(files.size());
    // What was decoded ahead is taken over; the rest is decoded now.
    QVector<int> left;
    for (int i = 0; i < files.size(); ++i) {
        images[i] = takeDecoded(files.at(i));
        if (images[i].isNull())
            left << i;
    }
    QImage* decoded = images.data();
    std::atomic<int> next{0};
    auto decode = [&] {
        for (int i = next++; i < left.size(); i = next++)
            decoded[left.at(i)] = premultiplied(read(files.at(left.at(i))));
    };
    const int helpers = qMin(left.size(), qBound(1, QThread::idealThreadCount(), 4)) - 1;
    std::vector<std::future<void>> running;
    for (int i = 0; i < helpers; ++i)
        running.push_back(SideThreads::start(decode));
    decode();
    for (auto& helper : running)
        helper.get();
    for (int i = 0; i < files.size(); ++i) {
        const QPixmap picture = QPixmap::fromImage(std::move(images[i]));
        if (!picture.isNull())
            QPixmapCache::insert(keys.at(i), picture);
    }
}

} // namespace Images
