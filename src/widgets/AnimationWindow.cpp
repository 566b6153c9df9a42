/*
 * Builds a frameless, see-through window whose animation runs from construction until destruction;
 * showing it is left to the caller.
 */
#include "widgets/AnimationWindow.h"
#include "theme/Theme.h"

#include "widgets/PageFormat.h"
#include "widgets/FramelessWindow.h"
#include "ui_AnimationWindow.h"

#include <QMovie>

AnimationWindow::AnimationWindow(bool showText, QWidget* parent)
    : QWidget(parent), ui(new Ui::AnimationWindow)
{
    ui->setupUi(this);
    Theme::applyFormSheets(this, QStringLiteral("AnimationWindow"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Set before keepWithOwner(), which turns the window type into a dialog: flags set afterwards
    // would undo that.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // Kept above the window it is opened from, and minimised with it.
    Frameless::keepWithOwner(this);
    ui->label->setFont(PageFormat::pageFont(12));
    ui->label->setVisible(showText);
    Frameless::placeRightOfCentre(this);
    m_movie = new QMovie(QStringLiteral(":/images/images/ProcessImage/SearchScan.gif"));
    ui->image_lbl->setMovie(m_movie);
    m_movie->start();
}

AnimationWindow::~AnimationWindow()
{
    delete ui;
    // The movie has no parent and the label does not own it.
    delete m_movie;
}
