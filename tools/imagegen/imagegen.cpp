// Draws every image the program refers to as ":/images/images/<name>" and
// writes a resource file that compiles them in. The names come from
// images.txt (one per line, exactly as the code spells them, blanks
// included). All pictures share one flat style: the brand blue, plain
// shapes, rounded corners; a name marked dark ("D", "DT", "Dark/", ...) gets
// the dark-theme colours.
//
// Usage: imagegen <images.txt> <output folder>
//   writes <output>/images/<name> for every name (and <name>@2x for every
//   still, drawn at twice the size) and <output>/images.qrc.
#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QVector>
#include <QtMath>

#include <cstdio>

namespace {

// Plain names are the light theme's colours and the ones ending in Dark their counterparts. ink()
// and accent() pick from such pairs; other drawings choose by Picture::dark on the spot.
const QColor kBlue(0x17, 0x5C, 0x9F);
const QColor kBlueDark(0x29, 0x79, 0xFF);
// The dark look's ground for white text ("fill" in the palette): the brighter blue is too light for it.
const QColor kFillDark(0x1A, 0x66, 0xD9);
const QColor kInk(0x30, 0x30, 0x30);
const QColor kInkDark(0xF0, 0xF0, 0xF0);
const QColor kPanel(0xE9, 0xEF, 0xF6);
const QColor kPanelDark(0x32, 0x32, 0x32);
const QColor kAmber(0xF2, 0xA5, 0x1A);
const QColor kGreen(0x2E, 0xA0, 0x4F);

// Each value has a case in drawGlyph(); a value added here without one would draw nothing. None
// draws nothing on purpose, and drawAppIcon() uses it to mean that no picture fits and a letter is
// needed.
enum class Glyph {
    None,
    Folder,
    Disk,
    Globe,
    Gear,
    Clock,
    Document,
    Cloud,
    CloudCheck,
    CloudUp,
    CloudUpFilled,
    Info,
    Warning,
    Question,
    ArrowUp,
    ArrowDown,
    ArrowLeft,
    ArrowRight,
    Close,
    Minus,
    Plus,
    Magnifier,
    Eye,
    EyeSlash,
    Check,
    Sun,
    Moon,
    Person,
    AppGrid,
    Download,
    Lock,
    Monitor,
    Chat,
    Play,
    Note,
    Calculator,
    Photo,
    Logo
};

struct Picture
{
    QString name;   // as listed, relative to images/
    QString base;   // file name without extension
    QString folder; // first path part
    // Set once in main() from isDark(). The drawings read this flag instead of looking for the
    // markers in the name again.
    bool dark = false;
};

// Ignores case and matches anywhere in the text, so a short part also hits inside longer words:
// "select" is found in "Unselect", and "update" in "SoftwareUpdate". Where two parts overlap,
// callers have to test the longer or more special one first.
bool has(const QString& text, const char* part)
{
    return text.contains(QLatin1String(part), Qt::CaseInsensitive);
}

// Dark-theme names: a "D"/"DT"/"_D" ending, the "Dark/" folder, and the few
// dark names the program uses without a marker.
bool isDark(const QString& name, const QString& base)
{
    // Compared as whole names with their folder and in exact case, so a renamed picture has to be
    // renamed here as well or it turns light.
    static const QStringList unmarked = {QStringLiteral("Traces/Erase file.png"),
                                         QStringLiteral("Traces/Erase file U.png"),
                                         QStringLiteral("FreeSpace/Erase unused.png"),
                                         QStringLiteral("FreeSpace/Erase unused U.png"),
                                         QStringLiteral("Report/Report.png"),
                                         QStringLiteral("Report/Report U.png"),
                                         QStringLiteral("FileFolder/Erase file and folder.png"),
                                         QStringLiteral("FileFolder/Erase file and folder U.png"),
                                         QStringLiteral("Scheduler/Shedular Hot.png"),
                                         QStringLiteral("Scheduler/Shedular.png"),
                                         QStringLiteral("Home Screen Updated/img_Help.png"),
                                         QStringLiteral("Home Screen Updated/img_Update.png"),
                                         QStringLiteral("Home Screen Updated/img_About.png"),
                                         QStringLiteral("Home Screen Updated/img_back.png"),
                                         QStringLiteral("Home Screen Updated/img_Setting.png"),
                                         QStringLiteral("Home Screen Updated/img_Cloud.png"),
                                         QStringLiteral("Cloud/img_Cloud.png"),
                                         QStringLiteral("Cloud/img_CloudOK.png"),
                                         QStringLiteral("Report/Search N.png")};
    // The check mark of the light volume cards lies in the "Dark/" folder but
    // is drawn on white: in light ink it would not be seen.
    if (name == QLatin1String("Home Screen Updated/Dark/SelectD.png"))
        return false;
    // These markers count anywhere in the path, folder included, and in exact case.
    if (unmarked.contains(name) || name.contains(QLatin1String("Dark/")) ||
        name.contains(QLatin1String("DT")) || name.contains(QLatin1String("_Dark")))
        return true;
    // A capital D is needed: "reportD" is dark by this test, while "img_Cloud" ends in a small d
    // and is dark just because the list above has it.
    return base.endsWith(QLatin1Char('D')) && !base.endsWith(QLatin1String("OK"));
}

QColor ink(bool dark)
{
    return dark ? kInkDark : kInk;
}

// For lines and marks on the theme's own ground. Areas that carry white use kFillDark in the dark
// theme instead.
QColor accent(bool dark)
{
    return dark ? kBlueDark : kBlue;
}

// ---- glyphs: simple line drawings in a square ----

void drawGlyph(QPainter& p, const QRectF& r0, Glyph g, const QColor& c)
{
    // The glyph is fitted into the largest square centred in r0, so an oblong area never distorts
    // it. For the GIF's 72 x 80 sheet, s is 72 and the square starts 4 units below the top of the
    // area.
    const qreal s = qMin(r0.width(), r0.height());
    const QRectF r(r0.center().x() - s / 2, r0.center().y() - s / 2, s, s);
    // Lines grow with the glyph, 4 units at size 48, but stay at least 1.2 so that glyphs smaller
    // than 14.4 units don't fade away.
    const qreal w = qMax<qreal>(1.2, s / 12);
    QPen pen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    // The cases below change pen, brush and font freely; save and the restore at the end keep that
    // from reaching the caller's painter.
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    // Shapes are given as fractions of the square, 0 to 1 from its top left corner with y
    // downwards. At size 48, at(0.5, 0.25) lies 24 units right and 12 down.
    auto at = [&](qreal x, qreal y) { return QPointF(r.left() + x * s, r.top() + y * s); };
    auto box = [&](qreal x, qreal y, qreal bw, qreal bh) { return QRectF(at(x, y), QSizeF(bw * s, bh * s)); };
    // Draws in whatever pen is current, so a case has to set the mark's colour before calling it.
    // The font never goes below 6 pixels.
    auto text = [&](const QString& t, qreal scale) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(qMax(6, int(s * scale)));
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, t);
    };
    switch (g) {
    case Glyph::None:
        break;
    case Glyph::Folder: {
        QPainterPath path;
        path.moveTo(at(0.1, 0.25));
        path.lineTo(at(0.4, 0.25));
        path.lineTo(at(0.48, 0.33));
        path.lineTo(at(0.9, 0.33));
        path.lineTo(at(0.9, 0.8));
        path.lineTo(at(0.1, 0.8));
        path.closeSubpath();
        p.drawPath(path);
        p.drawLine(at(0.1, 0.42), at(0.9, 0.42));
        break;
    }
    case Glyph::Disk:
        p.drawRoundedRect(box(0.12, 0.3, 0.76, 0.4), s * 0.06, s * 0.06);
        p.drawLine(at(0.12, 0.52), at(0.88, 0.52));
        // The brush stays set until the restore, so outlines that are to stay hollow have to be
        // drawn before this.
        p.setBrush(c);
        p.drawEllipse(at(0.76, 0.61), s * 0.03, s * 0.03);
        break;
    case Glyph::Globe:
        p.drawEllipse(box(0.14, 0.14, 0.72, 0.72));
        p.drawEllipse(box(0.34, 0.14, 0.32, 0.72));
        p.drawLine(at(0.14, 0.5), at(0.86, 0.5));
        p.drawLine(at(0.5, 0.14), at(0.5, 0.86));
        break;
    case Glyph::Gear: {
        p.drawEllipse(box(0.38, 0.38, 0.24, 0.24));
        // Eight teeth, 45 degrees apart, run from radius 0.24 to 0.38. The circle drawn after them
        // has radius 0.24 as well, so the teeth stand on its edge.
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4;
            p.drawLine(at(0.5 + 0.24 * qCos(a), 0.5 + 0.24 * qSin(a)),
                       at(0.5 + 0.38 * qCos(a), 0.5 + 0.38 * qSin(a)));
        }
        p.drawEllipse(box(0.26, 0.26, 0.48, 0.48));
        break;
    }
    case Glyph::Clock:
        p.drawEllipse(box(0.14, 0.14, 0.72, 0.72));
        p.drawLine(at(0.5, 0.5), at(0.5, 0.28));
        p.drawLine(at(0.5, 0.5), at(0.66, 0.58));
        break;
    case Glyph::Document: {
        QPainterPath path;
        path.moveTo(at(0.22, 0.1));
        path.lineTo(at(0.6, 0.1));
        path.lineTo(at(0.78, 0.28));
        path.lineTo(at(0.78, 0.9));
        path.lineTo(at(0.22, 0.9));
        path.closeSubpath();
        p.drawPath(path);
        for (qreal y : {0.42, 0.56, 0.7})
            p.drawLine(at(0.32, y), at(0.68, y));
        break;
    }
    case Glyph::Cloud:
    case Glyph::CloudCheck:
    case Glyph::CloudUp:
    case Glyph::CloudUpFilled: {
        // The puffs and the flat base are united into one path before drawing; drawn one by one,
        // their outlines would cross inside the cloud.
        QPainterPath left, top, right, bottom;
        left.addEllipse(box(0.12, 0.42, 0.32, 0.3));
        top.addEllipse(box(0.28, 0.24, 0.4, 0.42));
        right.addEllipse(box(0.52, 0.38, 0.34, 0.34));
        bottom.addRect(box(0.28, 0.52, 0.42, 0.2));
        const QPainterPath path = left.united(top).united(right).united(bottom);
        // On a filled cloud the mark that follows has to be white to be seen; on an outlined one
        // it keeps the glyph's own colour.
        if (g == Glyph::CloudCheck || g == Glyph::CloudUpFilled) {
            p.fillPath(path, c);
            p.setPen(QPen(Qt::white, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        } else {
            p.drawPath(path);
        }
        if (g == Glyph::CloudCheck) {
            p.drawPolyline(QVector<QPointF>{at(0.38, 0.52), at(0.47, 0.61), at(0.64, 0.44)});
        } else if (g == Glyph::CloudUp || g == Glyph::CloudUpFilled) {
            p.drawLine(at(0.5, 0.66), at(0.5, 0.4));
            p.drawPolyline(QVector<QPointF>{at(0.4, 0.5), at(0.5, 0.4), at(0.6, 0.5)});
        }
        break;
    }
    case Glyph::Info:
    case Glyph::Question:
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(box(0.06, 0.06, 0.88, 0.88));
        // The mark is cut out of the disc: white on a coloured disc, the dark
        // panel's grey on the light disc of the dark header.
        p.setPen(c.lightness() > 160 ? kPanelDark : QColor(Qt::white));
        // With kInkDark as the disc (lightness 240) the mark turns grey; kBlueDark, at about 148,
        // still gets a white one.
        text(g == Glyph::Info ? QStringLiteral("i") : QStringLiteral("?"), 0.62);
        break;
    case Glyph::Warning: {
        QPainterPath path;
        path.moveTo(at(0.5, 0.06));
        path.lineTo(at(0.96, 0.9));
        path.lineTo(at(0.04, 0.9));
        path.closeSubpath();
        p.fillPath(path, c);
        p.setPen(Qt::white);
        // The triangle is widest at the bottom, so the mark is centred in an area that starts 0.14
        // lower, which moves it down by 0.07 of the size. text() centres in the full square and
        // can't be used for this.
        QRectF lower = r.adjusted(0, s * 0.14, 0, 0);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(qMax(6, int(s * 0.55)));
        p.setFont(f);
        p.drawText(lower, Qt::AlignCenter, QStringLiteral("!"));
        break;
    }
    case Glyph::ArrowUp:
        p.drawPolyline(QVector<QPointF>{at(0.25, 0.62), at(0.5, 0.36), at(0.75, 0.62)});
        break;
    case Glyph::ArrowDown:
        p.drawPolyline(QVector<QPointF>{at(0.25, 0.38), at(0.5, 0.64), at(0.75, 0.38)});
        break;
    case Glyph::ArrowLeft:
        p.drawPolyline(QVector<QPointF>{at(0.62, 0.25), at(0.36, 0.5), at(0.62, 0.75)});
        break;
    case Glyph::ArrowRight:
        p.drawPolyline(QVector<QPointF>{at(0.38, 0.25), at(0.64, 0.5), at(0.38, 0.75)});
        break;
    case Glyph::Close:
        p.drawLine(at(0.3, 0.3), at(0.7, 0.7));
        p.drawLine(at(0.7, 0.3), at(0.3, 0.7));
        break;
    case Glyph::Minus:
        p.drawLine(at(0.28, 0.5), at(0.72, 0.5));
        break;
    case Glyph::Plus:
        p.drawLine(at(0.28, 0.5), at(0.72, 0.5));
        p.drawLine(at(0.5, 0.28), at(0.5, 0.72));
        break;
    case Glyph::Magnifier:
        p.drawEllipse(box(0.16, 0.16, 0.48, 0.48));
        p.drawLine(at(0.57, 0.57), at(0.84, 0.84));
        break;
    case Glyph::Eye:
    case Glyph::EyeSlash: {
        QPainterPath path;
        path.moveTo(at(0.08, 0.5));
        path.quadTo(at(0.5, 0.1), at(0.92, 0.5));
        path.quadTo(at(0.5, 0.9), at(0.08, 0.5));
        p.drawPath(path);
        p.setBrush(c);
        p.drawEllipse(at(0.5, 0.5), s * 0.1, s * 0.1);
        // The slash is the whole difference between the two eyes.
        if (g == Glyph::EyeSlash)
            p.drawLine(at(0.18, 0.82), at(0.82, 0.18));
        break;
    }
    case Glyph::Check:
        p.drawPolyline(QVector<QPointF>{at(0.24, 0.52), at(0.42, 0.7), at(0.76, 0.32)});
        break;
    case Glyph::Sun:
        p.drawEllipse(box(0.34, 0.34, 0.32, 0.32));
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4;
            p.drawLine(at(0.5 + 0.26 * qCos(a), 0.5 + 0.26 * qSin(a)),
                       at(0.5 + 0.4 * qCos(a), 0.5 + 0.4 * qSin(a)));
        }
        break;
    case Glyph::Moon: {
        // The crescent is what is left of one disc after a second one, shifted up and to the
        // right, is taken away. It is filled without a pen, so its tips stay sharp.
        QPainterPath full, cut;
        full.addEllipse(box(0.18, 0.18, 0.64, 0.64));
        cut.addEllipse(box(0.36, 0.08, 0.6, 0.6));
        p.fillPath(full.subtracted(cut), c);
        break;
    }
    case Glyph::Person:
        p.drawEllipse(box(0.36, 0.14, 0.28, 0.28));
        // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right, so this is
        // the upper half of the ellipse. The box reaches below the square, to 1.1, but the drawn
        // half ends at 0.8.
        p.drawArc(box(0.2, 0.5, 0.6, 0.6), 0, 180 * 16);
        break;
    case Glyph::AppGrid:
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                p.drawRoundedRect(box(0.16 + i * 0.38, 0.16 + j * 0.38, 0.3, 0.3), s * 0.05, s * 0.05);
        break;
    case Glyph::Download:
        p.drawLine(at(0.5, 0.14), at(0.5, 0.6));
        p.drawPolyline(QVector<QPointF>{at(0.32, 0.44), at(0.5, 0.62), at(0.68, 0.44)});
        p.drawPolyline(QVector<QPointF>{at(0.18, 0.66), at(0.18, 0.84), at(0.82, 0.84), at(0.82, 0.66)});
        break;
    case Glyph::Lock:
        p.drawRoundedRect(box(0.22, 0.44, 0.56, 0.42), s * 0.05, s * 0.05);
        // The upper half of this box ends at its middle, 0.16 + 0.25 = 0.41; the two short lines
        // carry the shackle on to the body, whose top is at 0.44.
        p.drawArc(box(0.32, 0.16, 0.36, 0.5), 0, 180 * 16);
        p.drawLine(at(0.32, 0.41), at(0.32, 0.44));
        p.drawLine(at(0.68, 0.41), at(0.68, 0.44));
        break;
    case Glyph::Monitor:
        p.drawRoundedRect(box(0.12, 0.18, 0.76, 0.5), s * 0.04, s * 0.04);
        p.drawLine(at(0.5, 0.68), at(0.5, 0.8));
        p.drawLine(at(0.34, 0.82), at(0.66, 0.82));
        break;
    case Glyph::Chat: {
        QPainterPath path;
        path.addRoundedRect(box(0.12, 0.18, 0.76, 0.5), s * 0.12, s * 0.12);
        p.drawPath(path);
        p.drawPolyline(QVector<QPointF>{at(0.3, 0.68), at(0.28, 0.84), at(0.46, 0.68)});
        break;
    }
    case Glyph::Play: {
        p.drawRoundedRect(box(0.12, 0.2, 0.76, 0.6), s * 0.06, s * 0.06);
        QPainterPath triangle;
        triangle.moveTo(at(0.42, 0.36));
        triangle.lineTo(at(0.64, 0.5));
        triangle.lineTo(at(0.42, 0.64));
        triangle.closeSubpath();
        p.fillPath(triangle, c);
        break;
    }
    case Glyph::Note:
        p.drawLine(at(0.38, 0.7), at(0.38, 0.2));
        p.drawLine(at(0.72, 0.62), at(0.72, 0.14));
        p.drawLine(at(0.38, 0.2), at(0.72, 0.14));
        p.setBrush(c);
        p.drawEllipse(box(0.2, 0.62, 0.18, 0.14));
        p.drawEllipse(box(0.54, 0.54, 0.18, 0.14));
        break;
    case Glyph::Calculator:
        p.drawRoundedRect(box(0.22, 0.1, 0.56, 0.8), s * 0.06, s * 0.06);
        p.drawRect(box(0.3, 0.18, 0.4, 0.16));
        // A point takes the width and the round cap of the pen, so each key comes out as a dot
        // that grows with the glyph.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                p.drawPoint(at(0.34 + i * 0.16, 0.48 + j * 0.14));
        break;
    case Glyph::Photo: {
        p.drawRoundedRect(box(0.12, 0.2, 0.76, 0.6), s * 0.05, s * 0.05);
        p.drawEllipse(box(0.24, 0.3, 0.12, 0.12));
        p.drawPolyline(QVector<QPointF>{at(0.16, 0.74), at(0.42, 0.48), at(0.56, 0.62), at(0.66, 0.52),
                                        at(0.84, 0.72)});
        break;
    }
    case Glyph::Logo: {
        // The product mark: a shield with a "V" cut into it.
        QPainterPath shield;
        shield.moveTo(at(0.5, 0.06));
        shield.lineTo(at(0.88, 0.2));
        shield.quadTo(at(0.88, 0.72), at(0.5, 0.94));
        shield.quadTo(at(0.12, 0.72), at(0.12, 0.2));
        shield.closeSubpath();
        p.fillPath(shield, c);
        // The V is painted white whatever colour the shield has, with a pen of a ninth of the
        // size, thicker than the other glyphs' twelfth.
        p.setPen(QPen(Qt::white, s / 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QVector<QPointF>{at(0.32, 0.32), at(0.5, 0.7), at(0.68, 0.32)});
        break;
    }
    }
    // Reached from each case because they end with break; a return inside the switch would leave
    // the painter's state unbalanced.
    p.restore();
}

