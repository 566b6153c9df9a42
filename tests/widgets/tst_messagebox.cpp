/*
 * Builds real message boxes and checks their buttons, answers, keys, window flags, shape, place
 * and text layout. Where an answer matters, runWith queues an action that runs inside the box's
 * own event loop and returns the code the box ended with; tests of layout alone show the box or
 * merely construct it. The dark theme flag of the application is shared by all tests, so init sets
 * it to light before each row. Theme and translator have to be set before a box is built, because
 * it takes its looks and button texts at construction.
 */
#include "app/VantorApp.h"
#include "widgets/FramelessWindow.h"
#include "widgets/MessageBox.h"
#include "theme/Theme.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <functional>

class tst_MessageBox : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void buttons_data();
    void buttons();
    void windowManagerCloseRefuses_data();
    void windowManagerCloseRefuses();
    void escapeDoesNotClose();
    void returnPressesTheDefault_data();
    void returnPressesTheDefault();
    void returnPressesTheFocusedButton();
    void keptAboveItsOwner_data();
    void keptAboveItsOwner();
    void theme_data();
    void theme();
    void cutToItsRoundedShape_data();
    void cutToItsRoundedShape();
    void placedRightOfCentre();
    void dragMovesWindow();
    void longTextsAreShownWhole();
    void longPathBreaksAfterASlash();
    void tallTextScrollsOnTheScreen_data();
    void tallTextScrollsOnTheScreen();
    void plainOkIsNeverTranslated();
};

namespace {

// The buttons left to right, once the box is laid out.
QList<QPushButton*> buttonsOf(QWidget* box)
{
    // findChildren gives the order of the object tree, not that on the screen. Positions are
    // mapped to the box because buttons may have different parents, whose own coordinates could
    // not be compared.
    QList<QPushButton*> list = box->findChildren<QPushButton*>();
    std::sort(list.begin(), list.end(), [box](QPushButton* a, QPushButton* b) {
        return a->mapTo(box, QPoint()).x() < b->mapTo(box, QPoint()).x();
    });
    return list;
}

// Runs the box and performs `action` on it from inside its event loop.
int runWith(MessageBox& box, const std::function<void()>& action)
{
    // Queued before exec() starts, so it fires once the box's event loop is running. With the box
    // as context it is dropped if the box is destroyed first.
    QTimer::singleShot(0, &box, action);
    // An action that fails to close the box ends here with -99, which is none of the answer codes,
    // so a comparison of the result fails instead of the test hanging. The timer belongs to the
    // box and does not outlive it.
    QTimer::singleShot(TimeBounds::kHangMs, &box, [&box] { box.done(-99); }); // never hang
    return box.exec();
}

} // namespace

void tst_MessageBox::init()
{
    // The flag lives in the application object and keeps its value between tests, also when a dark
    // row stops early on a failed check.
    VantorApp::GetInstance()->m_bDarkTheme = false;
}

void tst_MessageBox::buttons_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QStringList>("texts");
    // One code for each text, at the same index: the answer exec() returns when that button is
    // clicked.
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<QSize>("size");

    // Lower limits for the width but exact values for the height: a button may grow wider with its
    // text, never taller.
    const QSize wide(77, 25), compact(64, 28);
    QTest::newRow("ok") << 0 << QStringList{"OK"} << QList<int>{0} << wide;
    QTest::newRow("ok cancel") << 1 << QStringList{"OK", "Cancel"} << QList<int>{0, 5} << wide;
    // A role without a name shows the same single OK as role 0, but in the compact size; the
    // height of 28 instead of 25 tells the two apart.
    QTest::newRow("unnamed 2 falls back to ok") << 2 << QStringList{"OK"} << QList<int>{0} << compact;
    QTest::newRow("unnamed 3 falls back to ok") << 3 << QStringList{"OK"} << QList<int>{0} << compact;
    QTest::newRow("proceed") << 4 << QStringList{"Proceed"} << QList<int>{4} << wide;
    QTest::newRow("yes no") << 5 << QStringList{"Yes", "No"} << QList<int>{2, 3} << wide;
    QTest::newRow("yes no cancel") << 6 << QStringList{"Yes", "No", "Cancel"} << QList<int>{2, 3, 5}
                                   << compact;
    // Cancel stands on the left here, so the codes run 5, 4 and not in rising order.
    QTest::newRow("proceed cancel") << 7 << QStringList{"Cancel", "Proceed"} << QList<int>{5, 4} << compact;
    QTest::newRow("out of range") << 42 << QStringList{"OK"} << QList<int>{0} << compact;
}

