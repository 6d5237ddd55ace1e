#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>

namespace zorvane::art {

// Poppler's command-line tools, an independent reader of the PDFs we write.

struct PdfSummary {
    int pages = -1;  // -1: pdfinfo could not read the file
    QSizeF firstPageMm;
};

[[nodiscard]] PdfSummary ReadPdfSummary(const QString& pdf);

// The text of every page in its physical layout, row by row, one string per page.
[[nodiscard]] QStringList PdfPageTexts(const QString& pdf);

enum class PageColours { Grey, Full };

// Page `page` (from 1) rendered at `dpi` dots per inch.
[[nodiscard]] QImage PdfPageImage(const QString& pdf, int page, int dpi, PageColours colours);

}  // namespace zorvane::art