// The first match wins, so the order matters. "Erase file and folder" also contains "Erase file"
// and has to meet the folder test first, or it would get the globe. Callers pass either the whole
// name, where the folder counts too, or just the base name. A text that matches nothing gets the
// app grid.
Glyph glyphForSection(const QString& text)
{
    if (has(text, "Traces") || has(text, "internetExplorer") || has(text, "InternetActivity"))
        return has(text, "System")        ? Glyph::Monitor
               : has(text, "Application") ? Glyph::AppGrid
                                          : Glyph::Globe;
    if (has(text, "FreeSpace") || has(text, "unused") || has(text, "Drive") || has(text, "Volume"))
        return Glyph::Disk;
    if (has(text, "FileFolder") || has(text, "file and folder") || has(text, "Folder"))
        return Glyph::Folder;
    if (has(text, "Report"))
        return Glyph::Document;
    if (has(text, "Sched") || has(text, "Shedular"))
        return Glyph::Clock;
    if (has(text, "Setting"))
        return Glyph::Gear;
    if (has(text, "Erase file"))
        return Glyph::Globe;
    return Glyph::AppGrid;
}

// Stills are drawn twice: at their size, and at twice it for screens that
// scale the interface (saved as "<name>@2x.png", which Qt picks there). The
// drawings are written in the picture's own units; the canvas's pixel ratio
// turns them into pixels.
qreal g_scale = 1;

