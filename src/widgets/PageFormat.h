#pragma once

#include <QFont>
#include <QLocale>
#include <QRect>
#include <QString>
#include <QWidget>
#include <QtGlobal>

// Size and path texts shared by the erasure pages, the progress window and the summaries.
namespace PageFormat {

// The word for bytes of every size text, in the interface language.
QString bytesWord();
// Sizes are all written by one rule: steps of 1000, the number as the
// interface language writes numbers, the units in its words ("Ko" in
// French), below a kilobyte the bytes in the word of bytesWord().
// With one decimal, a whole number without it: "0 Bytes", "1.5 KB", "2 MB" (the file lists).
QString formatDecimalSize(qint64 bytes);

// With two decimals, in the interface language: "270.55 GB" (the volume cards).
QString cardSizeText(qint64 bytes);

// With two decimals, in the given locale: "1.54 KB" (the summaries).
QString summarySizeText(qint64 bytes, const QLocale& locale = QLocale());

// A path short enough for the progress window's path line (64 characters at most).
QString shortenPath(const QString& path);

// Share of done in total as a whole percentage, 0..100; 0 when total is not positive.
int progressPercent(qint64 done, qint64 total);

// The pages' font at a size the design gives in points, which it means as
// screen pixels; a point size would come out a third larger on this system.
QFont pageFont(int size, int weight = QFont::Normal);

// The font a window takes after a language change: 13, or 15 in English once
// start-up has finished when largerInEnglish, at weight 10.
QFont languageChangeFont(bool largerInEnglish);

// Where the working window puts its Erase Now button for a language (its
// LanguageType), in the window's coordinates. The button stands over the lower
// right corner of the page on view, so the pages keep their own buttons clear of it.
QRect eraseNowGeometry(int languageType);

// The left edge of the page host in the working window: a page's x plus this
// is the window's x.
constexpr int kPageHostLeft = 219;

// Style rules for the vertical scroll bar of a dark table. Under a table's own
// sheet the default bar is drawn as a black and white checker, or white.
QString darkTableScrollBar();

// Whether a job item's status text means the item was erased completely.
bool isCompletedStatus(const QString& status);

// isCompletedStatus() for the items of a list one after another: the items of
// a run share one stored text for each status, so the answer for the text
// the previous item had is given again without comparing the words.
class CompletedStatus
{
public:
    bool operator()(const QString& status)
    {
        if (!status.isSharedWith(m_last)) {
            m_last = status;
            m_completed = isCompletedStatus(status);
        }
        return m_completed;
    }

private:
    QString m_last;
    bool m_completed = false;
};

// Japanese and Chinese text wraps between any two characters, so a line
// often ends inside a word, or one syllable or a lone "。" short of the width
// and leaves that remainder alone on the last line. For such plain text this
// breaks lines only between words (after punctuation and after the hiragana
// particles and endings, never inside a katakana, kanji or Latin word), picks
// the breaks of the narrowest width that still needs the same number of
// lines, which evens the lines out, and writes them into the text. A path or
// an address wider than a line, which a label would leave running past its
// edge, is broken after a "/" (in any language), and the text's lines are
// written in. Other text, rich text and text that fits on its lines come
// back unchanged.
QString balanceWrappedText(const QString& text, const QFont& font, int width);

// A tool tip that shows the text as it is. Qt draws a tool tip that looks
// like markup as markup, so a name such as "<b>x" or a code such as
// "<U+202E>" would be taken for a tag; such a text is escaped, any other is
// given as it is.
QString plainToolTip(const QString& text);

// A child widget of a window built in code: its object name (what the style
// sheets and the tests find it by) and its place in the parent.
template <typename T> T* makeChild(QWidget* parent, const char* name, const QRect& geometry)
{
    T* widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(geometry);
    return widget;
}

// Sets the widget's sheet unless it has it already: setting a sheet restyles
// the widget and all it holds even when the sheet is the same, and pages are
// themed again each time they are shown.
void setSheet(QWidget* widget, const QString& sheet);

} // namespace PageFormat