void tst_MessageBox::buttons()
{
    QFETCH(int, role);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, codes);
    QFETCH(QSize, size);

    // A click ends the box, so each button gets a new one. For "yes no cancel" three boxes are
    // run, which return 2, 3 and 5 in turn.
    for (int i = 0; i < texts.size(); ++i) {
        MessageBox box(QStringLiteral("Title"), QStringLiteral("Text"), MessageIcon::Question,
                       static_cast<ButtonRole>(role));
        QStringList seen;
        // A check that fails in this lambda leaves only the lambda. No click follows then, and the
        // time limit in runWith ends the box.
        const int result = runWith(box, [&] {
            const QList<QPushButton*> list = buttonsOf(&box);
            for (QPushButton* b : list) {
                seen << b->text();
                // The designed size, or wider where the text needs it.
                QCOMPARE(b->height(), size.height());
                QVERIFY(b->width() >= size.width());
                // The text must be narrower than its button, not just as wide, or its first and
                // last letters would touch the edges.
                QVERIFY(b->fontMetrics().horizontalAdvance(b->text()) < b->width());
            }
            // With fewer buttons than expected nothing is clicked, and the comparison of the texts
            // reports the difference instead of an index past the end of the list.
            if (i < list.size())
                list.at(i)->click();
        });
        QCOMPARE(seen, texts);
        QCOMPARE(result, codes.at(i));
    }
}

// Closing the window from outside counts as the most cautious answer of the role: Cancel, No where
// the choice is Yes or No, and OK only where the box merely informs.
void tst_MessageBox::windowManagerCloseRefuses_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("expected");
    QTest::newRow("ok") << 0 << int(MessageBox::ResultOk);
    QTest::newRow("ok cancel") << 1 << int(MessageBox::ResultCancel);
    // The box has no Cancel button, yet closing it gives Cancel, so closing is never taken for
    // consent.
    QTest::newRow("proceed") << 4 << int(MessageBox::ResultCancel);
    QTest::newRow("yes no") << 5 << int(MessageBox::ResultNo);
    QTest::newRow("yes no cancel") << 6 << int(MessageBox::ResultCancel);
    QTest::newRow("proceed cancel") << 7 << int(MessageBox::ResultCancel);
}

void tst_MessageBox::windowManagerCloseRefuses()
{
    QFETCH(int, role);
    QFETCH(int, expected);
    MessageBox box(QStringLiteral("T"), QStringLiteral("M"), MessageIcon::Warning,
                   static_cast<ButtonRole>(role));
    // close() sends the box a close event, the same kind that a window manager's close request
    // leads to.
    const int result = runWith(box, [&box] { box.close(); });
    QCOMPARE(result, expected);
}

// A plain QDialog is rejected by Escape; this box has to stay open and wait for a button.
void tst_MessageBox::escapeDoesNotClose()
{
    MessageBox box(QStringLiteral("T"), QStringLiteral("M"), MessageIcon::Warning, ButtonRole::YesNo);
    bool stillOpen = false;
    const int result = runWith(box, [&box, &stillOpen] {
        QTest::keyClick(&box, Qt::Key_Escape);
        // Read before the click below, which closes the box in any case.
        stillOpen = box.isVisible();
        buttonsOf(&box).first()->click();
    });
    QVERIFY(stillOpen);
    QCOMPARE(result, int(MessageBox::ResultYes));
}