// Takes the size in drawing units. At g_scale 2, canvas(24, 24) has 48 x 48 pixels and a pixel
// ratio of 2, so a painter on it still works in 24 x 24 units and the drawing code is the same for
// both sizes.
QImage canvas(int w, int h)
{
    QImage img(qRound(w * g_scale), qRound(h * g_scale), QImage::Format_ARGB32_Premultiplied);
    img.setDevicePixelRatio(g_scale);
    // A new QImage holds arbitrary pixels until it is filled, and most drawings leave part of the
    // canvas bare.
    img.fill(Qt::transparent);
    return img;
}

// The canvas in the drawing's units.
QRectF area(const QImage& img)
{
    // size() counts pixels, so it is divided by the ratio: 48 pixels at ratio 2 give back 24
    // units.
    return QRectF(QPointF(0, 0), QSizeF(img.size()) / img.devicePixelRatio());
}

// A border is 2 units wide and centred on the edge, so it reaches 1 unit outside r; callers that
// want a border keep r at least that far from the canvas edge. An invalid border colour, the
// default, means none. A radius of half the side makes a square into a disc, as the title buttons
// and the knob use it.
void roundedFill(QPainter& p, const QRectF& r, qreal radius, const QColor& fill,
                 const QColor& border = QColor())
{
    p.save();
    p.setBrush(fill);
    if (border.isValid())
        p.setPen(QPen(border, 2));
    else
        p.setPen(Qt::NoPen);
    p.drawRoundedRect(r, radius, radius);
    p.restore();
}

