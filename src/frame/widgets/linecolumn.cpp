/*
 * Turns a cell's value into display text by its kind; null and invalid values become empty text
 * before the kind is looked at.
 */
#include "frame/widgets/linecolumn.h"

#include "platform/db/money.h"

namespace frame {

QString cellText(CellKind kind, const QVariant &value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (kind) {
    case CellKind::Money:
        return value.metaType() == QMetaType::fromType<db::Money>() ? value.value<db::Money>().toString(2)
                                                                     : db::Money::fromVariant(value).toString(2);
    case CellKind::Percent:
        // Four places at most, as the percentage is kept; no trailing zeros.
        return value.metaType() == QMetaType::fromType<db::Percent>() ? value.value<db::Percent>().toString()
                                                                       : db::Percent::fromVariant(value).toString();
    case CellKind::Count:
    case CellKind::Number:
        // toLongLong gives 0 for a value it cannot convert, so such a cell shows 0, not a blank.
        return QString::number(value.toLongLong());
    case CellKind::Text:
        break;
    }
    return value.toString();
}

}  // namespace frame
