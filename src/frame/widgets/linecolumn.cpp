#include "frame/widgets/linecolumn.h"

#include "platform/db/money.h"

namespace frame {

QString cellText(CellKind kind, const QVariant &value) {
    if (!value.isValid() || value.isNull()) return {};
    switch (kind) {
    case CellKind::Money:
        return value.metaType() == QMetaType::fromType<db::Money>() ? value.value<db::Money>().toString(2)
                                                                     : db::Money::fromVariant(value).toString(2);
    case CellKind::Percent: {
        // Four places at most, as the percentage is kept; no trailing zeros.
        QString text = QString::number(value.toDouble(), 'f', 4);
        while (text.endsWith(u'0')) text.chop(1);
        if (text.endsWith(u'.')) text.chop(1);
        return text;
    }
    case CellKind::Count:
    case CellKind::Number:
        return QString::number(value.toLongLong());
    case CellKind::Text:
        break;
    }
    return value.toString();
}

}  // namespace frame
