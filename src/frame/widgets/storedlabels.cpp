/*
 * Marks labels with the column they show and its width, kept as dynamic properties on the label
 * itself, so the queries need no registry and the record ends with the label.
 */
#include "frame/widgets/storedlabels.h"

#include <QtGlobal>

#include "frame/widgets/valuelabel.h"

namespace frame {

namespace {
constexpr char ShownProperty[] = "frameShownColumn";
constexpr char ShownWidthProperty[] = "frameShownWidth";
}  // namespace

void showsStored(const QList<ShownLabel> &labels) {
    for (const ShownLabel &shown : labels) {
        shown.label->setProperty(ShownProperty, shown.column.name());
        shown.label->setProperty(ShownWidthProperty, declaredTextWidth(shown.column));
        if (auto *value = dynamic_cast<ValueLabel *>(shown.label)) value->holdToRoom();
        else qWarning("frame::showsStored: %s is not a label made by Form::label; it widens its screen", qPrintable(shown.label->objectName()));
    }
}

QVariant shownStore(const QLabel *label) { return label->property(ShownProperty); }

int shownStoreWidth(const QLabel *label) {
    const QVariant width = label->property(ShownWidthProperty);
    // An invalid value would convert to 0, which already means a column without a width, hence -1
    // for an undeclared label.
    return width.isValid() ? width.toInt() : -1;
}

QString shownText(const QLabel *label) {
    if (auto *value = dynamic_cast<const ValueLabel *>(label)) return value->shownText();
    return label->text();
}

}  // namespace frame
