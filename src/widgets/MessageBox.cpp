#include "widgets/MessageBox.h"
#include "theme/Images.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"
#include "widgets/PageFormat.h"
#include "ui_MessageBox.h"

#include <QLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QGuiApplication>
#include <QWindow>

namespace {

// Room beside a button's or the title's text, so it never touches the edges.
constexpr int kButtonPadding = 8;
constexpr int kTitleMargin = 8;
// Free space kept above and below a box as tall as the screen.
constexpr int kScreenMargin = 24;

QString sheet(const char* name, bool dark)
{
    return Theme::sheet(QLatin1String("MessageBox/") + QLatin1String(name), dark);
}

QString iconPath(MessageIcon icon, bool dark)
{
    QString name;
    switch (icon) {
    case MessageIcon::Warning:
        name = QStringLiteral("Warning");
        break;
    case MessageIcon::Question:
        name = QStringLiteral("Question");
        break;
    case MessageIcon::Information:
    default:
        name = QStringLiteral("Information");
        break;
    }
    return QStringLiteral(":/images/images/Message/") + name +
           (dark ? QStringLiteral("D.png") : QStringLiteral(".png"));
}

} // namespace

MessageBox::MessageBox(const QString& title, const QString& text, MessageIcon icon, ButtonRole role,
                       QWidget* parent)
    : QDialog(parent), ui(new Ui::MessageBox)
{
    // A frameless dialog before its widgets exist: new flags on a made box
    // would restyle all of them again.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    ui->setupUi(this);
    Theme::applyFormSheets(this, QStringLiteral("MessageBox"));
    Frameless::placeRightOfCentre(this);
    setStyleSheet(sheet("dialog", false));

    const bool dark = Theme::isDark();
    if (dark) {
        ui->frame->setStyleSheet(sheet("frame", true));
        ui->frame_2->setStyleSheet(sheet("header", true));
        ui->label->setStyleSheet(sheet("title", true));
        ui->MessageString->setStyleSheet(sheet("message", true));
    }

    // Messages carry names of files and answers of servers: shown as written.
    ui->label->setTextFormat(Qt::PlainText);
    ui->MessageString->setTextFormat(Qt::PlainText);
    ui->label->setText(title);
    ui->MessageString->ensurePolished();
    ui->MessageString->setText(PageFormat::balanceWrappedText(text, ui->MessageString->font(),
                                                              ui->MessageString->contentsRect().width()));
    // The lines written in above are the view's: what is read out (and read
    // by anything that reads the box) is the message as it was given.
    ui->MessageString->setAccessibleName(text);
    fitTexts();

    setAttribute(Qt::WA_TranslucentBackground);

    const QSize wide(77, 25);
    const QSize compact(64, 28);
    switch (role) {
    case ButtonRole::Ok:
        // A plain acknowledgement reads "OK" in every language.
        m_pOk = addButton(ui->Widget_1_Btn, QStringLiteral("OK"), wide, sheet("blue", dark),
                          &MessageBox::OnBTnClickedOk);
        break;
    case ButtonRole::OkCancel:
        m_pOk = addButton(ui->Widget_2_Btn, tr("OK"), wide, sheet("imageOrBlue", dark),
                          &MessageBox::OnBTnClickedOk);
        m_pCancel = addButton(ui->Widget_1_Btn, tr("Cancel"), wide, sheet("image", false),
                              &MessageBox::OnBTnClickedCancel);
        m_refusal = ResultCancel;
        break;
    case ButtonRole::Proceed:
        m_pProceed = addButton(ui->Widget_1_Btn, tr("Proceed"), wide, sheet("blue", dark),
                               &MessageBox::OnBTnClickedProceed);
        m_refusal = ResultCancel;
        break;
    case ButtonRole::YesNo:
        m_pYes = addButton(ui->Widget_2_Btn, tr("Yes"), wide, sheet("outline", dark),
                           &MessageBox::OnBTnClickedYes);
        ui->Widget_2_Btn->layout()->setContentsMargins(30, 0, 0, 0);
        m_pNo = addButton(ui->Widget_1_Btn, tr("No"), wide, sheet("blue", dark), &MessageBox::OnBTnClickedNo);
        m_refusal = ResultNo;
        break;
    case ButtonRole::YesNoCancel:
        m_pYes = addButton(ui->Widget_3_Btn, tr("Yes"), compact, sheet("image", dark),
                           &MessageBox::OnBTnClickedYes);
        m_pNo =
            addButton(ui->Widget_2_Btn, tr("No"), compact, sheet("image", dark), &MessageBox::OnBTnClickedNo);
        m_pCancel = addButton(ui->Widget_1_Btn, tr("Cancel"), compact, sheet("image", dark),
                              &MessageBox::OnBTnClickedCancel);
        m_refusal = ResultCancel;
        break;
    case ButtonRole::ProceedCancel:
        m_pCancel = addButton(ui->Widget_2_Btn, tr("Cancel"), compact, sheet("image", false),
                              &MessageBox::OnBTnClickedCancel);
        m_pProceed = addButton(ui->Widget_1_Btn, tr("Proceed"), compact, sheet("image", false),
                               &MessageBox::OnBTnClickedProceed);
        m_refusal = ResultCancel;
        break;
    default:
        m_pOk =
            addButton(ui->Widget_1_Btn, tr("OK"), compact, sheet("image", dark), &MessageBox::OnBTnClickedOk);
        break;
    }

    ui->IconLabel->setPixmap(Images::pixmap(iconPath(icon, dark)));

    // Return presses the filled button where the box has one, else the answer
    // that changes nothing; the focus starts on the same button.
    QPushButton* preferred = nullptr;
    switch (role) {
    case ButtonRole::OkCancel:
        preferred = m_pOk;
        break;
    case ButtonRole::YesNo:
        preferred = m_pNo;
        break;
    case ButtonRole::YesNoCancel:
    case ButtonRole::ProceedCancel:
        preferred = m_pCancel;
        break;
    default:
        preferred = m_pOk ? m_pOk : m_pProceed;
        break;
    }
    Frameless::setDefaultButton(preferred);
    Frameless::keepWithOwner(this);
}