// The caller chooses the horizontal alignment and the name is always centred vertically. The font
// size is cut to a whole number: the splash passes 300 / 11 and gets 27.
void wordmark(QPainter& p, const QRectF& r, const QColor& c, qreal pixel, Qt::Alignment align)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(int(pixel));
    p.save();
    p.setPen(c);
    p.setFont(f);
    p.drawText(r, align | Qt::AlignVCenter, QStringLiteral("Vantor File Eraser"));
    p.restore();
}

// ---- one drawing per kind of image ----

QImage drawBrand(const Picture& s)
{
    const QColor fg = s.dark ? kInkDark : kBlue;
    // The title bar's logo has to be recognised before the general "logo" test further down, which
    // would give it the wide report logo with the name.
    if (has(s.base, "logo") && s.folder == QLatin1String("TitleBar")) {
        QImage img = canvas(32, 32);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawGlyph(p, area(img), Glyph::Logo, kBlue);
        return img;
    }
    if (has(s.base, "WaterMark")) {
        QImage img = canvas(600, 600);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The opacity belongs to the painter, so shield and V both come out at 12 percent. Since
        // the painter ends with this block, nothing else is affected.
        p.setOpacity(0.12);
        drawGlyph(p, QRectF(100, 100, 400, 400), Glyph::Logo, kBlue);
        return img;
    }
    if (has(s.base, "LeftTitle") || has(s.base, "LeftHeader")) {
        QImage img = canvas(204, 52);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawGlyph(p, QRectF(2, 8, 36, 36), Glyph::Logo, accent(s.dark));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(24);
        p.setFont(f);
        p.setPen(s.dark ? kInkDark : kBlue);
        p.drawText(QRectF(44, 0, 160, 52), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VANTOR"));
        return img;
    }
    if (has(s.base, "logo")) { // report logos
        QImage img = canvas(300, 100);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        drawGlyph(p, QRectF(8, 14, 72, 72), Glyph::Logo, kBlue);
        wordmark(p, QRectF(90, 0, 210, 100), kBlue, 20, Qt::AlignLeft);
        return img;
    }
    // About and splash pictures: a panel with the mark and the product name.
    const bool splash = has(s.base, "Splash");
    // The splash at the size of its window; the about picture at the size of
    // the about box's left column under its title bar, which it fills to the
    // box's bottom edge (only that corner of the column is rounded).
    const qreal w = splash ? 500 : 200;
    // All positions below are fractions of w and h, so changing a size here moves mark and name
    // along with it.
    const qreal h = splash ? 300 : 292;
    QImage img = canvas(int(w), int(h));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Runs from top to bottom in drawing units; h is the canvas height, so the second colour is
    // reached exactly at the bottom edge.
    QLinearGradient grad(0, 0, 0, h);
    grad.setColorAt(0, s.dark ? QColor(0x20, 0x20, 0x20) : QColor(0xFF, 0xFF, 0xFF));
    grad.setColorAt(1, s.dark ? QColor(0x10, 0x10, 0x10) : kPanel);
    p.setBrush(grad);
    p.setPen(Qt::NoPen);
    if (splash) {
        p.drawRoundedRect(area(img), 12, 12);
    } else {
        const qreal r = 12;
        QPainterPath shape;
        shape.moveTo(0, 0);
        shape.lineTo(w, 0);
        shape.lineTo(w, h);
        shape.lineTo(r, h);
        // The path stands at (12, h), the lowest point of a circle of radius 12 in the corner.
        // Going 90 degrees clockwise from there ends at (0, h - 12) on the left edge, and closing
        // the path draws that edge.
        shape.arcTo(QRectF(0, h - 2 * r, 2 * r, 2 * r), 270, -90);
        shape.closeSubpath();
        p.drawPath(shape);
    }
    // The splash keeps its lower quarter free: the progress animation and the
    // start-up text lie over it.
    const qreal mark = splash ? h * 0.4 : w * 0.45;
    // On the splash the mark is 120 units wide, from y 24 to 144, and the name lies between 150
    // and 210. On the about picture the mark is 90 wide from y 87.6, with the name 8 units below
    // it.
    drawGlyph(p, QRectF((w - mark) / 2, splash ? h * 0.08 : h * 0.3, mark, mark), Glyph::Logo, accent(s.dark));
    wordmark(p, splash ? QRectF(0, h * 0.5, w, h * 0.2) : QRectF(0, h * 0.3 + mark + 8, w, 24), fg,
             splash ? h / 11.0 : 13, Qt::AlignHCenter);
    return img;
}

QImage drawButton(const Picture& s)
{
    QImage img = canvas(160, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // One unit in from each side, which is the half of the 2 unit border that falls outside the
    // rectangle.
    const QRectF r(1, 1, 158, 46);
    // The named buttons come before the theme is looked at, so they are the same in light and
    // dark.
    if (has(s.base, "AddItemsB")) {
        roundedFill(p, r, 10, Qt::white, kBlue);
    } else if (has(s.base, "ButtonNew") || has(s.base, "BlueLarge") || has(s.base, "Subscribe")) {
        roundedFill(p, r, 10, kBlue);
    } else if (s.dark) {
        QColor fill(0x4A, 0x4A, 0x4A);
        // One state is taken, in this order: a name that has both "Hover" and a "2" gets the hover
        // grey, not the blue.
        if (has(s.base, "Hover"))
            fill = QColor(0x5C, 0x5C, 0x5C);
        else if (has(s.base, "press"))
            fill = QColor(0x38, 0x38, 0x38);
        else if (has(s.base, "2"))
            fill = kFillDark;
        roundedFill(p, r, 10, fill, QColor(0x6A, 0x6A, 0x6A));
    } else {
        roundedFill(p, r, 10, has(s.base, "2") ? kPanel : QColor(0xF4, 0xF4, 0xF4), QColor(0xB8, 0xC4, 0xD2));
    }
    return img;
}

QImage drawTitleButton(const Picture& s)
{
    QImage img = canvas(24, 24);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A name that is neither close nor minimize is drawn as the third button, and the sign below
    // is chosen in the same way, so both choices have to change together.
    QColor c = has(s.base, "Close")      ? QColor(0xFF, 0x5F, 0x57)
               : has(s.base, "Minimize") ? QColor(0xFE, 0xBC, 0x2E)
                                         : QColor(0x28, 0xC8, 0x40);
    if (has(s.base, "Pressed"))
        c = c.darker(125);
    roundedFill(p, QRectF(1, 1, 22, 22), 11, c);
    // At rest the button is a plain disc; the sign appears on the hover and pressed pictures.
    if (has(s.base, "Hover") || has(s.base, "Pressed")) {
        const Glyph g = has(s.base, "Close")      ? Glyph::Close
                        : has(s.base, "Minimize") ? Glyph::Minus
                                                  : Glyph::Plus;
        drawGlyph(p, area(img), g, QColor(0x4D, 0x00, 0x00, 0xC0));
    }
    return img;
}

QImage drawMessageIcon(const Picture& s)
{
    QImage img = canvas(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A name with neither "Warning" nor "Question" gets the info sign.
    if (has(s.base, "Warning"))
        drawGlyph(p, area(img), Glyph::Warning, s.dark ? kAmber.lighter(115) : kAmber);
    else
        drawGlyph(p, area(img), has(s.base, "Question") ? Glyph::Question : Glyph::Info, accent(s.dark));
    return img;
}

// The five page buttons of the working window's left column.
QImage drawPageButton(const Picture& s, bool selected)
{
    QImage img = canvas(326, 60);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QColor fg = ink(s.dark);
    // The fill covers the whole canvas and its icon is white in both themes; an unselected button
    // has no ground at all and takes the theme's ink.
    if (selected) {
        roundedFill(p, QRectF(0, 0, 326, 60), 10, s.dark ? kFillDark : kBlue);
        fg = Qt::white;
    }
    // The whole name is passed, because the folder may be what tells the section. The rest of the
    // 326 units to the right of the icon stays empty.
    drawGlyph(p, QRectF(14, 14, 32, 32), glyphForSection(s.name), fg);
    return img;
}

// Drawn at the size of the home screen's button they fill; the "@2x"
// drawing serves scaled screens.
QImage drawTile(const Picture& s)
{
    // Used for the tiles that none of the tests below name, such as free space and traces.
    QSize size(150, 120);
    if (has(s.base, "FileFolder") || has(s.base, "filefolderD"))
        size = QSize(378, 177);
    else if (has(s.base, "Report") || has(s.base, "reportD"))
        size = QSize(342, 192);
    else if (has(s.base, "Scheduler") || has(s.base, "schedulerD"))
        size = QSize(115, 115);
    else if (has(s.base, "Setting"))
        size = QSize(42, 42);
    QImage img = canvas(size.width(), size.height());
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), QSizeF(size));
    // The settings picture is a bare gear without a panel behind it.
    if (!has(s.base, "Setting"))
        roundedFill(p, r.adjusted(1, 1, -1, -1), 12, s.dark ? QColor(0x3C, 0x3C, 0x3C) : kPanel);
    // Measured by the shorter side so that the icon fits wide tiles as well: 177 * 0.62 is about
    // 110 on the file tile, and 42 * 0.62 about 26 for the settings gear.
    const qreal g = qMin(size.width(), size.height()) * 0.62;
    drawGlyph(p, QRectF(r.center().x() - g / 2, r.center().y() - g / 2, g, g), glyphForSection(s.base),
              accent(s.dark));
    return img;
}

// Small icons on a transparent ground: header buttons, tab icons, list icons.
QImage drawIcon(const Picture& s, Glyph g, int size, QColor c = QColor())
{
    QImage img = canvas(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // An invalid colour, the default, stands for the theme's own choice. In the dark theme that is
    // the light ink, not the accent blue.
    if (!c.isValid())
        c = s.dark ? kInkDark : kBlue;
    drawGlyph(p, area(img), g, c);
    return img;
}

QImage drawAppIcon(const Picture& s)
{
    QImage img = canvas(64, 64);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Each application gets a stable colour from its name.
    const QByteArray h = QCryptographicHash::hash(s.base.toUtf8(), QCryptographicHash::Md5);
    // The first byte of the hash, 0 to 255, is spread over the colour circle: 128 gives hue 180
    // and 255 gives 358, so the result stays below 360. The cast matters because char may be
    // signed and a negative hue is no colour. Saturation and value are fixed, so white shows on
    // each of them.
    const QColor fill = QColor::fromHsv(int(quint8(h[0])) * 360 / 256, 150, 190);
    roundedFill(p, QRectF(2, 2, 60, 60), 14, fill);
    Glyph g = Glyph::None;
    // The Linux desktops' own programs get a picture of what they do, not a letter of a macOS name.
    if (s.name.startsWith(QLatin1String("Applications/Linux/"))) {
        // Matched against the whole base name in exact case, unlike has(). A Linux picture that
        // isn't in this table keeps Glyph::None and gets its first letter.
        static const QList<QPair<const char*, Glyph>> kinds = {
            {"desktop", Glyph::Monitor},  {"disks", Glyph::Disk},       {"files", Glyph::Folder},
            {"music", Glyph::Note},       {"videos", Glyph::Play},      {"documents", Glyph::Document},
            {"calculator", Glyph::Calculator}, {"photos", Glyph::Photo}};
        for (const auto& kind : kinds) {
            if (s.base == QLatin1String(kind.first))
                g = kind.second;
        }
    } else if (has(s.base, "Folder"))
        g = Glyph::Folder;
    else if (has(s.base, "profile"))
        g = Glyph::Person;
    else if (has(s.base, "chat") || has(s.base, "messages"))
        g = Glyph::Chat;
    else if (has(s.base, "other") || has(s.base, "mac_application"))
        g = Glyph::AppGrid;
    // Without a fitting picture the icon shows the first letter of the base name in upper case.
    if (g != Glyph::None) {
        drawGlyph(p, QRectF(12, 12, 40, 40), g, Qt::white);
    } else {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(true);
        f.setPixelSize(30);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 0, 64, 64), Qt::AlignCenter, s.base.left(1).toUpper());
    }
    return img;
}

