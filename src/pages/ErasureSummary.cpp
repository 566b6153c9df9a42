/*
 * Builds the small frameless confirmation dialog from fixed positions, then measures its texts to
 * decide how tall it must be and where the buttons go. The constructor goes from widgets to texts,
 * page-specific texts, theme, label layout, height and button widths; a language change repeats
 * the text and layout steps. CurrentProcess of the application object picks the wording and the
 * positions, while the request supplies the notes about what the run leaves alone. Those notes, or
 * the volume names given by the caller, share one label under the warning. The answer leaves
 * through done().
 */
#include "pages/ErasureSummary.h"

#include "app/VantorApp.h"
#include "pages/FileFolder.h"
#include "widgets/PageFormat.h"
#include "theme/Theme.h"
#include "platform/FileNames.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace {

// Joins the dialog's own prefix and the part's name into the key: "frame" is looked up as
// "ErasureSummary/frame", in its light or dark form.
QString sheet(const char* name, bool dark)
{
    return Theme::sheet(QLatin1String("ErasureSummary/") + QLatin1String(name), dark);
}

} // namespace

// The delegated constructor completes the whole dialog before the request is stored, so the first
// layout knows nothing of mount points, other users' entries or account names. If there are some,
// placeVolumeNames adds them afterwards and fits the height again.
ErasureSummary::ErasureSummary(const EraseRequest& request, QWidget* parent) : ErasureSummary(parent)
{
    // Held by value: later changes to the caller's request do not reach the one the user is asked
    // about.
    m_request = request;
    // What the run leaves below the chosen folders is said before it starts.
    m_mountPoints = EraseRequestBuilder::mountPointsLeft(m_request.items);
    m_othersLeft = EraseRequestBuilder::othersEntriesLeft(m_request.items);
    // The same test placeVolumeNames makes, less the volume names, which cannot have been given
    // yet. With nothing to tell, the label stays hidden and the first layout stands.
    if (!m_mountPoints.isEmpty() || m_othersLeft > 0 || !m_request.tracesOf.isEmpty())
        placeVolumeNames();
}


