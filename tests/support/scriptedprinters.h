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
    // Make and model per queue: the ports value is then the one the CUPS system builds.
    QHash<QString, QString> makeAndModel;
    QHash<QString, QString> portValues;  // a value of the test's own, over the built one
    QStringList madeDefault;  // every printer made the desktop's default, in order

    QStringList printers() override { return installed; }
    QString defaultPrinter() override { return madeDefault.isEmpty() ? QString() : madeDefault.last(); }
    QString ports(const QString &printer) override {
        if (portValues.contains(printer)) return portValues.value(printer);
        return makeAndModel.contains(printer) ? print::CupsSystem::portsValue(makeAndModel.value(printer), printer) : QString();
    }
    bool makeUserDefault(const QString &printer) override;
};

}  // namespace testsupport
