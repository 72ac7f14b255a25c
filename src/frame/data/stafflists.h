#pragma once
// The staff's code lists as the desks offer them in their list boxes (code, name; in code
// order). The staff's register and the reception's staff report both list them, and reception
// may not reach the staff's model, so the lists live here.
//
//   frame::FillCombo(frame::staffCategories(), Combo1, true, true);
//   refill(Combo2, frame::staffTypesOf(frame::ComboCode(Combo1->currentText())));
#include <QtGlobal>

#include "platform/db/statement.h"

namespace frame {

db::Statement staffCategories();                     // CID, CategName
db::Statement staffTypesOf(qint64 category);         // TypID, TypeName
db::Statement designationsOfType(qint64 staffType);  // DgID, Designation

}  // namespace frame
