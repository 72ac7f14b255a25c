/*
 * Builds the statements for three dependent lists, code first and name second: a category's code
 * selects its staff types, a type's code its designations.
 */
#include "frame/data/stafflists.h"

namespace frame {

db::Statement staffCategories() { return {QStringLiteral("select CID, CategName from StaffCateg order by CID"), {}}; }

db::Statement staffTypesOf(qint64 category) {
    return {QStringLiteral("select TypID, TypeName from StaffType where CID = ? order by TypID"), {category}};
}

db::Statement designationsOfType(qint64 staffType) {
    return {QStringLiteral("select DgID, Designation from Designations where TypID = ? order by DgID"), {staffType}};
}

}  // namespace frame
