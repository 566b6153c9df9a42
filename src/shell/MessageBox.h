#pragma once

#include <QDialog>
#include <QString>

class QLabel;

enum class MessageIcon : int { Information = 0, Warning = 1, Question = 2 };
enum class ButtonRole : int { Ok = 0, OkCancel = 1, Proceed = 4, YesNo = 5, YesNoCancel = 6, ProceedCancel = 7 };

// Temporary stand-in of the program's message box with its final interface;
// exec() returns 0 OK, 2 Yes/Cancel, 3 No, 4 Proceed.
class MessageBox : public QDialog
{
    Q_OBJECT

public:
    MessageBox(const QString& title, const QString& text, MessageIcon icon, ButtonRole role,
               QWidget* parent = nullptr);

private:
    void addButton(const QString& text, int result);
    QLabel* m_title = nullptr;
    QLabel* m_text = nullptr;
};