void tst_MessageBox::returnPressesTheDefault_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("expected");
    QTest::newRow("ok") << 0 << int(Qt::Key_Return) << "OK" << int(MessageBox::ResultOk);
    // The keypad's Enter has a key code of its own and must work like Return.
    QTest::newRow("ok by keypad enter") << 0 << int(Qt::Key_Enter) << "OK" << int(MessageBox::ResultOk);
    QTest::newRow("ok cancel") << 1 << int(Qt::Key_Return) << "OK" << int(MessageBox::ResultOk);
    QTest::newRow("proceed") << 4 << int(Qt::Key_Return) << "Proceed" << int(MessageBox::ResultProceed);
    // The stop question: the filled No keeps the run going.
    QTest::newRow("yes no") << 5 << int(Qt::Key_Return) << "No" << int(MessageBox::ResultNo);
    // Where the role has both a way forward and a Cancel, plain OK and Cancel excepted, the
    // default is Cancel, so a hasty Return changes nothing.
    QTest::newRow("yes no cancel") << 6 << int(Qt::Key_Return) << "Cancel" << int(MessageBox::ResultCancel);
    QTest::newRow("proceed cancel") << 7 << int(Qt::Key_Return) << "Cancel" << int(MessageBox::ResultCancel);
}

void tst_MessageBox::returnPressesTheDefault()
{
    QFETCH(int, role);
    QFETCH(int, key);
    QFETCH(QString, focused);
    QFETCH(int, expected);
    MessageBox box(QStringLiteral("T"), QStringLiteral("M"), MessageIcon::Question, static_cast<ButtonRole>(role));
    QString focusText, defaultText;
    const int result = runWith(box, [&] {
        // The ring and the default are on one button.
        if (auto* b = qobject_cast<QPushButton*>(box.focusWidget()))
            focusText = b->text();
        for (QPushButton* b : box.findChildren<QPushButton*>()) {
            // The texts of all default buttons are joined, so a second default would show up as
            // "YesNo" and a missing one as an empty string; both fail the comparison.
            if (b->isDefault())
                defaultText += b->text();
        }
        // Sent to the box itself and not to the focused button, so it is the dialog's default that
        // answers.
        QTest::keyClick(&box, Qt::Key(key));
    });
    QCOMPARE(focusText, focused);
    QCOMPARE(defaultText, focused);
    QCOMPARE(result, expected);
}

void tst_MessageBox::returnPressesTheFocusedButton()
{
    MessageBox box(QStringLiteral("T"), QStringLiteral("M"), MessageIcon::Question, ButtonRole::YesNo);
    const int result = runWith(box, [&box] {
        // The user moves the focus from No to Yes; Return then answers Yes.
        QTest::keyClick(&box, Qt::Key_Backtab, Qt::ShiftModifier);
        // Sent to the widget that now has the focus. An answer of No would mean that the first
        // default had won over the user's choice.
        QTest::keyClick(box.focusWidget(), Qt::Key_Return);
    });
    QCOMPARE(result, int(MessageBox::ResultYes));
}

void tst_MessageBox::keptAboveItsOwner_data()
{
    QTest::addColumn<bool>("asParent");
    QTest::newRow("given as parent") << true;
    QTest::newRow("opened over the active window") << false;
}

// The box has to belong to the window it covers, whether that window is passed as parent or is
// just the active one.
void tst_MessageBox::keptAboveItsOwner()
{
    QFETCH(bool, asParent);
    QWidget owner;
    owner.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    owner.resize(200, 100);
    owner.show();
    QApplication::setActiveWindow(&owner);
    // Without a parent the box can only go by the active window, so the owner must be active
    // before the box is built.
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    MessageBox box(QStringLiteral("T"), QStringLiteral("M"), MessageIcon::Information, ButtonRole::Ok,
                   asParent ? &owner : nullptr);
    QWindow* transientParent = nullptr;
    Qt::WindowFlags nativeFlags;
    // Read from inside the event loop, while the box is open and its native window is set up.
    runWith(box, [&box, &transientParent, &nativeFlags] {
        transientParent = box.windowHandle()->transientParent();
        nativeFlags = box.windowHandle()->flags();
        box.done(0);
    });
    QCOMPARE(transientParent, owner.windowHandle());
    // Only a dialog-type window is marked transient by the window system: the
    // native window is made one, not only the widget.
    QCOMPARE(box.windowType(), Qt::Dialog);
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    // Compared for equality under the type mask, because window types share bits: Qt::Tool is 0xb
    // and contains the 0x3 of Qt::Dialog, so a simple bit test would accept a tool window too.
    QCOMPARE(nativeFlags & Qt::WindowType_Mask, Qt::WindowFlags(Qt::Dialog));
    QVERIFY(nativeFlags & Qt::FramelessWindowHint);
}

