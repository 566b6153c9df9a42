#include "shell/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MessageBox::MessageBox(const QString& title, const QString& text, MessageIcon icon, ButtonRole role,
                       QWidget* parent)
    : QDialog(parent), m_title(title), m_text(text)
{
    Q_UNUSED(icon);
    setWindowTitle(title);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("Application_name_lbl"));
    auto* textLabel = new QLabel(text, this);
    textLabel->setObjectName(QStringLiteral("label_Text"));
    textLabel->setWordWrap(true);
    layout->addWidget(titleLabel);
    layout->addWidget(textLabel);
    auto* buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    auto add = [&](const QString& caption, int code) {
        auto* b = new QPushButton(caption, this);
        connect(b, &QPushButton::clicked, this, [this, code] { done(code); });
        buttons->addWidget(b);
    };
    switch (role) {
    case ButtonRole::YesNo:
        add(tr("Yes"), 2);
        add(tr("No"), 3);
        break;
    case ButtonRole::Proceed:
        add(tr("Proceed"), 4);
        break;
    default:
        add(QStringLiteral("OK"), 0);
        break;
    }
}
