#pragma once

#include <QFrame>
#include <QIcon>
#include <QString>

class QCheckBox;
class QMouseEvent;

// The tile of one mounted volume on the unused-space page: icon, bold title,
// a thin bar, a subtitle and a check box. A click anywhere on the card toggles
// the box; the card announces each time it becomes checked, so the page can
// keep one card checked at a time, and a checked card is outlined. The title
// is shown whole: it wraps, and the card grows taller for it. The card knows
// nothing of volumes: the page gives it its texts, bar value and icon, and
// keeps the volume's identity in the dynamic properties "volumeId",
// "mediaName" and "volumeName".
class DiskCardWidget : public QFrame
{
    Q_OBJECT

public:
    // Every card is this wide; only its height follows its title.
    static constexpr int kWidth = 230;

    DiskCardWidget(const QString& title, const QString& subtitle, int percent, const QIcon& icon,
                   QWidget* parent = nullptr);

    void setChecked(bool checked);
    bool isChecked() const;

    // Plain text as the title shows it: words too long for one line of the
    // card get break opportunities (after "/", else anywhere), so a long
    // name or mount point wraps instead of running off the card.
    static QString breakableTitle(const QString& plain);

signals:
    void cardChecked(DiskCardWidget* card);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showChecked(bool checked);
    QCheckBox* m_checkBox;
};
