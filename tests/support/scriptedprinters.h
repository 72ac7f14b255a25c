#pragma once
// The workstation's installed printers as a test scripts them, and what the program did with
// them.
//
//   testsupport::ScriptedPrinters printers;       // installed for the scope
//   printers.installed = {"Laser-1"};
//   printers.portValues = {{"Laser-1", "HP LaserJet,cups:Laser-1,15,45"}};
//   ...
//   QCOMPARE(printers.madeDefault, QStringList{"Laser-1"});
#include <QHash>
#include <QStringList>

#include "platform/print/printers.h"

namespace testsupport {

class ScriptedPrinters : public print::System {
public:
    ScriptedPrinters();
    ~ScriptedPrinters() override;

    QStringList installed;
    QHash<QString, QString> portValues;
    QStringList madeDefault;  // every printer made the desktop's default, in order

    QStringList printers() override { return installed; }
    QString defaultPrinter() override { return madeDefault.isEmpty() ? QString() : madeDefault.last(); }
    QString ports(const QString &printer) override { return portValues.value(printer); }
    bool makeUserDefault(const QString &printer) override;
};

}  // namespace testsupport
