#pragma once
// The statement layout the bank and expense ledgers share: General's rows with the running
// balance. Callers set lblDate, Label11 (the party) and Label15 (period and type).
// Detail boxes bound in order: SNO, Dat, Details, A2, B2, C1, A1.
#include "platform/report/layout.h"

namespace reports {

report::Layout ledgerStatement(const QString &name, const QString &title);

}  // namespace reports
