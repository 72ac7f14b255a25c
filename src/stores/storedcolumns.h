#pragma once
// The columns the stores screens' text boxes store into, so that each box takes no more than its
// column holds (frame::storeInto), and that their labels show (frame::showsStored).
#include "frame/data/storedcolumn.h"

namespace stores::stored {

// An item of the main store, and of an issue point's stock.
inline constexpr frame::StoredColumn ItemCode{"Stock", "Code"};
inline constexpr frame::StoredColumn ItemName{"Stock", "Name"};
inline constexpr frame::StoredColumn ItemPacking{"Stock", "Packing"};
inline constexpr frame::StoredColumn PointItemLocation{"StockIssued", "Location"};
// A batch of an item in the main store.
inline constexpr frame::StoredColumn BatchNumber{"BatchExpiry", "Batch"};
// A line of an issue to a point or a return from it, as the typed lines keep it.
inline constexpr frame::StoredColumn IssueLineCode{"TempIssue", "code"};
inline constexpr frame::StoredColumn IssueLineBatch{"TempIssue", "Batch"};

// The masters the purchase desk keeps.
inline constexpr frame::StoredColumn CompanyName{"Company", "Name"};
inline constexpr frame::StoredColumn CompanyShortName{"Company", "ShtName"};
inline constexpr frame::StoredColumn CompanyAddress{"Company", "Address"};
inline constexpr frame::StoredColumn CompanyContact{"Company", "Contact"};
inline constexpr frame::StoredColumn IssuePointName{"IssuePoints", "IssName"};
inline constexpr frame::StoredColumn IssuePointRemarks{"IssuePoints", "Remarks"};
inline constexpr frame::StoredColumn UnitName{"StockUnits", "UnitName"};

// Equipment.
inline constexpr frame::StoredColumn EquipmentSectionName{"EQSections", "SectionName"};
inline constexpr frame::StoredColumn EquipmentName{"EQAssets", "FAName"};
inline constexpr frame::StoredColumn EquipmentDescription{"EQAssets", "FDesc"};

}  // namespace stores::stored