// The widgets are owned through their parents and go with the dialog. The light look is set first
// and overwritten further down when the theme is dark; the theme is read at construction, not
// followed later.
ErasureSummary::ErasureSummary(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ErasureSummary"));
    // A frameless dialog from the start: flags set once the widgets exist
    // would restyle every one of them again.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    // The size of the form without extra lines. fitHeight repeats 386, 157 and the buttons' top of
    // 118 as the base it grows from, so these numbers must change together.
    setFixedSize(386, 157);
    setWindowModality(Qt::ApplicationModal);
    setFont(PageFormat::pageFont(10));

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(0, 0, 386, 157);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setStyleSheet(sheet("frame", false));
    frame_2 = new QFrame(frame);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setGeometry(0, 0, 386, 27);
    frame_2->setStyleSheet(sheet("header", false));
    pushButton_close = new QPushButton(frame_2);
    pushButton_close->setObjectName(QStringLiteral("pushButton_close"));
    pushButton_close->setGeometry(10, 9, 12, 12);
    pushButton_close->setIconSize(QSize(12, 12));
    pushButton_close->setStyleSheet(QStringLiteral(
        "QPushButton { border-image: url(:/images/images/TitleBar/img_Close.png); }"
        "QPushButton:hover { border-image: url(:/images/images/TitleBar/img_CloseHover.png); }"
        "QPushButton:pressed { border-image: url(:/images/images/TitleBar/img_ClosePressed.png); }"));
    Application_name_lbl = new QLabel(frame_2);
    Application_name_lbl->setObjectName(QStringLiteral("Application_name_lbl"));
    Application_name_lbl->setGeometry(97, 4, 192, 21);
    Application_name_lbl->setFont(PageFormat::pageFont(12));
    Application_name_lbl->setAlignment(Qt::AlignCenter);
    Application_name_lbl->setStyleSheet(sheet("appName", false));

    next_btn = new QPushButton(frame);
    next_btn->setObjectName(QStringLiteral("next_btn"));
    next_btn->setGeometry(294, 118, 77, 25);
    next_btn->setFont(PageFormat::pageFont(13));
    next_btn->setFlat(true);
    // Push buttons inside a QDialog are auto-default unless told otherwise, which would let Return
    // press them.
    next_btn->setAutoDefault(false);
    next_btn->setStyleSheet(sheet("next", false));
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setGeometry(45, 40, 200, 30);
    label->setFont(PageFormat::pageFont(13, QFont::Bold));
    label->setStyleSheet(sheet("title", false));
    label_2 = new QLabel(frame);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setGeometry(45, 69, 366, 20);
    label_2->setFont(PageFormat::pageFont(12));
    label_2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_2->setWordWrap(true);
    label_2->setStyleSheet(sheet("text", false));
    pushButton_Cancel_2 = new QPushButton(frame);
    pushButton_Cancel_2->setObjectName(QStringLiteral("pushButton_Cancel_2"));
    // The height of 23 matters beyond looks: fitHeight recognises this form of the button by it
    // and sets it 2 pixels lower than Proceed.
    pushButton_Cancel_2->setGeometry(202, 120, 77, 23);
    pushButton_Cancel_2->setFont(PageFormat::pageFont(13));
    pushButton_Cancel_2->setFlat(true);
    pushButton_Cancel_2->setAutoDefault(false);
    pushButton_Cancel_2->setStyleSheet(sheet("cancel", false));
    label_3 = new QLabel(frame);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_3->setGeometry(45, 84, 339, 21);
    label_3->setFont(PageFormat::pageFont(12));
    label_3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_3->setStyleSheet(sheet("text", false));
    widget = new QWidget(frame);
    widget->setObjectName(QStringLiteral("widget"));
    widget->setGeometry(20, 47, 17, 17);
    widget->setStyleSheet(QStringLiteral("image: url(:/images/images/Message/Question.png); border: none;"));
    m_volumes = new QLabel(frame);
    m_volumes->setObjectName(QStringLiteral("label_Volumes"));
    m_volumes->setFont(PageFormat::pageFont(12, QFont::Bold));
    m_volumes->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_volumes->setTextFormat(Qt::PlainText); // volume names, never markup
    m_volumes->setStyleSheet(sheet("text", false));
    // Hidden until there is something to name; fitHeight skips hidden labels, so the empty one
    // takes no room.
    m_volumes->hide();
    retranslateUi();
    // Wires on_pushButton_close_clicked and on_next_btn_clicked by matching the object names set
    // above, so it must come after them. Renaming either button or slot alone breaks the link
    // without a compile error.
    QMetaObject::connectSlotsByName(this);

    setAttribute(Qt::WA_TranslucentBackground);

    const VantorApp* app = VantorApp::GetInstance();
    // Here Cancel has the same top and height as Proceed, with a gap of 9 pixels (294 - 285)
    // instead of the usual 15 (294 - 279).
    if (app->CurrentProcess == PageTraces)
        pushButton_Cancel_2->setGeometry(208, 118, 77, 25);
    applyPageTexts();

    if (Theme::isDark()) {
        frame->setStyleSheet(sheet("frame", true));
        frame_2->setStyleSheet(sheet("header", true));
        for (QLabel* l : {label, label_2, label_3, Application_name_lbl, m_volumes})
            l->setStyleSheet(sheet("label", true));
        next_btn->setStyleSheet(sheet("next", true));
        pushButton_Cancel_2->setStyleSheet(sheet("cancel", true));
        // Scaled into the 17-pixel square like the light icon: drawn as a
        // background at its own size only a corner of it would show.
        widget->setStyleSheet(
            QStringLiteral("image: url(:/images/images/Message/QuestionD.png); border-radius: 12px; "
                           "background-color: transparent;"));
    }

    setGeometry(0, 0, width(), height());
    Frameless::placeRightOfCentre(this);
    // Needs the final texts and style sheets in place, since it measures how many lines the texts
    // take.
    layoutLabels();

    // Connected by hand because the slot's name does not follow the on_<object>_<signal> pattern
    // that connectSlotsByName looks for.
    connect(pushButton_Cancel_2, &QPushButton::clicked, this, &ErasureSummary::OnBtnCancel_clicked);
    next_btn->raise();
    if (app->CurrentProcess != PageTraces)
        pushButton_Cancel_2->setGeometry(202, 120, 77, 23);
    // Cancel may just have been put back at the form's height, so the move below the text is made
    // again. Had the layout grown the dialog by 14, Cancel would otherwise stay at 120 instead of
    // 134.
    fitHeight();
    fitButtons();

    // Tab goes left to right. An erasure starts only by a press of Proceed:
    // no button is the default, Return presses nothing, and the focus starts
    // on Cancel.
    setTabOrder(pushButton_close, pushButton_Cancel_2);
    setTabOrder(pushButton_Cancel_2, next_btn);
    for (QPushButton* b : {pushButton_Cancel_2, next_btn}) {
        b->setDefault(false);
        // The style decides a button's default focus policy; with NoFocus, Tab would skip the
        // button despite the tab order.
        if (b->focusPolicy() == Qt::NoFocus)
            b->setFocusPolicy(Qt::StrongFocus);
    }
    pushButton_Cancel_2->setFocus(Qt::OtherFocusReason);
    Frameless::keepWithOwner(this);
}

