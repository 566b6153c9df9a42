#pragma once

#include <QVector>

// Tells the user how the upload of stored records went: one message per
// process, as the records layer reported it (LocalDb::m_uploadSynced).
namespace UploadMessages {

void tell(const QVector<bool>& synced);

} // namespace UploadMessages