QImage drawScrollPart(const Picture& s)
{
    const bool horizontal =
        s.base.contains(QLatin1String("_h")) || has(s.base, "left") || has(s.base, "right");
    const QColor track(0x42, 0x42, 0x4C);
    QColor handle(0x9A, 0x9A, 0xA8);
    // Chosen before the arrows are drawn, so hovered and pressed arrows change colour together
    // with the handles.
    if (has(s.base, "hover"))
        handle = QColor(0xB4, 0xB4, 0xC2);
    else if (has(s.base, "pressed"))
        handle = QColor(0x7C, 0x7C, 0x8A);
    if (has(s.base, "arrow")) {
        QImage img = canvas(24, 24);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const Glyph g = has(s.base, "up")     ? Glyph::ArrowUp
                        : has(s.base, "down") ? Glyph::ArrowDown
                        : has(s.base, "left") ? Glyph::ArrowLeft
                                              : Glyph::ArrowRight;
        drawGlyph(p, area(img), g, handle);
        return img;
    }
    QImage img = horizontal ? canvas(48, 24) : canvas(24, 48);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The track fills the canvas. A handle is inset by 4 on each side, which leaves it 16 units
    // across, so the radius of 8 gives it fully round ends.
    if (has(s.base, "bg"))
        roundedFill(p, area(img), 6, track);
    else
        roundedFill(p, area(img).adjusted(4, 4, -4, -4), 8, handle);
    return img;
}

QImage drawCheckBox(const Picture& s)
{
    QImage img = canvas(28, 28);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Tested by the longer word, since "Select" alone would match both kinds. A name without
    // "UnSelect" becomes a ticked box.
    if (has(s.base, "UnSelect")) {
        roundedFill(p, QRectF(2, 2, 24, 24), 5, Qt::white, QColor(0xA0, 0xA0, 0xA0));
    } else {
        roundedFill(p, QRectF(2, 2, 24, 24), 5, kBlue);
        drawGlyph(p, area(img), Glyph::Check, Qt::white);
    }
    return img;
}

