#pragma once
// What the two item stores hand the item cards besides statements: the product-type choice of
// their lists, the two editable grid columns and the printed reports.
#include <QList>
#include <QPair>
#include <QString>

#include "platform/db/statement.h"

namespace stores {

// "All", "General" (PType 1) and "Sehat Card" (PType 2), as the cards' type options offer them.
enum class ProductType { All = 0, General = 1, SehatCard = 2 };

// Narrows a statement to one product type (nothing for All).
inline void addProductType(db::Statement &statement, ProductType type, const QString &column) {
    if (type == ProductType::All) return;
    statement.sql += QStringLiteral(" and %1 = ?").arg(column);
    statement.params << int(type);
}

// The columns of the minimum-quantity grids that take typed numbers.
enum class MinimumColumn { MinQty, ReqQty };

}  // namespace stores
