#include "pages/DiskCardWidget.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

constexpr int kCardWidth = 230;
constexpr int kCardHeight = 176;
constexpr int kMargin = 10;

// Labels are frames too: without a sheet of their own they would draw the card's border and background.
const char* const kPlainLabel = "background: transparent;border:none;";

// Sets a rich-text title on label, cut short with an ellipsis where it would
// not fit in width (a long media name would otherwise run off the card); the
// whole text is then the label's tool tip. The colours of the text stay.
void setElidedTitle(QLabel* label, const QString& html, int width)
{
    QTextDocument doc;
    doc.setDefaultFont(label->font());
    doc.setDocumentMargin(0);
    doc.setHtml(html);
    const QString plain = doc.toPlainText();
    QFont bold = label->font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    if (metrics.horizontalAdvance(plain) <= width) {
        label->setText(html);
        return;
    }
    const QString elided = metrics.elidedText(plain, Qt::ElideRight, width);
    const QChar ellipsis(0x2026);
    const int keep = elided.endsWith(ellipsis) ? elided.size() - 1 : elided.size();
    QTextCursor cursor(&doc);
    cursor.setPosition(keep);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(QString(ellipsis));
    label->setText(doc.toHtml());
    label->setToolTip(plain);
}

} // namespace

DiskCardWidget::DiskCardWidget(const QString& title, const QString& subtitle, int percent, const QIcon& icon,
                               QWidget* parent)
    : QFrame(parent)
{
    setFixedSize(kCardWidth, kCardHeight);

    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(icon.pixmap(40, 40, QIcon::Normal, QIcon::Off));
    iconLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* titleLabel = new QLabel(this);
    titleLabel->setAlignment(Qt::AlignLeft);
    // A long volume name goes on to a second line instead of being cut at the card's edge.
    titleLabel->setWordWrap(true);
    QFont titleFont = titleLabel->font();
    titleFont.setPointSize(11);
    titleLabel->setFont(titleFont);
    setElidedTitle(titleLabel, QStringLiteral("<b>") + title + QStringLiteral("</b>"),
                   kCardWidth - 2 * kMargin);

    auto* bar = new QProgressBar(this);
    bar->setRange(0, 100);
    bar->setValue(percent);
    bar->setFixedHeight(6);
    bar->setTextVisible(false);
    bar->setStyleSheet(Theme::sheet(QStringLiteral("DiskCardWidget/bar"), false));

    auto* subtitleLabel = new QLabel(subtitle, this);
    subtitleLabel->setAlignment(Qt::AlignLeft);
    QFont subtitleFont = subtitleLabel->font();
    subtitleFont.setPointSize(10);
    subtitleLabel->setFont(subtitleFont);

    titleLabel->setStyleSheet(QLatin1String(kPlainLabel));
    subtitleLabel->setStyleSheet(QLatin1String(kPlainLabel));
    iconLabel->setStyleSheet(QLatin1String(kPlainLabel));

    // The box sits in the lower right corner, outside the layout.
    m_checkBox = new QCheckBox(this);
    m_checkBox->move(kCardWidth - 30, kCardHeight - 36);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    layout->addWidget(iconLabel);
    layout->addSpacing(14);
    layout->addWidget(titleLabel);
    layout->addSpacing(2);
    layout->addWidget(bar);
    layout->addSpacing(-4);
    layout->addWidget(subtitleLabel);
    layout->addStretch();

    connect(m_checkBox, &QCheckBox::toggled, this, [this](bool checked) {
        if (checked)
            emit cardChecked(this);
    });

    // Read once: a theme change rebuilds the cards rather than restyling them.
    const bool dark = Theme::isDark();
    setStyleSheet(Theme::sheet(QStringLiteral("DiskCardWidget/card"), dark));
    m_checkBox->setStyleSheet(Theme::sheet(QStringLiteral("DiskCardWidget/checkBox"), dark));
}

void DiskCardWidget::setChecked(bool checked)
{
    m_checkBox->setChecked(checked);
}

bool DiskCardWidget::isChecked() const
{
    return m_checkBox->isChecked();
}

void DiskCardWidget::mousePressEvent(QMouseEvent* event)
{
    if (!m_checkBox->geometry().contains(event->pos()))
        m_checkBox->toggle();
    QFrame::mousePressEvent(event);
}
