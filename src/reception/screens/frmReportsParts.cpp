/*
 * Helpers that build the report pages' lists and date rows, tie controls to tick boxes and read or
 * refill a list.
 */
#include "reception/screens/frmReportsParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>

#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"

namespace reception::reportparts {

namespace {

// A control and its caption label on or off together.
void enableWithCaption(QWidget *control, bool on) {
    control->setEnabled(on);
    // A control may have no caption label, so the pointer is tested first.
    if (QLabel *caption = frame::Form::captionLabel(control)) caption->setEnabled(on);
}

}  // namespace

QComboBox *pickList(frame::Form &form, const QString &name, const frame::Caption &caption) {
    QComboBox *combo = form.comboBox(name, caption);
    combo->setEditable(false);
    combo->setMinimumContentsLength(24);
    return combo;
}

void addDate(QGridLayout *grid, QDateEdit *date, int row, int column) {
    grid->addWidget(frame::Form::captionLabel(date), row, column);
    grid->addWidget(date, row, column + 1);
}

qint64 entryCode(const QComboBox *combo) { return frame::ComboCode(combo->currentText()); }

void followBox(QCheckBox *box, std::initializer_list<QWidget *> controls) {
    // Copied because an initializer_list's array is gone after the call, while the lambda lives on
    // with the box.
    const QList<QWidget *> followers(controls);
    const auto follow = [followers](bool on) {
        for (QWidget *control : followers) enableWithCaption(control, on);
    };
    QObject::connect(box, &QCheckBox::toggled, box, follow);
    // toggled tells only of later changes, so the starting state is applied by hand.
    follow(box->isChecked());
}

void refill(QComboBox *combo, const db::Statement &statement) {
    // Signals stay blocked until the function returns, so the clearing, filling and selecting
    // below reach no handler.
    const QSignalBlocker quiet(combo);
    combo->clear();
    frame::FillCombo(statement, combo, true, true);
    // Guarantees at least one entry, so index 0 can be selected.
    if (combo->count() == 0) combo->addItem(QStringLiteral("  "));
    combo->setCurrentIndex(0);
}

}  // namespace reception::reportparts
