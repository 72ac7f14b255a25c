/*
 * Chooses where print output goes and names the PDF files. Questions about printers go to the
 * installed System, or to the CUPS one when none is installed, and the PDF printer's name is added
 * on top, so there is a printer to name even on a machine without queues. The chosen printer, the
 * PDF folder and the installed System are globals of the process; an empty string or a null
 * pointer in them means that the default applies.
 */
#include "platform/print/printers.h"

#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/ui/clock.h"

namespace print {

namespace {
System *g_installed = nullptr;
QString g_current;
QString g_pdfFolder;
}  // namespace

System &system() {
    static CupsSystem cups;
    return g_installed ? *g_installed : cups;
}

void setSystem(System *s) { g_installed = s; }

QString pdfPrinterName() { return QStringLiteral("Print to PDF"); }

bool isPdfPrinter(const QString &name) { return name == pdfPrinterName(); }

// A queue that happens to bear the PDF printer's name is dropped, so that name stands once, at the
// end.
QStringList printers() {
    QStringList names = system().printers();
    names.removeAll(pdfPrinterName());
    names << pdfPrinterName();
    return names;
}

// The chosen name is returned as it was set, without a look at the installed printers; setting an
// empty one goes back to the default.
QString currentPrinter() {
    if (!g_current.isEmpty()) return g_current;
    const QString def = system().defaultPrinter();
    return def.isEmpty() ? pdfPrinterName() : def;
}

void setCurrentPrinter(const QString &name) { g_current = name; }

QString pdfFolder() {
    if (!g_pdfFolder.isEmpty()) return g_pdfFolder;
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (docs.isEmpty()) docs = QDir::homePath();
    return docs + QStringLiteral("/Welkara Reports");
}

void setPdfFolder(const QString &folder) { g_pdfFolder = folder; }

QString pdfFileFor(const QString &title) {
    QDir().mkpath(pdfFolder());
    QString base = title;
    // A title "Sales: May/June" becomes "Sales_ May_June", so a slash in it cannot lead into
    // another folder.
    base.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 ._-]")), QStringLiteral("_"));
    base = base.simplified();
    if (base.isEmpty()) base = QStringLiteral("Report");
    base += ui::Clock::now().toString(QStringLiteral(" yyyy-MM-dd HH.mm.ss"));
    QString file = pdfFolder() + u'/' + base + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(file); ++n) file = pdfFolder() + u'/' + base + QStringLiteral(" (%1).pdf").arg(n);
    return file;
}

QStringList CupsSystem::printers() { return QPrinterInfo::availablePrinterNames(); }

QString CupsSystem::defaultPrinter() { return QPrinterInfo::defaultPrinterName(); }

QString CupsSystem::ports(const QString &printer) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printer);
    if (info.isNull()) return {};
    return portsValue(info.makeAndModel(), printer);
}

QString CupsSystem::portsValue(const QString &makeAndModel, const QString &queue) {
    // Commas separate the fields, so none may stand inside one (make-and-model texts such as
    // "HP DesignJet 600 pcl, 1.0" hold one, and so may a queue's name). The two timeouts are
    // those a desktop printer entry carries by default (device not selected, transmission
    // retry); CUPS keeps no such values, but the splitting finds the port by the comma after it.
    QString driver = makeAndModel.trimmed();
    driver.replace(u',', u' ');
    if (driver.isEmpty()) driver = QStringLiteral("CUPS");
    QString port = QStringLiteral("cups:") + queue;
    port.replace(u',', u' ');
    return driver + u',' + port + QStringLiteral(",15,45");
}

// The name is an argument of its own, so spaces in it do not split it.
QStringList CupsSystem::defaultCommand(const QString &printer) { return {QStringLiteral("lpoptions"), QStringLiteral("-d"), printer}; }

bool CupsSystem::makeUserDefault(const QString &printer) {
    const QStringList command = defaultCommand(printer);
    QProcess p;
    p.start(command.first(), command.mid(1));
    // Blocks the caller for up to ten seconds; the wait also fails when the program could not be
    // started.
    if (!p.waitForFinished(10000)) {
        p.kill();
        // Gives the killed process a second to end, so that the QProcess is not destroyed while it
        // still runs.
        p.waitForFinished(1000);
        return false;
    }
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

}  // namespace print
