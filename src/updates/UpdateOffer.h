#pragma once

#include "updates/UpdateDialog.h"

#include <QDialog>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

// What the major and the minor update offers share: the title strip, the
// picture frame, the details box filled from the downloaded version file,
// Cancel, dragging by the strip and the key rule. Each offer builds its own
// form and decides what its accept button does.
class UpdateOffer : public UpdateDialog
{
    Q_OBJECT

public:
    // The published version as the version file's first line has it (untrimmed).
    static QString GetVersion();

    QTextEdit* detailsBox() const { return textEdit; }
    QPushButton* updateButton() const { return UpdateButton; }
    QPushButton* cancelButton() const { return CancelButton; }

public slots:
    virtual void DownloadApp() = 0;
    void CancelDownload();

protected:
    explicit UpdateOffer(QWidget* parent);

    // Run by each offer once its form is built.
    void finishSetup();
    void ShowNewVersionDetails();
    void CreateTitlebarLayout();
    void CreateCentralLayout();
    void SetFixedSizeWidget();

    virtual void retranslateForm() = 0;
    // The rectangles SetFixedSizeWidget applies, per widget.
    virtual QList<QPair<QWidget*, QRect>> fixedGeometry() const = 0;
    // The dark look of the accept button and the width of the dark separator.
    virtual QString darkUpdateButtonSheet() const = 0;
    virtual int darkSeparatorWidth() const = 0;

    void changeEvent(QEvent* event) override;

public:
    static QString darkButtonSheet();

protected:
public:
    // Our update picture is an icon, not a full-size backdrop: it is drawn at
    // its own size in the column left of the texts (x < 150), not stretched
    // under them.
    static void showPicture(QLabel* label, const QString& image);
    // The centred "Update" title over a title strip, in the theme's colour.
    static QLabel* addTitleText(QLabel* strip);
    // A white body behind the form, whatever the palette of the desktop.
    static void fillWhite(QWidget* frame);
    // Centred on the desktop, 50 pixels above the middle.
    static void placeAboveCentre(QWidget* window);

protected:
    // The parts both offers have: title strip, body frame, picture, heading,
    // details box and the two buttons, at the offer's own rectangles.
    void buildCommonForm(const QRect& picture, const QRect& heading, const QRect& box, const QRect& update,
                         const QRect& cancel);
    QLabel* m_pTitleLabel = nullptr;
    QFrame* m_pBackgroundFrame = nullptr;
    QLabel* label_2 = nullptr; // the picture
    QLabel* label = nullptr;   // the heading
    QTextEdit* textEdit = nullptr;
    QPushButton* UpdateButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* m_pTitleText = nullptr;

private:
};
