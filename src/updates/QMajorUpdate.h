#pragma once

#include "updates/UpdateOffer.h"

// Offers a new major version: Install opens the web page of the settings key
// "MajorUpdate"; nothing is downloaded.
class QMajorUpdate : public UpdateOffer
{
    Q_OBJECT

public:
    explicit QMajorUpdate(QWidget* parent);

public slots:
    void DownloadApp() override;

protected:
    void retranslateForm() override;
    QList<QPair<QWidget*, QRect>> fixedGeometry() const override;
    QString darkUpdateButtonSheet() const override;
    int darkSeparatorWidth() const override { return 489; }

private:
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
};
