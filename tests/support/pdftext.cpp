/*
 * Runs pdftotext as a child process and takes the text from its standard output, so no text file
 * is written; the page list is that same text cut up.
 */
#include "support/pdftext.h"

#include <QProcess>
#include <stdexcept>

namespace testsupport {

QString pdfText(const QString &pdfFile) {
    QProcess p;
    // The closing "-" sends the text to standard output, and the encoding must match the fromUtf8
    // below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdfFile,
                                          QStringLiteral("-")});
    if (!p.waitForStarted(10000)) throw std::runtime_error("pdftotext cannot be started (install poppler-utils)");
    p.waitForFinished(60000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error(("pdftotext failed on " + pdfFile + ": " + QString::fromLocal8Bit(p.readAllStandardError())).toStdString());
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList pdfPages(const QString &pdfFile) {
    QStringList pages = pdfText(pdfFile).split(QChar(u'\f'));
    // A form feed ends each page, the last too: "A\fB\f" splits into "A", "B" and "". Only one
    // piece goes, so a blank last page still counts.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

}  // namespace testsupport
