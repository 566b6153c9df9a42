#pragma once

#include "widgets/FramelessWindow.h"

#include <QDialog>
#include <QString>

class QPushButton;
namespace Ui {
class MessageBox;
}

enum class MessageIcon : int { Information = 0, Warning = 1, Question = 2 };

// Values 2 and 3 and anything unlisted give a single OK button.
enum class ButtonRole : int {
    Ok = 0,
    OkCancel = 1,
    Proceed = 4,
    YesNo = 5,
    YesNoCancel = 6,
    ProceedCancel = 7
};

// The program's modal message dialog: frameless, rounded, in the light or the
// dark theme. Build it on the stack with texts already in the UI language,
// run exec() and branch on the result code of the button that closed it.
class MessageBox : public QDialog
{
    Q_OBJECT

public:
    // Result codes of exec(). Cancel has a code of its own, so a Cancel in a
    // Yes/No/Cancel question can never be taken for Yes.
    enum Result : int { ResultOk = 0, ResultYes = 2, ResultNo = 3, ResultProceed = 4, ResultCancel = 5 };

    MessageBox(const QString& title, const QString& text, MessageIcon icon, ButtonRole role,
               QWidget* parent = nullptr);
    ~MessageBox() override;

    // Names the Yes and No answers after what they do; each button grows to its text.
    void setAnswerTexts(const QString& yes, const QString& no);

    // Closing the box from the window manager is a refusal: Cancel where the
    // box has one, No in a Yes/No question, OK in a box that only informs.
    void reject() override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void OnBTnClickedOk();
    void OnBTnClickedCancel();
    void OnBTnClickedYes();
    void OnBTnClickedNo();
    void OnBTnClickedProceed();

private:
    QPushButton* addButton(QWidget* slot, const QString& text, const QSize& size, const QString& sheet,
                           void (MessageBox::*handler)());
    void finish(int code);
    // Makes room for texts longer than the fixed layout holds.
    void fitTexts();
    // The free area of the screen the box is shown on.
    QRect availableScreen() const;

    Ui::MessageBox* ui;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;
    QPushButton* m_pYes = nullptr;
    QPushButton* m_pNo = nullptr;
    QPushButton* m_pProceed = nullptr;
    int m_refusal = ResultOk;
    WindowDrag m_drag;
};
