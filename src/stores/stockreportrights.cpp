/*
 * Maps a store number to its report right through one switch, which both the present stock and the
 * issue lists consult, so the two cannot disagree about a point.
 */
#include "stores/stockreportrights.h"

namespace stores {

namespace {

std::optional<frame::Right> storeRight(int store) {
    switch (store) {
    case 0: return frame::Right::StoreReport;
    case 1: return frame::Right::PharmacyStockReport;
    case 2: return frame::Right::LaboratoryReport;
    case 3: return frame::Right::LabCollectionReport;
    default: return std::nullopt;
    }
}

}  // namespace

QList<frame::Right> presentStockRights(int section) {
    if (const std::optional<frame::Right> one = storeRight(section)) return {*one};
    return {frame::Right::StoreReport, frame::Right::PharmacyStockReport, frame::Right::LaboratoryReport, frame::Right::LabCollectionReport};
}

// Without this test, 0 would yield the main store's right, though the main store has no issue
// lists of its own.
std::optional<frame::Right> issueListRight(int point) {
    if (point < 1) return std::nullopt;
    return storeRight(point);
}

}  // namespace stores
