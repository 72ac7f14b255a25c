/*
 * Builds the statements that list companies or search them by name; nothing runs here, and the
 * typed text travels as a bound LIKE pattern, never inside the SQL.
 */
#include "stores/companylists.h"

#include "platform/db/like.h"

namespace stores {

db::Statement companiesById() { return {QStringLiteral("select ID, Name from Company order by ID"), {}}; }

db::Statement companiesByName() { return {QStringLiteral("select Name, ID from Company order by Name"), {}}; }

db::Statement companySearch(const QString &text, CompanyMatch match) {
    return {QStringLiteral("select ID, Name from Company where %1 order by ID").arg(db::likeCondition(QStringLiteral("Name"))),
            {match == CompanyMatch::Prefix ? db::likePrefix(text) : db::likeContains(text)}};
}

}  // namespace stores
