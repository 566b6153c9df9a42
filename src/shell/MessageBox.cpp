/*
 * Builds a modal dialog from a title, a text and a row of buttons chosen by role. Each button ends
 * exec() with the number given to addButton(), so callers act on that number and never see the
 * button itself.
 */
#include "shell/MessageBox.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MessageBox::MessageBox(const QString& title, const QString& text, MessageIcon, ButtonRole role, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MessageBox"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_title = new QLabel(title, this);
    m_title->setObjectName(QStringLiteral("label"));
    m_text = new QLabel(text, this);
    m_text->setObjectName(QStringLiteral("MessageString"));
    m_text->setWordWrap(true);
    layout->addWidget(m_title);
    layout->addWidget(m_text);
    // This row must be the layout's third item and exist before the first addButton() call, which
    // finds it by index 2. Buttons then stand left to right in call order.
    layout->addLayout(new QHBoxLayout);
    switch (role) {
    case ButtonRole::OkCancel:
        addButton(tr("OK"), 0);
        addButton(tr("Cancel"), 2);
        break;
    case ButtonRole::Proceed:
        addButton(tr("Proceed"), 4);
        break;
    case ButtonRole::YesNo:
        addButton(tr("Yes"), 2);
        addButton(tr("No"), 3);
        break;
    case ButtonRole::YesNoCancel:
        addButton(tr("Yes"), 2);
        addButton(tr("No"), 3);
        addButton(tr("Cancel"), 2);
        break;
    case ButtonRole::ProceedCancel:
        addButton(tr("Cancel"), 2);
        addButton(tr("Proceed"), 4);
        break;
    default:
        addButton(QStringLiteral("OK"), 0);
        break;
    }
}

void MessageBox::addButton(const QString& text, int result)
{
    auto* button = new QPushButton(text, this);
    static_cast<QBoxLayout*>(layout()->itemAt(2)->layout())->addWidget(button);
    // The result is captured by value because the click comes long after addButton() has returned.
    connect(button, &QPushButton::clicked, this, [this, result] { done(result); });
}