void tst_MessageBox::theme_data()
{
    QTest::addColumn<bool>("dark");
    // The number is cast to MessageIcon: 0 is information, 1 warning and 2 question. The dark
    // theme uses the image of the same name with a D at its end.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("image");
    QTest::newRow("light information") << false << 0 << ":/images/images/Message/Information.png";
    QTest::newRow("light warning") << false << 1 << ":/images/images/Message/Warning.png";
    QTest::newRow("light question") << false << 2 << ":/images/images/Message/Question.png";
    QTest::newRow("dark information") << true << 0 << ":/images/images/Message/InformationD.png";
    QTest::newRow("dark warning") << true << 1 << ":/images/images/Message/WarningD.png";
    QTest::newRow("dark question") << true << 2 << ":/images/images/Message/QuestionD.png";
}

void tst_MessageBox::theme()
{
    QFETCH(bool, dark);
    QFETCH(int, icon);
    QFETCH(QString, image);
    // Has to come before the box is built; the end of this test shows that an open box does not
    // follow the flag.
    VantorApp::GetInstance()->m_bDarkTheme = dark;
    MessageBox box(QStringLiteral("Title"), QStringLiteral("Message"), static_cast<MessageIcon>(icon),
                   ButtonRole::Ok);
    auto* iconLabel = box.findChild<QLabel*>(QStringLiteral("IconLabel"));
    QVERIFY(iconLabel);
    // Compared as images, pixel by pixel, since QPixmap has no comparison of contents.
    QCOMPARE(iconLabel->pixmap(Qt::ReturnByValue).toImage(), QPixmap(image).toImage());
    auto* text = box.findChild<QLabel*>(QStringLiteral("MessageString"));
    QCOMPARE(text->text(), QStringLiteral("Message"));
    QCOMPARE(box.findChild<QLabel*>(QStringLiteral("label"))->text(), QStringLiteral("Title"));
    QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(box.testAttribute(Qt::WA_TranslucentBackground));
    // One box per message: the text sits on the ground of the box around it,
    // not on a second box of its own.
    const QImage drawn = box.grab().toImage();
    // Two points at half the label's height: one 20 pixels in from its right edge, clear of the
    // short word, the other 3 pixels left of the label and so on the box itself. The same colour
    // at both means the label paints no ground of its own.
    const QPoint inside = text->mapTo(&box, QPoint(text->width() - 20, text->height() / 2));
    const QPoint beside = text->mapTo(&box, QPoint(-3, text->height() / 2));
    QCOMPARE(QColor(drawn.pixel(inside)).name(), QColor(drawn.pixel(beside)).name());
    // A theme change after construction leaves an open box as it is.
    const QString sheet = text->styleSheet();
    VantorApp::GetInstance()->m_bDarkTheme = !dark;
    QCOMPARE(text->styleSheet(), sheet);
}

void tst_MessageBox::cutToItsRoundedShape_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

