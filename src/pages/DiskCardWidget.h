#pragma once

#include <QFrame>
#include <QIcon>
#include <QString>

class QCheckBox;
class QMouseEvent;

// The tile of one mounted volume on the unused-space page: icon, bold title,
// a thin bar, a subtitle and a check box. A click anywhere on the card toggles
// the box; the card announces each time it becomes checked, so the page can
// keep one card checked at a time. The card knows nothing of volumes: the page
// gives it its texts, bar value and icon, and keeps the volume's identity in
// the dynamic properties "volumeId", "mediaName" and "volumeName".
class DiskCardWidget : public QFrame
{
    Q_OBJECT

public:
    DiskCardWidget(const QString& title, const QString& subtitle, int percent, const QIcon& icon,
                   QWidget* parent = nullptr);

    void setChecked(bool checked);
    bool isChecked() const;

signals:
    void cardChecked(DiskCardWidget* card);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QCheckBox* m_checkBox;
};
