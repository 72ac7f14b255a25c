#pragma once
// The columns the laboratory screens' text boxes and grid cells store into, so that each takes
// no more than its column holds (frame::storeInto, frame::storeCellsInto). A visit's diagnostic reports are reception's.
#include "frame/data/storedcolumn.h"

namespace laboratory::stored {

// The tests and their lines.
inline constexpr frame::StoredColumn TestCode{"TMain", "CODE"};
inline constexpr frame::StoredColumn TestName{"TMain", "NAME"};
inline constexpr frame::StoredColumn SheetHeading{"THeading", "Heading"};
inline constexpr frame::StoredColumn LineDescription{"TDes", "DES"};
inline constexpr frame::StoredColumn LineUnit{"TDes", "UNIT"};
inline constexpr frame::StoredColumn LineResult{"TDes", "RESULT"};
inline constexpr frame::StoredColumn LineRange{"TDes", "Range"};
inline constexpr frame::StoredColumn HeadingName{"TestRepHeading", "HeadName"};
inline constexpr frame::StoredColumn DictionaryPhrase{"Dictionary", "Phrase"};
inline constexpr frame::StoredColumn ChemicalItemCode{"TestChemicals", "PCode"};
inline constexpr frame::StoredColumn ChemicalUnit{"TestChemicals", "UNT"};

// A patient's sample, results and pictures.
inline constexpr frame::StoredColumn SampleName{"LabSample", "Sample"};
inline constexpr frame::StoredColumn SampleTube{"LabSample", "TubeNo"};
inline constexpr frame::StoredColumn SampleRemarks{"LabSample", "Remarks"};
inline constexpr frame::StoredColumn Result{"LabTest", "Result"};
inline constexpr frame::StoredColumn ResultRemarks{"LabTest", "Remarks"};
inline constexpr frame::StoredColumn ImageDescription{"TestImages", "Description"};

}  // namespace laboratory::stored
