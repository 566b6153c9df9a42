#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// The program's one look. Whether it is light or dark is decided here, from
// the stored theme flag, and nowhere else; the colours are named roles of one
// palette with a light and a dark value, and the style sheets are resource
// files (":/theme/<window>.qss") whose "@role" placeholders are filled from
// that palette. A window asks for its sheets by name instead of carrying
// colour literals and its own light/dark pairs.
//
// A sheet file holds named sections:
//     /* [tile] */          used in both looks
//     /* [title:light] */   used only in the light look
//     /* [title:dark] */    used only in the dark look
// and "Window/section" names one of them.
class QComboBox;

class Theme : public QObject
{
    Q_OBJECT

public:
    static Theme* instance();

    // The current look: the stored dark-theme flag of the application.
    static bool isDark();
    // Makes `index` (1 dark, anything else light) the current look in the
    // application's three theme fields and tells the open windows.
    static void apply(int index);
    // Gives the whole application the keyboard focus ring of the current
    // look. Windows call it when they open; apply() renews it.
    static void applyFocusRing();
    // The same for the look given, for a window that knows the look to come
    // before the flag is set.
    static void applyFocusRing(bool dark);

    // The drop-down list of `combo` gets a frame of the current look each
    // time it opens, not the platform's grey line, which stands out from
    // neither look's list.
    static void frameDropDownList(QComboBox* combo);

    // A palette colour in the current look, or in the look given.
    static QColor color(const QString& role);
    static QColor color(const QString& role, bool dark);
    // The colour's sheet text ("#rrggbb"; "#aarrggbb" with transparency).
    static QString name(const QString& role, bool dark);

    // A style sheet in the current look, or in the look given; empty for an
    // unknown name.
    static QString sheet(const QString& name);
    static QString sheet(const QString& name, bool dark);
    // Gives the widgets of a designer form the sheets the form is drawn
    // with: each "<window>/form.<object name>" sheet goes to the object of
    // that name under `root` (or to `root` itself), in the light look.
    static void applyFormSheets(QWidget* root, const QString& window);
    // Reads the sheets of the windows named, as their first sheet would, on
    // a thread of its own begun before the application object is made: the
    // first sheet asked for meanwhile waits for it.
    static void beginReadingSheetsOf(const QStringList& windows);

    // Gives the interface a family whose Latin letters are proportional: in
    // Japanese one that also holds kana and kanji, in every language when the
    // family the system offers draws Latin letters on a fixed grid. The
    // families the windows name (none installed here) take it too.
    // True when it gave the interface another family.
    static bool applyInterfaceFont(bool japanese);
    // Begins reading the system's font configuration on a thread of its
    // own, before anything asks for a font; applyInterfaceFont() waits for it.
    static void beginFontSetUp();
    // Once the application object is made: reads Qt's list of the system's
    // fonts on a thread of its own, after the set-up; applyInterfaceFont()
    // waits for it too.
    static void beginFontList();
    // Waits for that list, if it is being read: the application object,
    // whose font database it fills, is not taken down under it.
    static void waitForFontList();
    // Waits for the set-up begun by beginFontSetUp(), if any: widgets may
    // be made from then on.
    static void waitForFontSetUp();
    // Whether `font` draws Latin letters all of one width.
    static bool typewritten(const QFont& font);

    // Fills the "@role" placeholders of `text` from the palette.
    static QString fill(const QString& text, bool dark);

    // For checks: every role of the palette, every sheet name (without the
    // look suffix), and the placeholders of `text` the palette does not know.
    static QStringList roles();
    static QStringList sheetNames();
    static QStringList unknownRoles(const QString& text);
    // The raw text of a sheet for the look given, before filling.
    static QString rawSheet(const QString& name, bool dark);

    // The sheets of one window in one look: sheets("title") is
    // Theme::sheet("<window>/title", dark).
    class Sheets
    {
    public:
        Sheets(const char* window, bool dark)
            : m_window(QLatin1String(window) + QLatin1Char('/')), m_dark(dark)
        {
        }
        QString operator()(const char* name) const { return sheet(m_window + QLatin1String(name), m_dark); }

    private:
        QString m_window;
        bool m_dark;
    };

signals:
    // The look changed; windows that are open restyle themselves.
    void changed(bool dark);

private:
    Theme() = default;
};
