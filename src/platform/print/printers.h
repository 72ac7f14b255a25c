#pragma once
// The printers of the workstation, the program's current printer and the paper sizes.
//
//   QStringList names = print::printers();        // installed printers, then the PDF printer
//   print::setCurrentPrinter("Thermal-1");         // every report and receipt goes there now
//   print::system().makeUserDefault("Thermal-1");  // the desktop's default as well
//
// The installed printers come from a System, which tests replace with a scripted one.
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace print {

class System {
public:
    virtual ~System() = default;
    // The installed printers' names.
    virtual QStringList printers() = 0;
    // The user's default printer, "" when none.
    virtual QString defaultPrinter() = 0;
    // "driver,port,timeout,timeout" of an installed printer, as a printer entry of the desktop
    // carries it; "" for a printer that is not installed.
    virtual QString ports(const QString &printer) = 0;
    // Makes the printer the user's default for every program; false when that failed.
    virtual bool makeUserDefault(const QString &printer) = 0;
};

// The system in use: the CUPS printers through Qt, unless a test installed another.
System &system();
void setSystem(System *system);  // nullptr restores the real one; the caller keeps ownership

// The printer that writes PDF files; always in the list.
QString pdfPrinterName();
bool isPdfPrinter(const QString &name);
// The installed printers followed by the PDF printer.
QStringList printers();

// The program's current printer: the one chosen last, else the user's default, else PDF.
QString currentPrinter();
void setCurrentPrinter(const QString &name);

// Where the PDF printer puts a document of that title: a new file in the PDF folder, named
// with the title and the clock service's time ("Stock Expiry 2025-03-10 09.30.00.pdf").
QString pdfFileFor(const QString &title);
QString pdfFolder();
void setPdfFolder(const QString &folder);

// Paper sizes in millimetres.
inline constexpr QSizeF A4{210, 297};
inline constexpr double ThermalWide = 80;    // the common receipt roll
inline constexpr double ThermalNarrow = 58;

// The CUPS implementation; its default-printer change runs "lpoptions -d NAME" without a shell.
class CupsSystem : public System {
public:
    QStringList printers() override;
    QString defaultPrinter() override;
    QString ports(const QString &printer) override;
    bool makeUserDefault(const QString &printer) override;
    // The ports value of a CUPS queue from its make and model: "<driver>,cups:<queue>,15,45".
    static QString portsValue(const QString &makeAndModel, const QString &queue);
    // The program and arguments makeUserDefault runs (kept apart so that they can be checked).
    static QStringList defaultCommand(const QString &printer);
};

}  // namespace print
