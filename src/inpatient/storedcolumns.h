#pragma once
// The columns the ward screens' text boxes store into, so that each box takes no more than its
// column holds (frame::storeInto). The patient's and the visit's own boxes are reception's.
#include "frame/data/storedcolumn.h"

namespace inpatient::stored {

inline constexpr frame::StoredColumn RoomTypeName{"RoomTypes", "RoomType"};
inline constexpr frame::StoredColumn RoomName{"Rooms", "RoomName"};
inline constexpr frame::StoredColumn BedName{"Beds", "BedRefName"};

inline constexpr frame::StoredColumn DonorName{"BloodDonation", "DName"};
inline constexpr frame::StoredColumn DonorAddress{"BloodDonation", "Address"};
inline constexpr frame::StoredColumn DonorCnic{"BloodDonation", "CNIC"};
inline constexpr frame::StoredColumn DonorContact{"BloodDonation", "CONTACT"};
inline constexpr frame::StoredColumn DonationManagedBy{"BloodDonation", "ManagedBy"};

inline constexpr frame::StoredColumn SehatCardCheque{"SehatCard", "Chno"};
inline constexpr frame::StoredColumn SehatCardBank{"SehatCard", "BankInfo"};
inline constexpr frame::StoredColumn SehatCardRemarks{"SehatCard", "Remarks"};

// What the discharge and the patient's account write on the visit and its ledger.
inline constexpr frame::StoredColumn DischargeRemarks{"PHistory", "DischRem"};
inline constexpr frame::StoredColumn LedgerDetails{"PAccount", "Details"};

}  // namespace inpatient::stored
