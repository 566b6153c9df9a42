// Typesets a licence agreement text as a PDF document, so the about box can
// hand each language's agreement to the system's PDF viewer. The text is
// read as UTF-8 and laid out on A4 pages with the title in bold; the
// Japanese text is drawn with whichever installed font has its glyphs.
//
// Usage: eulapdf <agreement.txt> <agreement.pdf>
#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <cstdio>

int main(int argc, char** argv)
{
    // Laying out text needs a GUI application; no display is used.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: eulapdf <agreement.txt> <agreement.pdf>\n");
        return 2;
    }
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "eulapdf: cannot read %s\n", argv[1]);
        return 1;
    }
    const QStringList paragraphs = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));

    // Written beside the target and renamed, so an interrupted build never
    // leaves a half-written document that looks finished.
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "eulapdf: cannot write %s\n", argv[2]);
        return 1;
    }
    QPdfWriter writer(&out);
    writer.setResolution(300);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter));
    writer.setTitle(paragraphs.value(0).trimmed());
    writer.setCreator(QStringLiteral("Vantor File Eraser"));

    QTextDocument doc;
    // Fonts are measured for the PDF's resolution, not the screen's.
    doc.documentLayout()->setPaintDevice(&writer);
    QFont body(QStringLiteral("DejaVu Sans"));
    body.setPointSizeF(10);
    doc.setDefaultFont(body);
    QTextCursor cursor(&doc);
    QTextBlockFormat block;
    block.setBottomMargin(8);
    bool first = true;
    for (const QString& raw : paragraphs) {
        const QString text = raw.trimmed();
        if (text.isEmpty())
            continue;
        QTextCharFormat chars;
        if (first) {
            chars.setFontWeight(QFont::Bold);
            chars.setFontPointSize(13);
        }
        if (!first)
            cursor.insertBlock(block);
        else
            cursor.setBlockFormat(block);
        cursor.insertText(text, chars);
        first = false;
    }
    doc.setPageSize(writer.pageLayout().paintRectPixels(writer.resolution()).size());
    doc.print(&writer);
    if (!out.commit()) {
        std::fprintf(stderr, "eulapdf: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
