#pragma once
// The company lists of the item cards: entries by id (<ID>, six blanks, <Name>) or by name
// (<Name>, six blanks, <ID>), and the search boxes beside them, which list only the matches.
//
//   frame::FillCombo(stores::companiesById(), Combo1, true, false);
#include "platform/db/statement.h"

namespace stores {

enum class CompanyMatch { Prefix, Contains };

db::Statement companiesById();
db::Statement companiesByName();
// ID and Name of the companies whose name starts with, or holds, the typed text.
db::Statement companySearch(const QString &text, CompanyMatch match);

}  // namespace stores
