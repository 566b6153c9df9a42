#pragma once

#include "updates/UpdateOffer.h"

// Offers a new version of the same major line: Update hands over to the
// download and installation window.
class QMinorUpdate : public UpdateOffer
{
    Q_OBJECT

public:
    explicit QMinorUpdate(QWidget* parent);

    // The download window Update opened, if any.
    QDialog* downloadWindow() const { return m_download; }

public slots:
    void DownloadApp() override;

protected:
    void retranslateForm() override;
    QList<QPair<QWidget*, QRect>> fixedGeometry() const override;
    QString darkUpdateButtonSheet() const override { return darkButtonSheet(); }
    int darkSeparatorWidth() const override { return 570; }

private:
    QLabel* label_4 = nullptr;
    QDialog* m_download = nullptr;
};
