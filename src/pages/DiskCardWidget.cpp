#include "pages/DiskCardWidget.h"
#include "theme/Theme.h"

#include "app/VantorApp.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

constexpr int kCardWidth = DiskCardWidget::kWidth;
constexpr int kCardHeight = 176;
constexpr int kMargin = 10;

// Labels are frames too: without a sheet of their own they would draw the card's border and background.
const char* const kPlainLabel = "background: transparent;border:none;";

QFont titleFont(QFont font)
{
    font.setPointSize(11);
    font.setBold(true);
    return font;
}

const QChar kBreak(0x200B); // zero width space: a place to break, nothing drawn

} // namespace

DiskCardWidget::DiskCardWidget(const QString& title, const QString& subtitle, int percent, const QIcon& icon,
                               QWidget* parent)
    : QFrame(parent)
{
    auto* iconLabel = new QLabel(this);
    iconLabel->setPixmap(icon.pixmap(40, 40, QIcon::Normal, QIcon::Off));
    iconLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* titleLabel = new QLabel(this);
    titleLabel->setObjectName(QStringLiteral("label_Title"));
    titleLabel->setAlignment(Qt::AlignLeft);
    // A long volume name goes on to further lines instead of being cut at the card's edge.
    titleLabel->setWordWrap(true);
    QFont font = titleLabel->font();
    font.setPointSize(11);
    titleLabel->setFont(font);
    titleLabel->setText(QStringLiteral("<b>") + title + QStringLiteral("</b>"));

    auto* bar = new QProgressBar(this);
    bar->setRange(0, 100);
    bar->setValue(percent);
    bar->setFixedHeight(6);
    bar->setTextVisible(false);
    bar->setStyleSheet(Theme::sheet(QStringLiteral("DiskCardWidget/bar"), false));

    auto* subtitleLabel = new QLabel(subtitle, this);
    subtitleLabel->setObjectName(QStringLiteral("label_Size"));
    subtitleLabel->setWordWrap(true);
    subtitleLabel->setAlignment(Qt::AlignLeft);
    QFont subtitleFont = subtitleLabel->font();
    subtitleFont.setPointSize(10);
    subtitleLabel->setFont(subtitleFont);

    titleLabel->setStyleSheet(QLatin1String(kPlainLabel));
    subtitleLabel->setStyleSheet(QLatin1String(kPlainLabel));
    iconLabel->setStyleSheet(QLatin1String(kPlainLabel));

    // The box sits in the lower right corner, outside the layout (see resizeEvent).
    m_checkBox = new QCheckBox(this);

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
        showChecked(checked);
        if (checked)
            emit cardChecked(this);
    });

    // Read once: a theme change rebuilds the cards rather than restyling them.
    const bool dark = Theme::isDark();
    setStyleSheet(Theme::sheet(QStringLiteral("DiskCardWidget/card"), dark));
    m_checkBox->setStyleSheet(Theme::sheet(QStringLiteral("DiskCardWidget/checkBox"), dark));
    showChecked(false);

    // As wide as every card; as tall as the whole title needs, never shorter than the usual card.
    setFixedWidth(kCardWidth);
    setFixedHeight(qMax(kCardHeight, layout->heightForWidth(kCardWidth) + 16));
}

QString DiskCardWidget::breakableTitle(const QString& plain)
{
    const QFontMetrics metrics(titleFont(QApplication::font("QLabel")));
    const int width = kCardWidth - 2 * kMargin;
    QStringList words = plain.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (metrics.horizontalAdvance(word) <= width)
            continue;
        QStringList parts = word.split(QLatin1Char('/'));
        for (QString& part : parts) {
            if (metrics.horizontalAdvance(part) <= width)
                continue;
            QString spread;
            for (const QChar c : qAsConst(part))
                spread += QString(c) + kBreak;
            part = spread;
        }
        word = parts.join(QStringLiteral("/") + kBreak);
    }
    return words.join(QLatin1Char(' '));
}

void DiskCardWidget::showChecked(bool checked)
{
    setProperty("checked", checked);
    style()->unpolish(this);
    style()->polish(this);
}

void DiskCardWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    m_checkBox->move(width() - 30, height() - 36);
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
