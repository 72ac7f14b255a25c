#pragma once
// What the reception's laboratory and special-diagnostic receipts share on the roll: the
// letterhead, the dates and PR number, the patient block and the column heads; each layout
// adds its own rows under the block.
#include <QString>

#include "platform/report/layout.h"

namespace reports {

struct ChargeReceiptHead {
    QString itemCaption;   // the first column's head
    double patientRows;    // rows of the patient block after name, age, gender and contact
};

// The page header with Label12 (PR number), Label13 (entry date), Label14 (reporting date),
// Label16 to Label19 (name, age, gender, contact); gives the y where the caller's rows start.
double chargeReceiptHead(report::Layout &layout, report::Section &header, double width);
// The column heads under the caller's rows, and the lines around them; gives the header's height.
double chargeReceiptColumns(report::Section &header, double top, double width, const QString &itemCaption);
// Detail Text2 (first column) and Text1 (amount); footer "Total:" with the sum of the amount column.
void chargeReceiptLines(report::Layout &layout, double width, const QString &amountField);

}  // namespace reports
