#pragma once
// The users' printer queues and the program's current printer.
//
// Each user keeps a short queue of printers (table DefaultPrinter) with one marked current;
// the printer queue screen edits it, F6 of the main window steps through it. Choosing a
// printer makes it the program's current printer for every report and receipt and the
// user's default printer of the desktop (CUPS).
#include <QString>

#include "frame/data/printerqueuestore.h"

namespace frame {

struct PrinterPorts {
    QString driver;
    QString port;
};

// "driver,port,more..." -> driver and port; no comma: both empty; one comma: no port.
PrinterPorts SplitPrinterPorts(const QString &value);

// Makes the installed printer of exactly that name the program's current printer;
// false (nothing changes) when no installed printer has that name.
bool SelectPrinter(const QString &name);

// Makes the printer the program's current printer and the user's desktop default.
void SetSystemDefaultPrinter(const QString &printer, const QString &driver, const QString &port);

// "Set Selected as Default" and F6: a printer whose ports value gives a driver and a port
// becomes current and the desktop default (SetSystemDefaultPrinter); any other is left alone.
// True when it became current.
bool makeDefaultWhenInstalled(const QString &printer);

// The F6 rule: the printer after the current one in the user's queue (after the last, the
// first) becomes current in the queue, in the session and on the workstation. Gives the
// session's new printer name (empty for an empty queue).
QString NextQueuedPrinter();

}  // namespace frame