// Changes only x and width, so it can run before or after fitHeight, which changes only the
// buttons' y. The present width is the minimum, so repeated calls widen a button but do not narrow
// it.
void ErasureSummary::fitButtons()
{
    // A caption wider than its button widens the button to the left; the pair
    // keeps its right edge and the gap between the two.
    auto needed = [](const QPushButton* button, int width) {
        // Room for the rounded border on both sides, so no caption touches it.
        return qMax(width, button->fontMetrics().horizontalAdvance(button->text()) + 24);
    };
    const QRect next = next_btn->geometry();
    // QRect::right() is left + width - 1, hence the - 1 here and the + 1 below. For Cancel at 202,
    // 77 wide, right() is 278 and the gap 294 - 278 - 1 = 15.
    const int gap = next.left() - pushButton_Cancel_2->geometry().right() - 1;
    const int nextWidth = needed(next_btn, next.width());
    // The right edge stays at 371: a caption needing 100 pixels puts Proceed at 271, and a
    // 77-pixel Cancel then lands at 271 - 15 - 77 = 179.
    next_btn->setGeometry(next.right() + 1 - nextWidth, next.y(), nextWidth, next.height());
    const QRect cancel = pushButton_Cancel_2->geometry();
    const int cancelWidth = needed(pushButton_Cancel_2, cancel.width());
    pushButton_Cancel_2->setGeometry(next_btn->x() - gap - cancelWidth, cancel.y(), cancelWidth,
                                     cancel.height());
}

// request() returns a reference into this dialog, so a caller that still needs the request must
// copy it before the dialog is deleted.
ErasureSummary::~ErasureSummary()
{
    VantorApp::GetInstance()->FreeErasureSummaryList();
}

// Given names take the place of the mount points and of the count of other users' entries; an
// empty list brings those back.
void ErasureSummary::setVolumeNames(const QStringList& names)
{
    m_volumeNames = names;
    placeVolumeNames();
}

