#include "widgets/PageFormat.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>

#include <cmath>

namespace PageFormat {

QString bytesWord()
{
    return QCoreApplication::translate("PageFormat", "Bytes");
}

namespace {

// The unit words, in the interface language: French writes "Ko", "Mo" ...
const char* const kUnits[] = {QT_TRANSLATE_NOOP("PageFormat", "KB"), QT_TRANSLATE_NOOP("PageFormat", "MB"),
                              QT_TRANSLATE_NOOP("PageFormat", "GB"), QT_TRANSLATE_NOOP("PageFormat", "TB"),
                              QT_TRANSLATE_NOOP("PageFormat", "PB")};

QLocale interfaceLocale()
{
    return VantorApp::localeOf(VantorApp::GetInstance()->languageType());
}

// Every size the program shows follows one rule: steps of 1000, as disks
// are sold and as the file lists have always counted, the number written
// as the language writes numbers and the unit in its own word. Below a
// kilobyte the whole bytes. With wholeBare, a whole number drops its decimals.
QString sizeText(qint64 bytes, int decimals, bool wholeBare, QLocale locale)
{
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    if (bytes > -1000 && bytes < 1000)
        return locale.toString(bytes) + QLatin1Char(' ') + bytesWord();
    double value = double(bytes);
    int index = -1;
    do {
        value /= 1000.0;
        ++index;
    } while (std::fabs(value) >= 1000.0 && index < 4);
    // A value that rounds up to the next step is written in that step:
    // 999,999 bytes are "1.0 MB", not "1000.0 KB".
    const double shown = std::round(value * std::pow(10.0, decimals)) / std::pow(10.0, decimals);
    if (std::fabs(shown) >= 1000.0 && index < 4) {
        value /= 1000.0;
        ++index;
    }
    const double whole = std::trunc(value);
    const bool isWhole =
        value == whole || std::fabs(value - whole) <= 1e-12 * std::max(std::fabs(value), std::fabs(whole));
    const QString number = wholeBare && isWhole ? locale.toString(qint64(whole)) : locale.toString(value, 'f', decimals);
    return number + QLatin1Char(' ') + QCoreApplication::translate("PageFormat", kUnits[index]);
}

} // namespace

QString formatDecimalSize(qint64 bytes)
{
    return sizeText(bytes, 1, true, interfaceLocale());
}

QString cardSizeText(qint64 bytes)
{
    return summarySizeText(bytes, interfaceLocale());
}

QString summarySizeText(qint64 bytes, const QLocale& locale)
{
    return sizeText(bytes, 2, false, locale);
}

QString shortenPath(const QString& path)
{
    constexpr int kLimit = 65;
    if (path.size() < kLimit)
        return path;
    const int lastSlash = path.lastIndexOf(QLatin1Char('/'));
    QString tail = lastSlash >= 0 ? path.mid(lastSlash) : path;
    if (tail.size() >= 31)
        tail = tail.right(8);
    QString head = path.left(kLimit - tail.size());
    head.truncate(head.lastIndexOf(QLatin1Char('/')) + 1);
    return head + QStringLiteral("...") + tail;
}

int progressPercent(qint64 done, qint64 total)
{
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return 100;
    // done < total here, so done * 100 cannot exceed what 100 * total fits in long double.
    return int((static_cast<long double>(done) * 100.0L) / static_cast<long double>(total));
}

QFont pageFont(int size, int weight)
{
    QFont font(QStringLiteral("Helvetica Neue"));
    font.setPixelSize(size);
    font.setWeight(weight);
    return font;
}

QFont languageChangeFont(bool largerInEnglish)
{
    const VantorApp* app = VantorApp::GetInstance();
    const bool larger = largerInEnglish && app->m_bStartupComplete && app->languageType() == LangEnglish;
    return pageFont(larger ? 15 : 13, 10);
}

bool isCompletedStatus(const QString& status)
{
    // The worker stores the English word (a summary of many items asks for
    // each of them); older runs stored the word of the interface language.
    if (status == QLatin1String("Completed"))
        return true;
    static const QStringList words = {QStringLiteral("Completed"),  QStringLiteral("完了"),
                                      QStringLiteral("Terminada"),  QStringLiteral("Abgeschlossen"),
                                      QStringLiteral("Completato"), QStringLiteral("Voltooid"),
                                      QStringLiteral("Complété")};
    const QString trimmed = status.trimmed();
    for (const QString& word : words) {
        if (trimmed.compare(word, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString darkTableScrollBar()
{
    return Theme::sheet(QStringLiteral("PageFormat/darkTableScrollBar"), true);
}

QRect eraseNowGeometry(int languageType)
{
    switch (languageType) {
    case LangItalian:
        return QRect(762, 502, 130, 24);
    case LangSpanish:
    case LangDutch:
        return QRect(791, 502, 100, 24);
    case LangGerman:
        return QRect(793, 502, 100, 24);
    case LangFrench:
        return QRect(768, 502, 125, 24);
    default:
        return QRect(812, 502, 79, 24);
    }
}

namespace {

bool hasWideScript(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xF900 && u <= 0xFAFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

bool isHiragana(QChar c)
{
    return c.unicode() >= 0x3041 && c.unicode() <= 0x309F;
}

// Characters a Japanese line must not start with: closing marks, small kana, the long-vowel mark.
bool mayNotStartLine(QChar c)
{
    static const QString closing = QStringLiteral("、。，．・：；？！）」』】〕〉》ー”’)]}!?:;,.%") +
                                   QStringLiteral("ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ");
    return closing.contains(c);
}

// Whether a line may end between text[i] and text[i + 1]. Japanese has no
// spaces, but a word is never cut: a line may end after punctuation or a
// space, after the particles and endings written in hiragana where a word in
// another script follows, and before an opening bracket. Never inside a run
// of katakana, of kanji or of Latin letters.
bool mayBreakAfter(const QString& text, int i)
{
    const QChar a = text.at(i);
    const QChar b = text.at(i + 1);
    if (mayNotStartLine(b))
        return false;
    static const QString opening = QStringLiteral("「『（【〔〈《(“‘");
    if (opening.contains(b))
        return !opening.contains(a);
    if (a.isSpace() || QStringLiteral("、。，．！？!?）」』】〕〉》)").contains(a))
        return true;
    return isHiragana(a) && !isHiragana(b) && !b.isSpace();
}

// The lines a word-wrapping label would show for text at width; Japanese and
// Chinese text breaks only where mayBreakAfter allows, a piece wider than a
// line breaks where it must.
QStringList wrappedLines(const QString& text, const QFont& font, int width, int* forcedCuts = nullptr)
{
    if (forcedCuts)
        *forcedCuts = 0;
    const QFontMetrics metrics(font);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        // The pieces between break opportunities.
        QStringList pieces;
        int start = 0;
        for (int i = 0; i + 1 < paragraph.size(); ++i) {
            if (mayBreakAfter(paragraph, i)) {
                pieces << paragraph.mid(start, i + 1 - start);
                start = i + 1;
            }
        }
        pieces << paragraph.mid(start);
        QString line;
        for (const QString& piece : qAsConst(pieces)) {
            if (line.isEmpty() || metrics.horizontalAdvance(line + piece) <= width) {
                line += piece;
            } else {
                lines << line;
                line = piece;
            }
            // A piece that alone is wider than a line (an address, a path) is
            // cut after its last "/" that fits; a file's name longer than a
            // line after its last "-", "." or "_", else where it has to be.
            static const QRegularExpression nameBreak(QStringLiteral("[-._]"));
            while (metrics.horizontalAdvance(line) > width && line.size() > 1) {
                int fit = line.size() - 1;
                while (fit > 1 && metrics.horizontalAdvance(line.left(fit)) > width)
                    --fit;
                const int slash = line.left(fit).lastIndexOf(QLatin1Char('/'));
                const int mark = line.contains(QLatin1String("://")) ? -1 : line.left(fit).lastIndexOf(nameBreak);
                if (slash > 0)
                    fit = slash + 1;
                else if (mark > 0)
                    fit = mark + 1;
                else if (forcedCuts)
                    ++*forcedCuts;
                lines << line.left(fit);
                line = line.mid(fit);
            }
        }
        lines << line;
    }
    return lines;
}

// Whether a word of the text (a path, an address) is wider than a line.
bool hasOverlongWord(const QString& text, const QFont& font, int width)
{
    const QFontMetrics metrics(font);
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (const QString& word : text.split(blanks, Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > width)
            return true;
    }
    return false;
}

// The lines cut at the width, without the blanks they were broken at.
QString writtenLines(QStringList lines)
{
    for (QString& line : lines) {
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString balanceWrappedText(const QString& text, const QFont& font, int width)
{
    if (width <= 0 || Qt::mightBeRichText(text))
        return text;
    if (!hasWideScript(text))
        return hasOverlongWord(text, font, width) ? writtenLines(wrappedLines(text, font, width)) : text;
    const int paragraphs = text.count(QLatin1Char('\n')) + 1;
    int cuts = 0;
    const int lines = wrappedLines(text, font, width, &cuts).size();
    if (lines <= paragraphs)
        return text;
    // Narrower widths never need fewer lines: find the narrowest with as many,
    // and no word cut that the full width did not cut.
    int low = 1;
    int high = width;
    while (low < high) {
        const int middle = (low + high) / 2;
        int narrowCuts = 0;
        if (wrappedLines(text, font, middle, &narrowCuts).size() <= lines && narrowCuts <= cuts)
            high = middle;
        else
            low = middle + 1;
    }
    return writtenLines(wrappedLines(text, font, high));
}

QString plainToolTip(const QString& text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

void setSheet(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

} // namespace PageFormat