// Without a compositor the see-through corners of a rounded window would show
// black: the window's shape leaves them out and keeps all it draws.
void tst_MessageBox::cutToItsRoundedShape()
{
    QFETCH(bool, dark);
    VantorApp::GetInstance()->m_bDarkTheme = dark;
    MessageBox box(QStringLiteral("Title"), QStringLiteral("Message"), MessageIcon::Information, ButtonRole::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRegion shape = Frameless::drawnShape(&box);
    const QRect r = box.rect();
    // QRect's right and bottom are the last pixels inside, so these are four real pixels of the
    // box and not points just outside it.
    for (const QPoint& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
        QVERIFY2(!shape.contains(corner), qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
    // The centre and the middle of each side, one pixel in. For a box of 386 x 157 they are
    // (192,78), (192,1), (1,78), (192,155) and (384,78), so the shape may lose its corners but no
    // part of its straight edges.
    for (const QPoint& kept : {r.center(), QPoint(r.center().x(), 1), QPoint(1, r.center().y()),
                               QPoint(r.center().x(), r.bottom() - 1), QPoint(r.right() - 1, r.center().y())})
        QVERIFY2(shape.contains(kept), qPrintable(QStringLiteral("%1,%2").arg(kept.x()).arg(kept.y())));
    VantorApp::GetInstance()->m_bDarkTheme = false;
}

void tst_MessageBox::placedRightOfCentre()
{
    MessageBox box(QStringLiteral("T"), QStringLiteral("M"), MessageIcon::Information, ButtonRole::Ok);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    QCOMPARE(box.size(), QSize(386, 157));
    // The place is set at construction, before the box is shown: centred over all screens
    // together, then 52 pixels to the right. On a single screen of 1024 x 768 this gives x = 319 +
    // 52 = 371 and y = 305, the half pixel being dropped.
    QCOMPARE(box.pos(), QPoint((desktop.width() - 386) / 2 + 52, (desktop.height() - 157) / 2));
}

void tst_MessageBox::dragMovesWindow()
{
    MessageBox box(QStringLiteral("T"), QStringLiteral("M"), MessageIcon::Information, ButtonRole::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QPoint start = box.frameGeometry().topLeft();
    const QPoint grab(10, 10);
    // A press carries the button twice, as the one that caused the event and as one now held. A
    // move is caused by no button, so only its last button argument says that the left one is
    // down.
    QMouseEvent press(QEvent::MouseButtonPress, grab, box.mapToGlobal(grab), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&box, &press);
    // Worked out before the move is sent, as the box's own coordinates shift with it. The window
    // must follow by exactly the 40 and 25 pixels of the pointer.
    const QPoint to = box.mapToGlobal(grab) + QPoint(40, 25);
    QMouseEvent move(QEvent::MouseMove, box.mapFromGlobal(to), to, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&box, &move);
    QCOMPARE(box.frameGeometry().topLeft(), start + QPoint(40, 25));
    QMouseEvent release(QEvent::MouseButtonRelease, grab, to, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&box, &release);
    // Moving without a held button after the release does not drag.
    const QPoint after = box.pos();
    QMouseEvent hover(QEvent::MouseMove, grab, to + QPoint(30, 30), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&box, &hover);
    QCOMPARE(box.pos(), after);
}

void tst_MessageBox::longTextsAreShownWhole()
{
    // German has the longest button texts; the message needs four lines.
    QTranslator german;
    QVERIFY(
        german.load(QStringLiteral("LANG_DE"), QStringLiteral(VANTOR_INNER_RESOURCES_DIR "/Translation/DE")));
    // Installed before the boxes are built, or their buttons would have English texts.
    QCoreApplication::installTranslator(&german);
    const QString message =
        QStringLiteral("Sie haben einen Ordner des Betriebssystems ausgewählt. Dieser Ordner "
                       "kann nicht gelöscht werden, weil das System ihn braucht.");
    for (ButtonRole role : {ButtonRole::YesNoCancel, ButtonRole::ProceedCancel, ButtonRole::OkCancel}) {
        MessageBox box(QStringLiteral("Dateien suchen"), message, MessageIcon::Warning, role);
        for (QPushButton* b : box.findChildren<QPushButton*>()) {
            QVERIFY2(b->fontMetrics().horizontalAdvance(b->text()) < b->width(), qPrintable(b->text()));
            // The lower right corner of each button lies in the box, so buttons made wider for
            // long texts are not pushed out of it.
            QVERIFY(box.rect().contains(b->mapTo(&box, b->rect().bottomRight())));
        }
        auto* text = box.findChild<QLabel*>(QStringLiteral("MessageString"));
        // heightForWidth is the height the wrapped text needs at the label's width; a label lower
        // than that would cut off its last line.
        QVERIFY(text->heightForWidth(text->width()) <= text->height());
        QVERIFY(box.rect().contains(text->mapTo(&box, text->rect().bottomRight())));
        // Long texts make the box taller, never wider.
        QCOMPARE(box.width(), 386);
    }
    QCoreApplication::removeTranslator(&german);
}

// A path wider than a line breaks after a "/", inside the text's edges and
// above the button; what is read from the box is the message as given.
void tst_MessageBox::longPathBreaksAfterASlash()
{
    const QString message = QStringLiteral("Selected report saved successfully.\n/home/someone/.local/share/"
                                           "VantorFileEraser/saved-reports/2026/Local1234 Erase File Folders.pdf");
    MessageBox box(QStringLiteral("Save Complete"), message, MessageIcon::Information, ButtonRole::Ok);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    auto* text = box.findChild<QLabel*>(QStringLiteral("MessageString"));
    // The label's text has line breaks added by the box, so the message as it was given is kept in
    // the accessible name.
    QCOMPARE(text->accessibleName(), message);
    const QStringList lines = text->text().split(QLatin1Char('\n'));
    // The message comes with two lines; more than three means that the path alone was broken at
    // least twice.
    QVERIFY2(lines.size() > 3, qPrintable(text->text()));
    for (const QString& line : lines)
        QVERIFY2(text->fontMetrics().horizontalAdvance(line) <= text->contentsRect().width(), qPrintable(line));
    QVERIFY2(lines.at(1).endsWith(QLatin1Char('/')), qPrintable(text->text()));
    // Line breaks and spaces are taken out on both sides, since a break may stand where a space
    // was. What remains must be equal: wrapping loses no character and adds no other.
    QCOMPARE(QString(text->text()).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')),
             QString(message).remove(QLatin1Char('\n')).remove(QLatin1Char(' ')));
    QVERIFY(text->heightForWidth(text->width()) <= text->height());
    auto* ok = box.findChild<QPushButton*>();
    QVERIFY(box.rect().contains(QRect(ok->mapTo(&box, QPoint(0, 0)), ok->size())));
    // Measured from the height the text needs and not from the label's lower edge, so the button
    // clears the last line that is drawn.
    QVERIFY(ok->mapTo(&box, QPoint(0, 0)).y() >=
            text->mapTo(&box, QPoint(0, text->heightForWidth(text->width()))).y());
}

void tst_MessageBox::tallTextScrollsOnTheScreen_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("text");
    QStringList lines;
    for (int i = 1; i <= 120; ++i)
        lines << QStringLiteral("/home/someone/Documents/report %1.pdf: refused").arg(i);
    QTest::newRow("many lines, one button") << int(ButtonRole::Ok) << lines.join(QLatin1Char('\n'));
    // One paragraph without a line break, so all of its height comes from wrapping, and with three
    // buttons to keep in sight.
    QTest::newRow("one long paragraph, three buttons")
        << int(ButtonRole::YesNoCancel)
        << QStringLiteral("The erasure task could not be scheduled because of a long reason. ").repeated(90);
}

// A text taller than the screen scrolls inside the box: the box fits the
// screen it is shown on (here smaller than 1024 x 768) with its buttons in
// sight, and the whole text can be scrolled to.
void tst_MessageBox::tallTextScrollsOnTheScreen()
{
    QFETCH(int, role);
    QFETCH(QString, text);
    MessageBox box(QStringLiteral("Schedule Erasure"), text, MessageIcon::Warning, ButtonRole(role));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // A condition of the test itself: on a taller screen the text might fit without scrolling and
    // the checks below would prove nothing.
    QVERIFY(screen.height() <= 768);
    QVERIFY2(screen.contains(box.frameGeometry()), qPrintable(QStringLiteral("%1 x %2 at %3,%4")
                                                                  .arg(box.width()).arg(box.height())
                                                                  .arg(box.x()).arg(box.y())));
    auto* message = box.findChild<QLabel*>(QStringLiteral("MessageString"));
    auto* area = box.findChild<QScrollArea*>();
    QVERIFY(area && area->widget() == message);
    QCOMPARE(message->accessibleName(), text);
    // The label keeps its full height inside the scroll area; only the part in view is limited.
    // The scroll bar's maximum above 0 then shows that some of it is out of view.
    QVERIFY(message->heightForWidth(message->width()) <= message->height());
    QVERIFY(area->verticalScrollBar()->maximum() > 0);
    // The visible part of the text in the box's coordinates, to be compared with the buttons
    // below.
    const QRect view(area->mapTo(&box, QPoint()), area->size());
    // The box's frame, its rounded edge included, ends where the box does.
    auto* frame = box.findChild<QFrame*>(QStringLiteral("frame"));
    QVERIFY(frame->geometry().bottom() <= box.rect().bottom() + 1);
    QVERIFY(box.rect().contains(view));
    const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
    QVERIFY(!buttons.isEmpty());
    for (QPushButton* b : buttons) {
        const QRect r(b->mapTo(&box, QPoint()), b->size());
        QVERIFY(box.rect().contains(r));
        // The buttons start where the view ends, so scrolled text never runs behind them.
        QVERIFY(r.top() >= view.bottom());
        QVERIFY(b->isVisible());
    }
    // Scrolled to its end, the text's last line is in the view.
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
    // At the end of the scroll range the label's lower edge meets that of the viewport. A label
    // 2000 high in a viewport of 500 scrolls by 1500, and 2000 - 1500 = 500.
    QCOMPARE(message->mapTo(area->viewport(), QPoint(0, message->height())).y(), area->viewport()->height());
    // Scrolling must not take the keyboard from the buttons: Return still gives the default
    // answer, OK for the single button and Cancel for the three.
    QCOMPARE(runWith(box, [&] { QTest::keyClick(&box, Qt::Key_Return); }),
             role == int(ButtonRole::Ok) ? int(MessageBox::ResultOk) : int(MessageBox::ResultCancel));
}

namespace {

// Every catalogue now says "OK" as the one-button box shows it, so a
// translator of the test's own marks which boxes go through one.
class MarkingTranslator : public QTranslator
{
public:
    // Marks only the text "OK" in the context "MessageBox". For other texts the null string means
    // no translation, so Qt falls back to the next translator or the source text.
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (QLatin1String(context) == QLatin1String("MessageBox") && QLatin1String(source) == QLatin1String("OK"))
            return QStringLiteral("[OK]");
        return QString();
    }
    // No catalogue is loaded, so the inherited version would report an empty translator, which Qt
    // does not treat as a new language.
    bool isEmpty() const override { return false; }
};

} // namespace

void tst_MessageBox::plainOkIsNeverTranslated()
{
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // The texts are there as soon as the box is built, so it is never shown. Taking the first
    // button needs OK to come before Cancel among the box's children.
    auto okText = [](ButtonRole role) {
        MessageBox box(QStringLiteral("T"), QStringLiteral("M"), MessageIcon::Information, role);
        return box.findChildren<QPushButton*>().first()->text();
    };
    const QString plain = okText(ButtonRole::Ok);
    const QString withCancel = okText(ButtonRole::OkCancel);
    const QString fallback = okText(static_cast<ButtonRole>(3));
    // Removed before the comparisons, so a failing one does not leave the marks in place.
    QCoreApplication::removeTranslator(&marking);
    QCOMPARE(plain, QStringLiteral("OK"));
    // Only the real one-button role shows its OK untranslated; the OK beside Cancel and the
    // fallback for the unnamed role 3 both go through the translator.
    QCOMPARE(withCancel, QStringLiteral("[OK]"));
    QCOMPARE(fallback, QStringLiteral("[OK]"));
}

// Widgets need a QApplication, which this main creates before the tests run.
QTEST_MAIN(tst_MessageBox)
#include "tst_messagebox.moc"