void ErasureSummary::placeVolumeNames()
{
    // The volumes whose free space is filled, or else the mount points the
    // erasure of the chosen folders leaves alone.
    const bool mounts = m_volumeNames.isEmpty();
    // Both choices are members, so the reference binds to the chosen list itself without a copy.
    const QStringList& names = mounts ? m_mountPoints : m_volumeNames;
    // And the entries of other users the erasure leaves, counted.
    const int others = mounts ? m_othersLeft : 0;
    // The administrator erasing another account's traces is told whose they are.
    const QStringList& owners = m_request.tracesOf;
    // Must come before the measuring below: fitHeight passes over a label that is still hidden.
    m_volumes->setVisible(!names.isEmpty() || others > 0 || !owners.isEmpty());
    if (names.isEmpty() && others == 0 && owners.isEmpty())
        return;
    // One line a volume; a long name loses its middle, never its mount point's end.
    const int width = 330;
    QStringList lines;
    if (!names.isEmpty())
        lines << (mounts                ? tr("Mount points left untouched: %1").arg(QLocale().toString(names.size()))
                  : names.size() == 1 ? tr("Selected volume:")
                                      : tr("Selected volumes:"));
    // A few lines at most; the tip names them all.
    const int shown = 8;
    // Ten names give a heading, eight names and an ellipsis, ten lines in all.
    for (int i = 0; i < names.size() && i < shown; ++i)
        lines << m_volumes->fontMetrics().elidedText(FileNames::shown(names.at(i)), Qt::ElideMiddle, width);
    if (names.size() > shown)
        lines << QStringLiteral("\u2026");
    if (others > 0)
        lines << tr("Entries of other users left untouched: %1").arg(QLocale().toString(others));
    if (!owners.isEmpty())
        lines << m_volumes->fontMetrics().elidedText(
            tr("Traces of the account: %1").arg(owners.join(QStringLiteral(", "))),
            Qt::ElideMiddle, width);
    m_volumes->setText(lines.join(QLatin1Char('\n')));
    QStringList whole;
    for (const QString& name : names)
        whole << FileNames::shown(name);
    m_volumes->setToolTip(PageFormat::plainToolTip(whole.join(QLatin1Char('\n'))));
    // Below the last line of text shown above it.
    int top = label_2->y() + qMax(label_2->heightForWidth(label_2->width()), 0) + 4;
    // Asks isHidden() rather than isVisible(): before the dialog is shown its children are not
    // visible yet, though nobody has hidden them. On the free-space page label_3 is hidden
    // explicitly and does not count.
    if (!label_3->isHidden() && !label_3->text().isEmpty()) {
        const int used = label_3->wordWrap() ? label_3->heightForWidth(label_3->width()) : label_3->sizeHint().height();
        top = qMax(top, label_3->y() + used + 4);
    }
    // Counts one text line per entry, which holds because names and accounts are shortened to the
    // label's width and the label does not wrap.
    const int height = m_volumes->fontMetrics().lineSpacing() * lines.size() + 4;
    m_volumes->setGeometry(45, top, width, height);
    fitHeight();
}

// Works from the labels' present positions, so it has to run after they are moved or their texts
// change. The growth is computed from the form's size each time, not added to the last result, so
// repeated calls do not pile up and the dialog can shrink again.
void ErasureSummary::fitHeight()
{
    // The buttons stay below the last line of text; the dialog grows by what
    // they need, from the form's height.
    int bottom = 0;
    for (QLabel* l : {label, label_2, label_3, m_volumes}) {
        if (l->isHidden() || l->text().isEmpty())
            continue;
        // A wrapping label's height depends on its width; for one that does not wrap, the size
        // hint is enough.
        const int used = l->wordWrap() ? l->heightForWidth(l->width()) : l->sizeHint().height();
        bottom = qMax(bottom, l->y() + used);
    }
    // Two pixels are kept between text and buttons. Text ending at 130 gives 130 + 2 - 118 = 14:
    // the dialog becomes 171 high and Proceed moves to 132. Text ending at 116 or above leaves the
    // form as it is.
    const int grow = qMax(0, bottom + 2 - 118);
    setFixedSize(386, 157 + grow);
    frame->setGeometry(0, 0, 386, 157 + grow);
    next_btn->move(next_btn->x(), 118 + grow);
    pushButton_Cancel_2->move(pushButton_Cancel_2->x(), 118 + grow + (pushButton_Cancel_2->height() == 23 ? 2 : 0));
}

