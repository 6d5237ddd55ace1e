/*
 * Reads PDF files for the tests by running the Poppler command-line tools, whose paths come from
 * build-time macros. Run starts a tool and returns what it printed; the other functions parse that
 * text or load the picture the tool wrote. Failures are not thrown but come back as empty results,
 * so callers need to check page counts or null pictures.
 */
#include "poppler.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace zorvane::art {

namespace {

[[nodiscard]] QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot start, takes over 30 seconds or exits with an error gives an empty
    // string, the same as one that prints nothing.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

PdfSummary ReadPdfSummary(const QString& pdf) {
    const QString info = Run(QStringLiteral(ZORVANE_PDFINFO), {pdf});
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts")).match(info);
    if (!pages.hasMatch() || !size.hasMatch()) {
        return {};
    }
    // A PDF point is 1/72 inch, so a width of 612 points becomes 215.9 mm.
    const double mmPerPoint = 25.4 / 72.0;
    return {pages.captured(1).toInt(),
            {size.captured(1).toDouble() * mmPerPoint, size.captured(2).toDouble() * mmPerPoint}};
}

QStringList PdfPageTexts(const QString& pdf) {
    QStringList pages =
        Run(QStringLiteral(ZORVANE_PDFTOTEXT), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                                QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    // Every page ends in a form feed, so the last piece is what follows the last page.
    pages.removeLast();
    return pages;
}

QImage PdfPageImage(const QString& pdf, int page, int dpi, PageColours colours) {
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    QStringList arguments{QStringLiteral("-r"),         QString::number(dpi), QStringLiteral("-f"),
                          QString::number(page),        QStringLiteral("-l"), QString::number(page),
                          QStringLiteral("-singlefile")};
    const bool grey = colours == PageColours::Grey;
    if (grey) {
        arguments << QStringLiteral("-gray");
    }
    (void)Run(QStringLiteral(ZORVANE_PDFTOPPM), arguments << pdf << stem);
    // The picture is loaded here, before the temporary folder is deleted on return. The
    // -singlefile option keeps page numbers out of the file name, and -gray changes its suffix.
    return QImage(stem + (grey ? QStringLiteral(".pgm") : QStringLiteral(".ppm")));
}

}  // namespace zorvane::art
