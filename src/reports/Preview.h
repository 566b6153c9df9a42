#pragma once

#include <QString>

// Builds the HTML preview of a report. It holds no state.
class Preview
{
public:
    Preview() = default;

    // Writes the one-page HTML summary of a stored process to
    // "ReportPreview.html" in the data folder and opens it in the browser.
    // False, with the reason, when the process has no row or the file could
    // not be written; nothing is opened then (an older preview at that path
    // is never shown in its place). False with no reason when the file was
    // written but no program opened it.
    bool OnCreateHTMLPreview(const QString& reportId, const QString& unused = QString(),
                             QString* error = nullptr);

    // Where the preview is written.
    static QString previewPath();
};