// These texts do not pass through tr(), so the result follows the number passed in and not the
// installed translator. A number without a case of its own gets the English text.
QString ErasureSummary::freeSpaceText(int languageType)
{
    switch (languageType) {
    case LangGerman:
        return QStringLiteral("Bei dieser Aktion wird der freie Speicherplatz auf dem ausgewählten Volume "
                              "gelöscht.\nGelöschte Daten können nach diesem Vorgang nicht mehr "
                              "wiederhergestellt werden.");
    case LangFrench:
        return QStringLiteral(
            "Cette action efface l'espace libre du volume sélectionné.\nLes données effacées "
            "ne peuvent pas être récupérées après ce processus.");
    case LangItalian:
        return QStringLiteral("Questa azione cancellerà lo spazio libero del volume selezionato.\nI dati "
                              "cancellati non possono essere recuperati dopo questo processo.");
    case LangSpanish:
        return QStringLiteral("Esta acción borrará el espacio libre del volumen seleccionado.\nLos datos "
                              "borrados no se pueden recuperar después de este proceso.");
    case LangJapanese:
        return QStringLiteral("この操作により、選択したボリュームの空き領域が消去されます。\nこの操作の後、"
                              "削除されたデータは元に戻せません。");
    case LangDutch:
        return QStringLiteral(
            "Deze actie wist de vrije ruimte van het geselecteerde volume.\nGewiste gegevens "
            "kunnen niet worden hersteld na dit proces.");
    default:
        return QStringLiteral("This action will erase the free space of the selected volume.\nDeleted data "
                              "cannot be recovered after this operation.");
    }
}

// Puts the general wording back into label_2 and label_3, so applyPageTexts must follow for the
// free-space page to regain its own warning.
void ErasureSummary::retranslateUi()
{
    setWindowTitle(QStringLiteral("Vantor File Eraser"));
    Application_name_lbl->setText(tr("Confirm to Proceed"));
    next_btn->setText(tr("Proceed"));
    label->setText(tr("Confirm Erasure"));
    label_2->setText(tr("This action will erase selected data permanently."));
    pushButton_Cancel_2->setText(tr("Cancel"));
    label_3->setText(tr("Are you sure you want to proceed?"));
}

// The free-space warning is complete in one label, so the separate question is hidden;
// layoutLabels then places only the title, the warning and the icon for that page.
void ErasureSummary::applyPageTexts()
{
    const VantorApp* app = VantorApp::GetInstance();
    if (app->CurrentProcess == PageUnusedSpace) {
        label_2->setText(freeSpaceText(app->languageType()));
        label_3->hide();
    }
}

// Writes the broken lines back into the label, using its current width. It therefore runs after
// keepTextsInside, and a new layout first needs the plain text restored, as changeEvent does.
void ErasureSummary::balanceMainText()
{
    label_2->setText(PageFormat::balanceWrappedText(label_2->text(), label_2->font(), label_2->contentsRect().width()));
}

// Sets starting positions by page and language, then corrects them by measurement. The later steps
// build on each other: widths are limited first, lines are broken to those widths, the question
// moves below the result, and the height is fitted last.
void ErasureSummary::layoutLabels()
{
    const VantorApp* app = VantorApp::GetInstance();
    const int lang = app->languageType();
    if (app->CurrentProcess == PageUnusedSpace) {
        // The warning wraps inside the frame, above the buttons, in every language.
        if (lang == LangEnglish) {
            label->setGeometry(45, 40, 330, 30);
            label_2->setGeometry(45, 69, 330, 48);
            widget->setGeometry(20, 47, 17, 17);
        } else {
            // The other languages start 13 pixels higher than English and get a taller box, 64
            // instead of 48, for their longer warnings.
            label->setGeometry(45, 27, 330, 30);
            label_2->setGeometry(45, 52, lang == LangItalian ? 300 : 330, 64);
            widget->setGeometry(20, 37, 17, 17);
        }
        keepTextsInside();
        balanceMainText();
        fitHeight();
        return;
    }
    switch (lang) {
    case LangEnglish:
        label->setGeometry(45, 40, 350, 30);
        label_2->setGeometry(45, 69, 340, 40);
        label_3->setGeometry(45, 84, 300, 30);
        label_3->setWordWrap(true);
        break;
    case LangFrench:
        if (app->CurrentProcess == PageTraces) {
            label->setGeometry(45, 45, 350, 20);
            label_2->setGeometry(45, 69, 340, 60);
            label_3->setGeometry(45, 84, 300, 20);
            label_3->setWordWrap(true);
        } else {
            label->setGeometry(45, 40, 200, 30);
            label_2->setGeometry(45, 69, 330, 20);
            label_3->setGeometry(45, 84, 339, 21);
            label_3->setWordWrap(false);
        }
        break;
    case LangDutch:
        label->setGeometry(45, 45, 350, 20);
        label_2->setGeometry(45, 64, 340, 60);
        label_3->setGeometry(45, 80, 300, 20);
        label_3->setWordWrap(true);
        break;
    default: {
        // Spanish starts the question at 98, Japanese at 84 and the other languages that reach
        // this case at 100; these are minimums, as the question may still be pushed down below.
        const int y3 = lang == LangSpanish ? 98 : (lang == LangJapanese ? 84 : 100);
        label->setGeometry(45, 45, 350, 20);
        label_2->setGeometry(45, 69, 340, 60);
        label_3->setGeometry(45, y3, 300, lang == LangGerman || lang == LangItalian ? 14 : 20);
        label_3->setWordWrap(true);
        break;
    }
    }
    keepTextsInside();
    balanceMainText();
    // The question starts below the lines the main text really takes, however long the translation.
    const int used = label_2->heightForWidth(label_2->width());
    if (used > label_2->height())
        label_2->resize(label_2->width(), used);
    // With label_2 at 69, text 15 pixels high ends at 84 and a question at 84 stays; text 48
    // pixels high moves it to 117. The question is only ever moved down here.
    if (used > 0 && label_3->y() < label_2->y() + used)
        label_3->move(label_3->x(), label_2->y() + used);
    fitHeight();
}

