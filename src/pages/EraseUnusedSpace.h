#pragma once

#include "volumes/ErasableVolumes.h"

#include <QList>
#include <QWidget>

#include <functional>

class DiskCardWidget;
class QFileSystemWatcher;
class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QScrollArea;

// The "Erase Free Space" page: one card per volume whose unused space can be
// erased, two to a row in a scrolling area, at most one checked. Rebuilt from the mounted volumes
// whenever it is shown, a drive comes or goes, or the theme or language changes.
class EraseUnusedSpace : public QWidget
{
    Q_OBJECT
public:
    explicit EraseUnusedSpace(QWidget* parent = nullptr);
    ~EraseUnusedSpace() override;

    void ScanDiskInformation();
    void OnShowRightPanel();
    static QString GetSizeString(qint64 bytes);
    void DarkWhiteTheme();

    // The cards now shown, in grid order. Each carries "volumeId" (the
    // canonical mount point), "mediaName" and "volumeName".
    const QList<DiskCardWidget*>& cards() const { return m_cards; }
    QScrollArea* cardArea() const { return m_scroll; }

    // Whether a volume may have its unused space erased: mounted, writable,
    // backed by a device, and neither a virtual nor a network file system.
    static bool isErasable(const VolumeFacts& volume);
    // The erasable volume mounted at a path (canonical compare), if it still is.
    static bool findErasableVolume(const QString& mountPoint, VolumeFacts* found = nullptr);

    using VolumeSource = ErasableVolumes::Source;
    // Replaces where the volumes come from (nullptr restores the system's list).
    static void setVolumeSource(VolumeSource source);
    static QList<VolumeFacts> mountedVolumes();

public slots:
    void OnDeviceChangeDetected();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void applyTheme(bool dark, bool pageBorder);
    bool lightCards() const;

    QLabel* label_UnusedSpace1 = nullptr;
    QLabel* label_UnusedSpace2 = nullptr;
    QLabel* label_UnusedSpace3 = nullptr;
    QLabel* label_UnusedSpace2_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* label_UnusedSpace4 = nullptr;
    QLabel* label_UnusedSpace5 = nullptr;
    QListWidget* listWidget = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_cardHost = nullptr; // the grid of cards, inside m_scroll
    QWidget* widget_UnusedSpace = nullptr;
    QProgressBar* progressBar_UnusedSpace = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    QList<DiskCardWidget*> m_cards;
};