MessageBox::~MessageBox()
{
    delete ui;
}

void MessageBox::setAnswerTexts(const QString& yes, const QString& no)
{
    for (QPushButton* button : {m_pYes, m_pNo}) {
        if (!button)
            continue;
        const QString& text = button == m_pYes ? yes : no;
        button->setText(text);
        const int needed = button->fontMetrics().horizontalAdvance(text) + kButtonPadding;
        button->setFixedWidth(qMax(button->width(), needed));
    }
}

QPushButton* MessageBox::addButton(QWidget* slot, const QString& text, const QSize& size,
                                   const QString& sheet, void (MessageBox::*handler)())
{
    auto* button = new QPushButton(text, slot);
    button->setFlat(true);
    button->setStyleSheet(sheet);
    // A translation longer than the button would be cut off: such a button
    // grows to fit its text, all others keep their size.
    button->ensurePolished();
    const int needed = button->fontMetrics().horizontalAdvance(text) + kButtonPadding;
    button->setFixedSize(qMax(size.width(), needed), size.height());
    // Return is handled by the box (see keyPressEvent), never by a button's
    // own default logic, so only the chosen default answers it.
    button->setAutoDefault(false);
    slot->layout()->setContentsMargins(0, 0, 0, 0);
    slot->layout()->addWidget(button);
    connect(button, &QPushButton::clicked, this, handler);
    return button;
}

