#pragma once

#include "volumes/ErasableVolumes.h"

#include <QList>
#include <QPointer>
#include <QSet>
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
// A rebuild keeps the user's tick on the volume it was given to (known by its
// mount point and device, never by its place in the grid): another volume
// coming or going neither drops it nor hands it to the volume that takes the
// card's place. While the user is asked to confirm an erasure of the ticked
// volume, the cards are held as they are and rebuilt once the answer is in.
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

    // Holds the cards as they are for as long as it lives (a confirmation is
    // pending); a rebuild asked for meanwhile happens when the last hold ends.
    class CardHold
    {
    public:
        explicit CardHold(EraseUnusedSpace* page);
        ~CardHold();
        CardHold(const CardHold&) = delete;
        CardHold& operator=(const CardHold&) = delete;

    private:
        QPointer<EraseUnusedSpace> m_page;
    };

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
    // The identity of each card's volume, in the order of m_cards.
    QStringList m_cardIdentities;
    int m_holds = 0;
    bool m_rebuildHeld = false;
};