QImage drawKnob(const Picture& s)
{
    QImage img = canvas(72, 72);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A radius of 32 on a side of 64 makes a disc. Just the light knob gets a border; the invalid
    // colour leaves it out for the dark one.
    roundedFill(p, QRectF(4, 4, 64, 64), 32, s.dark ? QColor(0x50, 0x50, 0x50) : Qt::white,
                s.dark ? QColor() : QColor(0xD3, 0xD3, 0xD3));
    drawGlyph(p, QRectF(16, 16, 40, 40), s.dark ? Glyph::Moon : Glyph::Sun, s.dark ? kInkDark : kAmber);
    return img;
}

// A mock of the system settings pane the Full Disk Access help points at.
QImage drawAccessPicture(const Picture& s)
{
    // The theme of this picture is told by a final capital L, not by Picture::dark.
    const bool light = s.base.endsWith(QLatin1Char('L'));
    QImage img = canvas(560, 300);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ground = light ? QColor(0xF6, 0xF6, 0xF6) : QColor(0x2A, 0x2A, 0x2A);
    const QColor line = light ? QColor(0xD8, 0xD8, 0xD8) : QColor(0x44, 0x44, 0x44);
    roundedFill(p, QRectF(2, 2, 556, 296), 12, ground, line);
    for (int i = 0; i < 4; ++i) {
        // The four rows start at 40, 100, 160 and 220 and are 44 high, so the last one ends at
        // 264, inside the panel.
        const qreal y = 40 + i * 60;
        roundedFill(p, QRectF(24, y, 512, 44), 8, light ? Qt::white : QColor(0x38, 0x38, 0x38));
        // Row 1 stands for this program: it has the logo and the switch that is on, while the
        // others show a grey placeholder and a switch that is off.
        drawGlyph(p, QRectF(36, y + 8, 28, 28), i == 1 ? Glyph::Logo : Glyph::AppGrid,
                  i == 1 ? kBlue : QColor(0x90, 0x90, 0x90));
        roundedFill(p, QRectF(480, y + 12, 40, 20), 10, i == 1 ? kGreen : line);
        // The switch spans 480 to 520. Its knob is 16 wide and keeps 2 units from the end it rests
        // at: 502 to 518 when on, 482 to 498 when off.
        roundedFill(p, QRectF(i == 1 ? 502 : 482, y + 14, 16, 16), 8, Qt::white);
    }
    return img;
}

QImage drawLine()
{
    QImage img = canvas(400, 2);
    // Fills the pixels directly, without a painter, so the line is solid at either scale.
    img.fill(QColor(0xD3, 0xD3, 0xD3));
    return img;
}

QImage drawTitleStrip()
{
    QImage img = canvas(621, 30);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 30);
    g.setColorAt(0, QColor(0xF2, 0xF2, 0xF2));
    g.setColorAt(1, QColor(0xE0, 0xE0, 0xE0));
    p.fillRect(area(img), g);
    return img;
}

// Picks the drawing by folder and name, and the first match wins. Whole folders and special names
// come first, loose word tests after them, so a new test has to stand above any broader one that
// would also match. No name is refused: one that matches nothing gets a section icon at the end.
QImage drawStill(const Picture& s)
{
    const QString& b = s.base;
    const QString& f = s.folder;
    if (f == QLatin1String("Message"))
        return drawMessageIcon(s);
    if (f == QLatin1String("TitleBar")) {
        if (has(b, "Strip"))
            return drawTitleStrip();
        if (has(b, "logo"))
            return drawBrand(s);
        return drawTitleButton(s);
    }
    // Standing before the folder tests, this catches logos in the folders handled below as well.
    // drawBrand() looks at the name again and takes whatever it doesn't recognise for the about
    // picture, so a word added here may need a branch there.
    if (has(b, "logo") || has(b, "WaterMark") || has(b, "LeftTitle") || has(b, "LeftHeader") ||
        has(b, "AboutImage") || has(b, "Splash"))
        return drawBrand(s);
    if (f == QLatin1String("ButtonImage") || has(b, "ButtonNew") || has(b, "AddItemsB"))
        return drawButton(s);
    if (f == QLatin1String("Applications"))
        return drawAppIcon(s);
    if (f == QLatin1String("Scroll_Bar"))
        return drawScrollPart(s);
    if (f == QLatin1String("Stylesheet"))
        return drawCheckBox(s);
    if (f == QLatin1String("FullDiskAccess")) {
        // The three kinds in this folder are the line, the settings mock and, for the remaining
        // names, the lock.
        if (has(b, "line"))
            return drawLine();
        if (has(b, "Final"))
            return drawAccessPicture(s);
        // The instructions dialog stretches this picture over its 407 x 371
        // label: drawn at that size, the lock is neither blurred nor distorted.
        QImage img = canvas(407, 371);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The lock is centred across the picture, 93.5 + 110 = 203.5, and its square sits 20 units
        // above the middle of the height.
        drawGlyph(p, QRectF(93.5, 55.5, 220, 220), Glyph::Lock, s.dark ? kInkDark : kBlue);
        return img;
    }
    // Left page buttons of the working window.
    const bool pageSelect = b.endsWith(QLatin1String("Select")) && !b.startsWith(QLatin1String("img"));
    // endsWith() respects case, so "Unselect" with its small s doesn't count as "Select" above,
    // and the two flags are never both set.
    const bool pageUnselect = b.endsWith(QLatin1String("Unselect"));
    // Dark page buttons carry no "Select" in their names, so they are known by their folder
    // together with the start or a part of the base name.
    const bool pageDark =
        s.dark &&
        (f == QLatin1String("Traces") || f == QLatin1String("FreeSpace") || f == QLatin1String("Report") ||
         f == QLatin1String("FileFolder") || f == QLatin1String("Scheduler")) &&
        (has(b, "Erase ") || b.startsWith(QLatin1String("Report")) || has(b, "Shedular"));
    // The home screen's folder is left out here and below because its names go on to the tile and
    // icon tests.
    if (pageUnselect && f != QLatin1String("Home Screen Updated"))
        return drawPageButton(s, false);
    if (pageSelect && f != QLatin1String("Home Screen Updated"))
        return drawPageButton(s, true);
    // A name is unselected when it ends in " U" or is exactly "Shedular". So "Report U" is drawn
    // plain, while "Report" and "Shedular Hot" get the filled ground.
    if (pageDark)
        return drawPageButton(s, !(b.endsWith(QLatin1String(" U")) || b == QLatin1String("Shedular")));
    // Home screen tiles.
    if ((f == QLatin1String("Home Screen Updated") &&
         (b == QLatin1String("img_FileFolder") || b == QLatin1String("img_FreeSpace") ||
          b == QLatin1String("img_Traces") || b == QLatin1String("img_Scheduler") ||
          b == QLatin1String("img_Report") || b == QLatin1String("SettingMain"))) ||
        (has(s.name, "Dark/img_") || has(s.name, "Dark/SettingD")))
        return drawTile(s);
    // Traces tabs: selected in the colour of the selected tab's text (blue in
    // light, white on the dark theme's blue tab), unselected in grey.
    if (has(b, "_select") || has(b, "_unselect")) {
        const QColor c = has(b, "_unselect") ? QColor(0x80, 0x80, 0x80) : s.dark ? QColor(Qt::white) : kBlue;
        // The base name decides the icon: with "Traces" in it, "System" gives the monitor,
        // "Application" the app grid and anything else the globe.
        return drawIcon(s, glyphForSection(b), 48, c);
    }
    if (has(b, "slider"))
        return drawKnob(s);
    if (b == QLatin1String("sun"))
        return drawIcon(s, Glyph::Sun, 48, kAmber);
    if (b == QLatin1String("moon"))
        return drawIcon(s, Glyph::Moon, 48, QColor(0x6A, 0x7B, 0xA8));
    if (has(b, "Arr") || b == QLatin1String("Dropdown"))
        return drawIcon(s, has(b, "Up") ? Glyph::ArrowUp : Glyph::ArrowDown, 32, s.dark ? kInkDark : kInk);
    if (has(b, "expand-list"))
        // Tree branches: "collapse-expand-list" marks a closed branch (click to open), "expand-list" an open
        // one.
        return drawIcon(s, has(b, "collapse") ? Glyph::Plus : Glyph::Minus, 32, s.dark ? kInkDark : kInk);
    if (has(b, "Password"))
        return drawIcon(s, has(b, "Hide") ? Glyph::EyeSlash : Glyph::Eye, 48, s.dark ? kInkDark : kInk);
    if (has(b, "Search") || has(b, "find file") || has(b, "preview"))
        return drawIcon(s, has(b, "Search") ? Glyph::Magnifier : Glyph::Document, 48);
    // Has to stay above the plain "update" test, which these names would match as well and which
    // draws the download arrow.
    if (has(b, "cloud update"))
        return drawIcon(s, has(b, "update-2") ? Glyph::CloudUpFilled : Glyph::CloudUp, 48);
    if (f == QLatin1String("Cloud") || has(b, "img_Cloud"))
        return drawIcon(s, b.startsWith(QLatin1String("CloudOk")) ? Glyph::Cloud : Glyph::CloudCheck, 44);
    if (has(b, "Help"))
        return drawIcon(s, Glyph::Question, 44);
    if (has(b, "About"))
        return drawIcon(s, Glyph::Info, 44);
    // Also contains "update", so it is tested first to get its larger size of 128 instead of 44.
    if (has(b, "SoftwareUpdate"))
        return drawIcon(s, Glyph::Download, 128);
    if (has(b, "update"))
        return drawIcon(s, Glyph::Download, 44);
    if (has(b, "back"))
        return drawIcon(s, Glyph::ArrowLeft, 44);
    if (has(b, "Setting"))
        return drawIcon(s, Glyph::Gear, 44);
    if (has(b, "ProcessComplete"))
        return drawIcon(s, Glyph::Check, 96, kGreen);
    // Compared as whole names, because "select" is part of many others. isDark() makes an
    // exception for the home screen's "SelectD", so that one comes out blue.
    if (b == QLatin1String("select") || b == QLatin1String("SelectD"))
        return drawIcon(s, Glyph::Check, 32);
    if (has(b, "filefolder"))
        return drawIcon(s, Glyph::Folder, 48);
    // Without this the fallback would draw the same disk, but at 48 instead of 96.
    if (has(b, "FreeSpace-Volume"))
        return drawIcon(s, Glyph::Disk, 96);
    return drawIcon(s, glyphForSection(b), 48);
}