void MessageBox::fitTexts()
{
    ensurePolished();
    // A long title is widened about its centre, up to the title bar's width.
    QLabel* title = ui->label;
    const int titleWidth = title->fontMetrics().horizontalAdvance(title->text()) + kButtonPadding;
    if (titleWidth > title->width()) {
        const int width = qMin(titleWidth, ui->frame_2->width() - 2 * kTitleMargin);
        title->setGeometry((ui->frame_2->width() - width) / 2, title->y(), width, title->height());
    }
    // The title's line is taller than the form's label: it takes its height
    // about the same middle, or its descenders would be cut off.
    const int lineHeight = title->fontMetrics().height();
    if (lineHeight > title->height())
        title->setGeometry(title->x(), qMax(0, title->geometry().center().y() - lineHeight / 2), title->width(),
                           lineHeight);
    // A message longer than its area would lose its last lines: the box grows
    // downwards instead, keeping its width, with its button row below the text.
    QLabel* message = ui->MessageString;
    const int textHeight = message->heightForWidth(message->width());
    if (textHeight <= message->height())
        return;
    // The box never grows past the screen it is shown on: a text taller than
    // that scrolls inside it, and the buttons stay below it in sight.
    const QRect screen = availableScreen();
    const int top = message->y();
    const int room = screen.height() - 2 * kScreenMargin - (height() - message->height());
    int shownHeight = textHeight;
    if (room > 0 && textHeight > room) {
        shownHeight = room;
        auto* area = new QScrollArea(message->parentWidget());
        area->setObjectName(QStringLiteral("MessageScroll"));
        area->setFrameShape(QFrame::NoFrame);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        // On the bar itself: the box's frames carry sheets of their own that would win over the area's.
        area->setStyleSheet(sheet("scroll", Theme::isDark()));
        area->verticalScrollBar()->setStyleSheet(sheet("scroll", Theme::isDark()));
        const int bar = area->verticalScrollBar()->sizeHint().width();
        const int right = message->parentWidget()->width() - 2;
        area->setGeometry(message->x(), message->y(), qMax(message->width(), right - message->x()), shownHeight);
        const int textWidth = area->width() - bar;
        if (textWidth != message->width()) {
            // Narrower (never wider) than the view: the lines are broken again for it.
            message->setText(PageFormat::balanceWrappedText(message->accessibleName(), message->font(),
                                                            qMin(textWidth, message->width()) -
                                                                (message->width() - message->contentsRect().width())));
        }
        message->setFixedWidth(qMin(textWidth, message->width()));
        message->setFixedHeight(message->heightForWidth(message->width()));
        area->setWidget(message);
        area->show();
    } else {
        message->resize(message->width(), textHeight);
    }
    // The panel's layout grows the panel at once to hold the taller text
    // above the button row; the box and its frames follow by as much.
    const int before = ui->RightPanel->height();
    ui->RightPanel_Header->setMinimumHeight(top + shownHeight + 4);
    QLayout* layout = ui->RightPanel->layout();
    layout->activate();
    const int extra = qMax(layout->minimumSize().height(), ui->RightPanel->height()) - before;
    if (extra > 0) {
        ui->RightPanel->resize(ui->RightPanel->width(), before + extra);
        for (QWidget* w : {static_cast<QWidget*>(ui->frame), ui->LeftPanel, static_cast<QWidget*>(this)}) {
            // Taken before the new minimum, which may already grow the widget.
            const int grown = w->height() + extra;
            w->setMinimumHeight(w->minimumHeight() + extra);
            if (w->maximumHeight() < QWIDGETSIZE_MAX)
                w->setMaximumHeight(w->maximumHeight() + extra);
            w->resize(w->width(), grown);
        }
        layout->activate();
    }
    Frameless::placeRightOfCentre(this);
    // Placed on the whole desktop: kept inside the screen's free area (clear
    // of panels), so no part of the box is out of reach.
    if (!screen.isEmpty()) {
        const int y = qBound(screen.top(), this->y(), qMax(screen.top(), screen.bottom() + 1 - height()));
        move(x(), y);
    }
}

QRect MessageBox::availableScreen() const
{
    const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = owner && owner->windowHandle() ? owner->windowHandle()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void MessageBox::finish(int code)
{
    done(code);
}

void MessageBox::reject()
{
    finish(m_refusal);
}

void MessageBox::OnBTnClickedOk()
{
    finish(ResultOk);
}

void MessageBox::OnBTnClickedCancel()
{
    finish(ResultCancel);
}

void MessageBox::OnBTnClickedYes()
{
    finish(ResultYes);
}

void MessageBox::OnBTnClickedNo()
{
    finish(ResultNo);
}

void MessageBox::OnBTnClickedProceed()
{
    finish(ResultProceed);
}

void MessageBox::mousePressEvent(QMouseEvent* event)
{
    QDialog::mousePressEvent(event);
    m_drag.press(this, event);
}

void MessageBox::mouseReleaseEvent(QMouseEvent* event)
{
    QDialog::mouseReleaseEvent(event);
    m_drag.release(event);
}

void MessageBox::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    m_drag.move(this, event);
}

void MessageBox::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(this, event);
}
