#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "platform/SideThreads.h"

#include <QScreen>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QFocusEvent>
#include <QFocusFrame>
#include <QHash>
#include <QLayout>
#include <QMutex>
#include <QSet>
#include <QPointer>
#include <QRegularExpression>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <future>

// The resources live in the static library; registering them here makes sure
// the linker keeps them wherever the theme is used.
static void initThemeResources()
{
    Q_INIT_RESOURCE(theme);
}

namespace {

const QString kRoot = QStringLiteral(":/theme/");
const QString kPalette = QStringLiteral("palette.txt");

struct Colours
{
    QColor light;
    QColor dark;
};

struct Store
{
    QHash<QString, Colours> palette;
    QStringList roles;                // in the palette file's order
    QHash<QString, QString> sections; // "Window/name", "Window/name:light", "Window/name:dark"
    QStringList names;                // sheet names without the look suffix
    QSet<QString> windowsRead;        // the sheet files read so far, by window
    bool allRead = false;
};

QString readResource(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// palette.txt: one role a line, "name light dark", "#" starts a comment line.
void loadPalette(Store& store)
{
    const QStringList lines = readResource(kRoot + kPalette).split(QLatin1Char('\n'));
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Runs of blanks part the three fields; no pattern, which would be
        // compiled again for every line of the file.
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        if (parts.size() != 3)
            continue;
        store.palette.insert(parts.at(0), {QColor(parts.at(1)), QColor(parts.at(2))});
        store.roles << parts.at(0);
    }
}

// One window's file, "<window>.qss", once.
void loadSheets(Store& store, const QString& window)
{
    if (store.windowsRead.contains(window))
        return;
    store.windowsRead.insert(window);
    static const QRegularExpression header(
        QStringLiteral("^/\\*\\s*\\[([A-Za-z0-9_.-]+)(:light|:dark)?\\]\\s*\\*/\\s*$"));
    // Comments are for the reader of the file: a note above the next
    // section must not end up in the sheet before it.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QString key;
    QStringList body;
    auto flush = [&] {
        if (!key.isEmpty())
            store.sections.insert(key, body.join(QLatin1Char('\n')).remove(comment).trimmed());
        body.clear();
    };
    for (const QString& line : readResource(kRoot + window + QStringLiteral(".qss")).split(QLatin1Char('\n'))) {
        // Only a comment line can be a header.
        const QString trimmed = line.trimmed();
        const QRegularExpressionMatch m =
            trimmed.startsWith(QLatin1String("/*")) ? header.match(trimmed) : QRegularExpressionMatch();
        if (m.hasMatch()) {
            flush();
            const QString name = window + QLatin1Char('/') + m.captured(1);
            key = name + m.captured(2);
            if (!store.names.contains(name))
                store.names << name;
        } else if (!key.isEmpty()) {
            body << line;
        }
    }
    flush();
}

// The palette at once; each window's sheets when a sheet of that window is
// first asked for, so a start reads the few files its first windows use and
// not every window's. Every access holds the lock: the store grows as it is used.
QMutex s_storeLock;

Store& store()
{
    static Store loaded = [] {
        initThemeResources();
        Store s;
        loadPalette(s);
        return s;
    }();
    return loaded;
}

void loadAllSheets(Store& s)
{
    if (s.allRead)
        return;
    s.allRead = true;
    const QStringList files = QDir(kRoot).entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
    for (const QString& fileName : files)
        loadSheets(s, fileName.left(fileName.size() - 4));
}

QString windowOf(const QString& name)
{
    return name.section(QLatin1Char('/'), 0, 0);
}

const QRegularExpression& placeholder()
{
    static const QRegularExpression re(QStringLiteral("@([A-Za-z][A-Za-z0-9_]*)"));
    return re;
}

// Puts one QFocusFrame around the drop-down box or list that the keyboard
// moved the focus to, and takes it away when the focus leaves.
class FocusFrameFollower : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        auto* widget = qobject_cast<QWidget*>(object);
        if (!widget || !(qobject_cast<QComboBox*>(widget) || qobject_cast<QAbstractItemView*>(widget)))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool byKeyboard = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                                reason == Qt::ShortcutFocusReason;
        if (event->type() == QEvent::FocusIn && byKeyboard) {
            if (!m_frame)
                m_frame = new QFocusFrame(widget);
            // Its own sheet: the sheets of the window it sits in must not take its border away.
            const QString sheet = Theme::sheet(QStringLiteral("Focus/frame"), Theme::isDark());
            if (m_frame->styleSheet() != sheet)
                m_frame->setStyleSheet(sheet);
            m_frame->setWidget(widget);
        } else if (m_frame && m_frame->widget() == widget && reason != Qt::PopupFocusReason) {
            // A drop-down list opening takes the focus for a moment: the ring stays.
            m_frame->setWidget(nullptr);
        }
        return false;
    }

private:
    QPointer<QFocusFrame> m_frame;
};

