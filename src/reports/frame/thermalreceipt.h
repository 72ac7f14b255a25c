#pragma once
// The body the sale and the return receipt share on the thermal roll: the hospital's lines,
// the document's header labels, the line columns bound in stored order to Name, STP, qty,
// Units, Disc and NT1, the total of NT1 and the discount and net-balance block. The receipt
// routines (frame/printing/receipts.h) fill the header labels and switch the "SC" mark and the
// block by the visit kind.
#include <QString>

#include "platform/report/layout.h"

namespace reports {

struct ThermalReceiptCaptions {
    QString name;     // layout name
    QString title;    // "I N V O I C E", "Sale Return"
    QString patient;  // Label4
    QString packs;    // Label12
    bool widePatient = false;  // the patient's caption takes the wider caption box
};

// Height of the report footer with the discount and net-balance block.
inline constexpr double ThermalReceiptFooterHeight = 23;

report::Layout thermalReceipt(const ThermalReceiptCaptions &captions);

}  // namespace reports
