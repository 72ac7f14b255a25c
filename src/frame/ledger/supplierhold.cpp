#include "frame/ledger/supplierhold.h"

#include <algorithm>

namespace frame {

QList<qint64> holdSuppliers(QList<qint64> suppliers, db::Connection &connection) {
    std::sort(suppliers.begin(), suppliers.end());
    suppliers.erase(std::unique(suppliers.begin(), suppliers.end()), suppliers.end());
    QList<qint64> missing;
    // One row a statement: the server locks the rows of one update in whatever order its plan
    // finds them. The write leaves the key as it was, so desks holding the row for its key
    // (frame::holdNamed) are not waited for.
    for (const qint64 supplier : suppliers)
        if (connection.execute(QStringLiteral("update Supplier set SID = SID where SID = ?"), {supplier}) == 0) missing << supplier;
    return missing;
}

}  // namespace frame
