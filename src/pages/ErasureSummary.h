#pragma once

#include "run/EraseRequest.h"
#include "widgets/FramelessWindow.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The modal question before every erasure: Proceed makes exec() return 1,
// Cancel and the title-bar close button 0. Deleting it empties the selection
// lists of the erase request.
class ErasureSummary : public QDialog
{
    Q_OBJECT
public:
    explicit ErasureSummary(QWidget* parent = nullptr);
    // The question about one request: the run that follows Proceed is this request's.
    explicit ErasureSummary(const EraseRequest& request, QWidget* parent = nullptr);
    ~ErasureSummary() override;

    const EraseRequest& request() const { return m_request; }

    // The literal free-space warning for a language ("LanguageType" numbering).
    static QString freeSpaceText(int languageType);

    // Names the volumes whose free space the run will fill, under the warning;
    // the dialog grows for them.
    void setVolumeNames(const QStringList& names);

signals:
    void languageChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void on_pushButton_close_clicked();
    void on_next_btn_clicked();
    void OnBtnCancel_clicked();

private:
    void retranslateUi();
    void applyPageTexts();
    void layoutLabels();
    // Japanese lines evened out so none holds a lone syllable.
    void balanceMainText();
    void keepTextsInside();
    void fitHeight();
    void fitButtons();
    void placeVolumeNames();

    QFrame* frame = nullptr;
    QFrame* frame_2 = nullptr;
    QPushButton* pushButton_close = nullptr;
    QLabel* Application_name_lbl = nullptr;
    QPushButton* next_btn = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QPushButton* pushButton_Cancel_2 = nullptr;
    QLabel* label_3 = nullptr;
    QWidget* widget = nullptr;
    QLabel* m_volumes = nullptr;
    QStringList m_volumeNames;
    QStringList m_mountPoints;
    int m_othersLeft = 0; // entries of other users the run leaves
    EraseRequest m_request;
    WindowDrag m_drag;
};
