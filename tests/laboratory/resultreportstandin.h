#pragma once
// The result report as the laboratory desks see it: opened by name with an order number, and
// keeping what it was handed so a test can ask which order it was sent.
//
//   frame::registerScreen<labfixture::ResultReportStandIn>(QStringLiteral("frmTestRep"));
#include <QVariantList>

#include "frame/widgets/screen.h"

namespace labfixture {

class ResultReportStandIn : public frame::Screen {
public:
    static inline QVariantList received;
    ResultReportStandIn() : Screen(QStringLiteral("frmTestRep"), QStringLiteral("frmTestRep")) {}
    void LoadRecord(const QVariantList &arguments) override { received = arguments; }
};

}  // namespace labfixture