// ---- animated GIF: a tiny encoder (fixed palette, uncompressed LZW) ----

class GifWriter
{
public:
    // The file header announces 256 colours, so the palette is brought to exactly that many.
    // Entries added here are 0, which is written as black.
    explicit GifWriter(QVector<QRgb> palette) : m_palette(std::move(palette)) { m_palette.resize(256); }

    // Needs at least one frame, and all frames at the size of the first, since that size is
    // written for each of them. Each frame is turned into palette indices, those into codes, and
    // the codes into length-prefixed blocks. The delay is in hundredths of a second.
    QByteArray encode(const QVector<QImage>& frames, int delayCs)
    {
        const int w = frames.first().width();
        const int h = frames.first().height();
        QByteArray out("GIF89a");
        word(out, w);
        word(out, h);
        // The top bit says that a table follows, and the low three bits, 7, give its size as
        // 2^(7+1) = 256.
        out.append(char(0xF7)); // global colour table of 256 entries
        out.append(char(0));
        out.append(char(0));
        for (QRgb c : m_palette) {
            out.append(char(qRed(c)));
            out.append(char(qGreen(c)));
            out.append(char(qBlue(c)));
        }
        // Loop for ever.
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
        for (const QImage& frame : frames) {
            // The length is given because this is binary data, not text. The 4 announces the four
            // bytes that follow: flags, the two of the delay, and the transparent index; a zero
            // then closes the block.
            out.append("\x21\xF9\x04", 3);
            // Clearing the frame before the next one is needed because frames have transparent
            // pixels: without it the old positions of the moving parts would show through.
            out.append(char(0x09)); // restore to background, transparent index present
            word(out, delayCs);
            out.append(char(0)); // transparent index 0
            out.append(char(0));
            // Starts the image itself, placed at 0, 0 and covering the whole picture. The zero
            // after the size means that the frame has no colour table of its own.
            out.append(char(0x2C));
            word(out, 0);
            word(out, 0);
            word(out, w);
            word(out, h);
            out.append(char(0));
            // With 8 here a decoder expects 256 as the clear code, 257 as the end code and 9-bit
            // codes to start with, which is what lzw() writes. The two have to change together.
            out.append(char(8)); // minimum code size
            blocks(out, lzw(indices(frame)));
        }
        out.append(char(0x3B));
        return out;
    }

private:
    // GIF stores numbers low byte first: 300 becomes 0x2C, 0x01. Values above 65535 would lose
    // their upper bits.
    static void word(QByteArray& out, int v)
    {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    }

    QByteArray indices(const QImage& frame) const
    {
        QByteArray idx;
        // The canvas stores colours multiplied by their alpha. This conversion undoes that, so a
        // half-transparent edge is matched by its real colour and not by a darkened one.
        const QImage img = frame.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = line[x];
                // A GIF pixel is either there or not, so alpha is cut at the middle: below 128
                // becomes index 0, and the rest is written as a solid colour.
                if (qAlpha(c) < 128) {
                    idx.append(char(0));
                    continue;
                }
                // The search starts at 1 because index 0 means transparent and must not be given
                // to a visible pixel.
                int best = 1;
                int bestDist = INT_MAX;
                for (int i = 1; i < m_palette.size(); ++i) {
                    const QRgb q = m_palette[i];
                    const int dr = qRed(c) - qRed(q), dg = qGreen(c) - qGreen(q), db = qBlue(c) - qBlue(q);
                    // Squared distance in RGB. Its largest value, 3 * 255 * 255 = 195075, fits an
                    // int easily, and the root isn't needed to compare. Of equally near colours
                    // the first one is kept.
                    const int d = dr * dr + dg * dg + db * db;
                    if (d < bestDist) {
                        bestDist = d;
                        best = i;
                    }
                }
                idx.append(char(best));
            }
        }
        return idx;
    }

    // Every pixel is sent as its own 9-bit literal code and the table is reset
    // before it would grow past 9 bits: larger than real LZW, but valid and simple.
    static QByteArray lzw(const QByteArray& pixels)
    {
        QByteArray out;
        quint32 acc = 0;
        int bits = 0;
        // Codes are packed from the lowest bit up and cross byte borders. The opening code 256
        // gives a byte 0x00 and leaves a single 1 bit, to which the next code is added. At most 7
        // bits are left over, so with the 9 new ones the store never holds more than 16.
        auto put = [&](int code) {
            acc |= quint32(code) << bits;
            bits += 9;
            while (bits >= 8) {
                out.append(char(acc & 0xFF));
                acc >>= 8;
                bits -= 8;
            }
        };
        const int clear = 256, end = 257;
        int sinceClear = 0;
        put(clear);
        for (char px : pixels) {
            // A decoder adds one table entry for each code after the first one since a clear,
            // starting at 258. After 250 codes it has 249 entries, up to 506, and so never reaches
            // 512, where it would begin to read 10-bit codes.
            if (sinceClear == 250) {
                put(clear);
                sinceClear = 0;
            }
            // The cast matters where char is signed: an index of 128 or more would otherwise turn
            // into a negative number and spoil the codes around it.
            put(quint8(px));
            ++sinceClear;
        }
        put(end);
        // The last bits go out as a byte of their own, filled up with zeros, or the end code could
        // be cut off.
        if (bits > 0)
            out.append(char(acc & 0xFF));
        return out;
    }

    // A block's length is a single byte, so the data is cut into pieces of up to 255: 600 bytes
    // become 255, 255 and 90. The zero length at the end tells the decoder that the frame's data
    // is over.
    static void blocks(QByteArray& out, const QByteArray& data)
    {
        for (int i = 0; i < data.size(); i += 255) {
            const QByteArray part = data.mid(i, 255);
            out.append(char(part.size()));
            out.append(part);
        }
        out.append(char(0));
    }

    // The position of a colour here is the pixel value in the file.
    QVector<QRgb> m_palette;
};

