/*
 * Moves the program and the desktop from one printer to another and steps through the user's
 * queue. makeDefaultWhenInstalled is the way in: it goes on to SetSystemDefaultPrinter only for a
 * printer with a known driver and port. The session's printer number marks the place in the queue.
 */
#include "frame/printing/printerqueue.h"

#include <QDebug>

#include "frame/core/session.h"
#include "platform/print/printers.h"

namespace frame {

// "winspool,Ne00:,15" gives driver winspool and port Ne00:. Without a second comma the port stays
// empty, and makeDefaultWhenInstalled then gives false.
PrinterPorts SplitPrinterPorts(const QString &value) {
    const int first = int(value.indexOf(u','));
    if (first < 0) return {};
    PrinterPorts out;
    out.driver = value.left(first);
    const int second = int(value.indexOf(u',', first + 1));
    if (second >= 0) out.port = value.mid(first + 1, second - first - 1);
    return out;
}

bool SelectPrinter(const QString &name) {
    if (!print::printers().contains(name)) return false;
    print::setCurrentPrinter(name);
    return true;
}

void SetSystemDefaultPrinter(const QString &printer, const QString &driver, const QString &port) {
    Q_UNUSED(driver);
    Q_UNUSED(port);
    SelectPrinter(printer);
    // The desktop default matters to other programs only; ours prints on its current printer,
    // so a refusal (no CUPS scheduler, the PDF printer) changes nothing here.
    if (!print::isPdfPrinter(printer) && !print::system().makeUserDefault(printer))
        qWarning() << "The desktop's default printer could not be set to" << printer;
}

bool makeDefaultWhenInstalled(const QString &printer) {
    if (printer.isEmpty()) return false;
    const PrinterPorts ports = SplitPrinterPorts(print::system().ports(printer));
    if (ports.driver.isEmpty() || ports.port.isEmpty()) return false;
    SetSystemDefaultPrinter(printer, ports.driver, ports.port);
    return true;
}

QString NextQueuedPrinter() {
    Session &s = session();
    QString name;
    // From printer 2 of 3 it goes to 3; no row has number 4, so the next call starts again at 1.
    if (PrinterQueueStore::countAt(s.userId, s.settings.printerSno + 1) == 1) {
        name = PrinterQueueStore::nameAt(s.userId, s.settings.printerSno + 1);
        s.settings.printerSno += 1;
    } else {
        s.settings.printerSno = 1;
        name = PrinterQueueStore::nameAt(s.userId, 1);
    }
    s.settings.printerName = name;
    makeDefaultWhenInstalled(name);
    PrinterQueueStore::setDefault(s.userId, s.settings.printerSno);
    // Read back after setDefault, so the session and the caller get the name the store holds as
    // current.
    s.settings.printerName = PrinterQueueStore::current(s.userId).second;
    return s.settings.printerName;
}

}  // namespace frame