// Frames a drop-down list in the current look each time it opens.
class ListFramer : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            auto* frame = static_cast<QWidget*>(object);
            const QString sheet = Theme::sheet(QStringLiteral("DropDownList/frame"));
            if (frame->styleSheet() != sheet)
                frame->setStyleSheet(sheet);
            showEveryEntry(frame);
        }
        return false;
    }

private:
    // The list's window was sized before its frame and the box's sheet took
    // effect: a short list (the most the box shows at once, or fewer) is
    // made tall enough to show every entry without scrolling.
    static void showEveryEntry(QWidget* frame)
    {
        auto* combo = qobject_cast<QComboBox*>(frame->parentWidget());
        auto* view = frame->findChild<QAbstractItemView*>();
        if (!combo || !view || combo->count() == 0 || combo->count() > combo->maxVisibleItems())
            return;
        frame->ensurePolished();
        view->ensurePolished();
        // Laid out at the size it was given, to see what the rows get.
        if (QLayout* layout = frame->layout())
            layout->activate();
        int rows = 0;
        for (int i = 0; i < combo->count(); ++i)
            rows += view->sizeHintForRow(i);
        const int extra = rows + 2 * view->frameWidth() - view->height();
        if (extra <= 0)
            return;
        const int needed = frame->height() + extra;
        QRect geometry = frame->geometry();
        geometry.setHeight(needed);
        // Kept on the screen: a list that would run off its bottom opens upwards.
        if (const QScreen* screen = combo->screen()) {
            const QRect room = screen->availableGeometry();
            if (geometry.bottom() > room.bottom())
                geometry.moveBottom(room.bottom());
        }
        frame->setGeometry(geometry);
        if (QLayout* layout = frame->layout())
            layout->activate();
    }
};

} // namespace

void Theme::frameDropDownList(QComboBox* combo)
{
    // The list's window is made with the view and lives as long as the box.
    QWidget* container = combo->view()->parentWidget();
    static ListFramer* framer = new ListFramer(instance());
    container->installEventFilter(framer);
}

Theme* Theme::instance()
{
    static Theme* theme = new Theme;
    return theme;
}

bool Theme::isDark()
{
    return VantorApp::GetInstance()->m_bDarkTheme;
}

void Theme::apply(int index)
{
    index = index == 1 ? 1 : 0;
    VantorApp* app = VantorApp::GetInstance();
    app->m_bDarkTheme = index == 1;
    app->m_themeState = index;
    app->m_themeIndex = index;
    applyFocusRing();
    emit instance()->changed(index == 1);
}

void Theme::applyFocusRing()
{
    applyFocusRing(isDark());
}

void Theme::applyFocusRing(bool dark)
{
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application)
        return;
    const QString ring = sheet(QStringLiteral("Focus/ring"), dark);
    // Setting the same sheet again would restyle every widget for nothing.
    if (application->styleSheet() != ring)
        application->setStyleSheet(ring);
    // Drop-down boxes and lists draw their own frames, where an outline never
    // shows: a focus frame drawn around them carries the same ring, when the
    // keyboard brought the focus there (a click into a list shows none).
    static FocusFrameFollower* follower = nullptr;
    if (!follower) {
        follower = new FocusFrameFollower(application);
        application->installEventFilter(follower);
    }
}

QColor Theme::color(const QString& role)
{
    return color(role, isDark());
}

QColor Theme::color(const QString& role, bool dark)
{
    const QMutexLocker lock(&s_storeLock);
    const auto it = store().palette.constFind(role);
    if (it == store().palette.constEnd())
        return QColor();
    return dark ? it->dark : it->light;
}

QString Theme::name(const QString& role, bool dark)
{
    const QColor c = color(role, dark);
    if (!c.isValid())
        return QString();
    // Upper case, as the sheets have always been written.
    return (c.alpha() == 255 ? c.name(QColor::HexRgb) : c.name(QColor::HexArgb)).toUpper();
}

QString Theme::sheet(const QString& name)
{
    return sheet(name, isDark());
}

QString Theme::rawSheet(const QString& name, bool dark)
{
    const QMutexLocker lock(&s_storeLock);
    loadSheets(store(), windowOf(name));
    const QHash<QString, QString>& sections = store().sections;
    const QString own = name + (dark ? QStringLiteral(":dark") : QStringLiteral(":light"));
    const auto it = sections.constFind(own);
    if (it != sections.constEnd())
        return *it;
    return sections.value(name);
}

QString Theme::sheet(const QString& name, bool dark)
{
    return fill(rawSheet(name, dark), dark);
}

void Theme::beginReadingSheetsOf(const QStringList& windows)
{
    static std::future<void> reading;
    if (!reading.valid())
        reading = SideThreads::start([windows] {
            const QMutexLocker lock(&s_storeLock);
            for (const QString& window : windows)
                loadSheets(store(), window);
        });
}

