#include "widgets/TypedSections.h"

#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>

namespace TypedSections {

namespace {

class ClickSelects : public QObject
{
public:
    ClickSelects(QDateTimeEdit* field, QLineEdit* text) : QObject(field), m_field(field), m_text(text) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The press has placed the cursor (and the field's current section) by now.
        if (watched == m_text && event->type() == QEvent::MouseButtonRelease && m_field &&
            !m_text->hasSelectedText())
            m_field->setSelectedSection(m_field->currentSection());
        return false;
    }

private:
    QPointer<QDateTimeEdit> m_field;
    QLineEdit* m_text;
};

} // namespace

void selectOnClick(QDateTimeEdit* field)
{
    // The text part of the field gets the clicks; it is the field's own child.
    QLineEdit* text = field ? field->findChild<QLineEdit*>() : nullptr;
    if (text)
        text->installEventFilter(new ClickSelects(field, text));
}

} // namespace TypedSections