QByteArray drawGif(const Picture& s)
{
    // Palette: 0 transparent, then a ramp from white to the brand blue, then greys.
    QVector<QRgb> palette{qRgba(0, 0, 0, 0)};
    // t runs from 0 to exactly 1, so the ramp begins with pure white and its last entry is kBlue
    // itself.
    for (int i = 0; i < 64; ++i) {
        const qreal t = i / 63.0;
        palette.append(qRgb(int(255 + (kBlue.red() - 255) * t), int(255 + (kBlue.green() - 255) * t),
                            int(255 + (kBlue.blue() - 255) * t)));
    }
    for (int i = 0; i < 64; ++i)
        palette.append(qRgb(i * 4, i * 4, i * 4));
    // The palette has 1 + 64 + 64 = 129 colours at this point; the writer adds the rest.
    GifWriter writer(palette);
    QVector<QImage> frames;
    const bool scan = has(s.base, "Scan");
    const int size = scan ? 96 : 64;
    const int count = 12;
    for (int i = 0; i < count; ++i) {
        QImage img = canvas(size, size);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        if (scan) {
            drawGlyph(p, QRectF(12, 8, 72, 80), Glyph::Document, QColor(0x90, 0x90, 0x90));
            // Each frame moves the magnifier on by 30 degrees. Frame 12 would equal frame 0 and
            // isn't drawn, so the loop closes without a halt.
            const qreal a = 2 * M_PI * i / count;
            const QPointF c(48 + 16 * qCos(a), 48 + 16 * qSin(a));
            drawGlyph(p, QRectF(c.x() - 26, c.y() - 26, 52, 52), Glyph::Magnifier, kBlue);
        } else {
            // A ring of dots whose brightest dot walks round.
            for (int d = 0; d < count; ++d) {
                // Subtracting a quarter turn puts dot 0 at the top. As y points down, growing
                // angles run clockwise.
                const qreal a = 2 * M_PI * d / count - M_PI / 2;
                // How many steps ago the leading dot was here. Adding count keeps the value from
                // going negative: in frame 2, dot 11 has (2 - 11 + 12) % 12 = 3.
                const int age = (i - d + count) % count;
                QColor c = kBlue;
                c.setAlphaF(1.0 - age * 0.07);
                // The dots shrink from 5.5 for the leading one to 2.75 for the oldest. On a ring
                // of radius 22 the largest reaches 27.5 from the centre, inside the 32 there are.
                const qreal r = 5.5 - age * 0.25;
                p.setPen(Qt::NoPen);
                p.setBrush(c);
                p.drawEllipse(QPointF(32 + 22 * qCos(a), 32 + 22 * qSin(a)), r, r);
            }
        }
        // Painting is finished before the image is copied into the list.
        p.end();
        frames.append(img);
    }
    // Twelve frames of 8 hundredths make a round of just under a second.
    return writer.encode(frames, 8);
}

// A name may hold characters such as "&", which would break the resource file. The quote is
// escaped too, as names also go into an attribute.
QString xmlEscape(const QString& text)
{
    return text.toHtmlEscaped();
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing text needs a GUI application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Exit codes: 2 for wrong arguments, 1 when the list can't be read or something can't be
    // written, 0 when all went well.
    if (argc != 3) {
        std::fprintf(stderr, "usage: imagegen <images.txt> <output folder>\n");
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "imagegen: cannot read %s\n", argv[1]);
        return 1;
    }
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    // The prefix "/images" and the alias "images/<name>" together give the path
    // ":/images/images/<name>" that the program uses.
    QString qrc = QStringLiteral("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/images\">\n");
    int failures = 0;
    QTextStream in(&list);
    // Without this the names would be read in the encoding of the machine the build runs on.
    in.setCodec("UTF-8");
    while (!in.atEnd()) {
        const QString name = in.readLine();
        if (name.isEmpty() || name.startsWith(QLatin1Char('#')))
            continue;
        Picture s;
        s.name = name;
        // Cuts at the last dot, so a name with further dots keeps them: "a.b.png" gives "a.b".
        s.base = QFileInfo(name).completeBaseName();
        s.folder = name.section(QLatin1Char('/'), 0, 0);
        // For a name without a slash, section() returns the whole name, which would then pass for
        // a folder.
        if (!name.contains(QLatin1Char('/')))
            s.folder.clear();
        s.dark = isDark(name, s.base);
        const QString target = outDir + QStringLiteral("/images/") + name;
        // Names may lie several folders deep, and opening a file for writing doesn't create
        // folders.
        QDir().mkpath(QFileInfo(target).absolutePath());
        bool ok = false;
        if (name.endsWith(QLatin1String(".gif"))) {
            QFile f(target);
            ok = f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(drawGif(s)) > 0;
        } else {
            // canvas() reads this global, so it has to be set before each drawStill() call.
            g_scale = 1;
            ok = drawStill(s).save(target, "PNG");
            // "a.png" -> "a@2x.png", the name Qt looks for on a scaled screen.
            const QString sharp = name.left(name.lastIndexOf(QLatin1Char('.'))) + QStringLiteral("@2x") +
                                  name.mid(name.lastIndexOf(QLatin1Char('.')));
            g_scale = 2;
            // The first result is tested last so that the sharp picture is written even when the
            // plain one failed.
            ok = drawStill(s).save(outDir + QStringLiteral("/images/") + sharp, "PNG") && ok;
            // Back to 1 for the next name: drawGif() uses canvas() too but doesn't set the scale,
            // and would otherwise come out at twice its size.
            g_scale = 1;
            qrc += QStringLiteral("  <file alias=\"images/%1\">images/%1</file>\n").arg(xmlEscape(sharp));
        }
        // A failure is counted and the loop goes on, so one run reports each name that couldn't be
        // written. The resource entry is added all the same, and the exit code tells the build.
        if (!ok) {
            std::fprintf(stderr, "imagegen: cannot write %s\n", qPrintable(target));
            ++failures;
        }
        qrc += QStringLiteral("  <file alias=\"images/%1\">images/%1</file>\n").arg(xmlEscape(name));
    }
    qrc += QStringLiteral("</qresource>\n</RCC>\n");
    QFile out(outDir + QStringLiteral("/images.qrc"));
    // The resource file is written after the pictures. Its paths are relative to the output
    // folder, where it lies beside "images".
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(qrc.toUtf8()) < 0) {
        std::fprintf(stderr, "imagegen: cannot write the resource file\n");
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