void Theme::applyFormSheets(QWidget* root, const QString& window)
{
    const QString prefix = window + QStringLiteral("/form.");
    QStringList names;
    {
        const QMutexLocker lock(&s_storeLock);
        loadSheets(store(), window);
        names = store().names;
    }
    for (const QString& name : qAsConst(names)) {
        if (!name.startsWith(prefix))
            continue;
        const QString objectName = name.mid(prefix.size());
        QWidget* target = root->objectName() == objectName ? root : root->findChild<QWidget*>(objectName);
        if (target)
            target->setStyleSheet(sheet(name, false));
    }
}

namespace {

std::shared_future<void> s_fontSetUp;
std::future<void> s_fontList;

} // namespace

void Theme::beginFontSetUp()
{
    // Reading the configuration and the font cache is most of what the first
    // font asked for costs; it needs nothing of Qt. The configuration it
    // makes is the process's own, which Qt's font database then finds made.
    if (!s_fontSetUp.valid())
        s_fontSetUp = SideThreads::start([] { FcInit(); }).share();
}

void Theme::beginFontList()
{
    // Qt's list of the system's fonts is the process's, made once, under
    // its own lock, by whichever thread first asks for a font by name: made
    // here, it is ready when the first text is measured. So are the families
    // the interface's font falls back on, which Qt keeps for every thread
    // once a text in it is measured (in a font of its own: a copy would share
    // its record of engines with the original, which each thread replaces).
    if (s_fontSetUp.valid() && !s_fontList.valid())
        s_fontList = SideThreads::start([setUp = s_fontSetUp] {
            setUp.wait();
            const QFontDatabase fonts;
            const QFont interface(QGuiApplication::font().family());
            (void)QFontMetrics(interface).height();
        });
}

void Theme::waitForFontList()
{
    if (s_fontList.valid())
        s_fontList.get();
}

void Theme::waitForFontSetUp()
{
    if (s_fontSetUp.valid())
        s_fontSetUp.wait();
}

bool Theme::typewritten(const QFont& font)
{
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(QStringLiteral("iiii")) ==
           metrics.horizontalAdvance(QStringLiteral("MMMM"));
}

bool Theme::applyInterfaceFont(bool japanese)
{
    // Best first. A Japanese session makes the system offer its Japanese
    // gothic, whose Latin letters are those of a typewriter. A family is
    // judged by what it draws: the system may know it under another name.
    static const char* const japaneseFamilies[] = {"Noto Sans CJK JP", "IPAPGothic", "TakaoPGothic",
                                                   "VL PGothic"};
    static const char* const latinFamilies[] = {"DejaVu Sans", "Noto Sans", "Liberation Sans"};
    // Begun at start: two set-ups at once would each read it all.
    waitForFontSetUp();
    waitForFontList();
    const QFont current = QGuiApplication::font();
    auto firstUsable = [&](const auto& families, bool kana) {
        for (const char* family : families) {
            QFont font = current;
            font.setFamily(QLatin1String(family));
            if (!typewritten(font) && (!kana || QFontMetrics(font).inFontUcs4(0x30D5))) // フ
                return QString::fromLatin1(family);
        }
        return QString();
    };
    QString chosen = japanese ? firstUsable(japaneseFamilies, true) : QString();
    if (chosen.isEmpty() && typewritten(current))
        chosen = firstUsable(latinFamilies, false);
    if (chosen.isEmpty())
        return false;
    const bool another = chosen != current.family();
    if (another) {
        QFont font = current;
        font.setFamily(chosen);
        QGuiApplication::setFont(font);
    }
    // The families the windows name: none of them is installed here.
    for (const char* family : {"Helvetica Neue", "Helvetica", "Roboto", "Arial"}) {
        QFont::removeSubstitutions(QLatin1String(family));
        QFont::insertSubstitution(QLatin1String(family), chosen);
    }
    return another;
}

QString Theme::fill(const QString& text, bool dark)
{
    QString out;
    out.reserve(text.size());
    int last = 0;
    QRegularExpressionMatchIterator it = placeholder().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QString value = name(m.captured(1), dark);
        if (value.isEmpty())
            continue; // left as it is, so a check can find it
        out += text.midRef(last, m.capturedStart() - last);
        out += value;
        last = m.capturedEnd();
    }
    out += text.midRef(last);
    return out;
}

QStringList Theme::roles()
{
    const QMutexLocker lock(&s_storeLock);
    return store().roles;
}

QStringList Theme::sheetNames()
{
    const QMutexLocker lock(&s_storeLock);
    loadAllSheets(store());
    return store().names;
}

QStringList Theme::unknownRoles(const QString& text)
{
    QStringList unknown;
    const QMutexLocker lock(&s_storeLock);
    QRegularExpressionMatchIterator it = placeholder().globalMatch(text);
    while (it.hasNext()) {
        const QString role = it.next().captured(1);
        if (!store().palette.contains(role) && !unknown.contains(role))
            unknown << role;
    }
    return unknown;
}