void ErasureSummary::keepTextsInside()
{
    // The texts end a margin short of the dialog's right edge, as they start
    // left of it: a longer translation wraps instead of touching the frame.
    constexpr int kMargin = 11;
    for (QLabel* l : {label, label_2, label_3}) {
        // For a label at 45 the room is 386 - 11 - 45 = 330: widths of 340 or 350 are cut to 330,
        // while 300 stays.
        const int room = width() - kMargin - l->x();
        if (l->width() > room)
            l->resize(room, l->height());
    }
}

// Closing counts as a refusal: 0 equals QDialog::Rejected, the same answer Cancel gives.
void ErasureSummary::on_pushButton_close_clicked()
{
    done(0);
}

// 1 equals QDialog::Accepted, so accepted() is emitted as well. No other slot here gives this
// result.
void ErasureSummary::on_next_btn_clicked()
{
    done(1);
}

void ErasureSummary::OnBtnCancel_clicked()
{
    done(0);
}

// A frameless window has no system title bar to drag, so the dialog passes its mouse events to
// m_drag. Presses on the frames and plain labels arrive here because those widgets leave them to
// their parent; the buttons keep theirs.
void ErasureSummary::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(this, event);
    QDialog::mousePressEvent(event);
}

void ErasureSummary::mouseReleaseEvent(QMouseEvent* event)
{
    QDialog::mouseReleaseEvent(event);
    m_drag.release(event);
}

// Without mouse tracking, moves arrive only while a button is held down.
void ErasureSummary::mouseMoveEvent(QMouseEvent* event)
{
    QDialog::mouseMoveEvent(event);
    m_drag.move(this, event);
}

// QDialog::keyPressEvent is not called, so its own handling of Return and Escape does not run;
// what a key does is left to Frameless::handleKey.
void ErasureSummary::keyPressEvent(QKeyEvent* event)
{
    Frameless::handleKey(event);
}

void ErasureSummary::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        const VantorApp* app = VantorApp::GetInstance();
        // Before startup is complete the texts and layout are left alone, but the font is still
        // set and languageChanged still emitted.
        if (app->m_bStartupComplete) {
            retranslateUi();
            applyPageTexts();
            layoutLabels();
            fitButtons();
            // Comes last because the names are placed below label_2 and label_3, whose positions
            // layoutLabels has just changed; it also rebuilds the headings in the new language and
            // fits the height once more.
            placeVolumeNames();
        }
        setFont(PageFormat::languageChangeFont(true));
        emit languageChanged();
    }
    QDialog::changeEvent(event);
}
