#pragma once
// Reads a printed PDF back as text, laid out as on the page, for the tests of printed reports.
//
//   report::writePdf(doc, dir.filePath("slip.pdf"));
//   const QString text = testsupport::pdfText(dir.filePath("slip.pdf"));
//   QVERIFY(text.contains("T O T A L :"));
#include <QString>
#include <QStringList>

namespace testsupport {

// "pdftotext -layout FILE -"; pages are separated by form feeds. Throws std::runtime_error
// when the tool is missing or fails, so that a test never passes on an unreadable file.
QString pdfText(const QString &pdfFile);
// The same, one entry per page.
QStringList pdfPages(const QString &pdfFile);

}  // namespace testsupport
