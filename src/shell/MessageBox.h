#pragma once

#include <QDialog>
#include <QString>

class QLabel;

enum class MessageIcon : int { Information = 0, Warning = 1, Question = 2 };
enum class ButtonRole : int { Ok = 0, OkCancel = 1, Proceed = 4, YesNo = 5, YesNoCancel = 6, ProceedCancel = 7 };

// Stand-in for the program's modal message dialog, kept to the shape its callers
// rely on: exec() gives 0 for OK, 2 for Yes or Cancel, 3 for No, 4 for Proceed.
// The full dialog replaces this file.
class MessageBox : public QDialog
{
    Q_OBJECT
public:
    MessageBox(const QString& title, const QString& text, MessageIcon icon, ButtonRole role,
               QWidget* parent = nullptr);

    QString title() const { return m_title; }
    QString text() const { return m_text; }

private:
    QString m_title;
    QString m_text;
};
