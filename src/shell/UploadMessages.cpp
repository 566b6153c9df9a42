/*
 * Shows a box for each upload result in list order, success or failure; an empty list shows
 * nothing.
 */
#include "shell/UploadMessages.h"

#include "widgets/MessageBox.h"

namespace UploadMessages {

void tell(const QVector<bool>& synced)
{
    for (const bool ok : synced) {
        const QString text =
            ok ? QStringLiteral("Erasure report successfully synced with Vantor cloud.")
               : QStringLiteral(
                     "Failed to sync erasure report. Connect the app to Vantor cloud account and sync again.");
        MessageBox box(QStringLiteral("Upload Report"), text, MessageIcon::Information, ButtonRole::Ok, nullptr);
        // Blocks until the user answers, so the boxes never stack up.
        box.exec();
    }
}

} // namespace UploadMessages
