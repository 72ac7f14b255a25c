/*
 * Builds the filter controls shared by the sale and purchase listings and hands them back through
 * the caller's own pointers. listingFilters makes a filter's tick and boxes first, then passes the
 * boxes to filterFrame, which lays them out in a titled frame and leaves it disabled. optionGroup
 * is separate: it sets radio buttons side by side in a frame that stays enabled. No tick is
 * connected to its frame here.
 */
#include "frame/widgets/listingfilters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "frame/widgets/form.h"
#include "frame/widgets/storedtext.h"

namespace frame {

// The boxes go in as captioned rows and `extra` as a last row across both columns. Disabling the
// frame disables its children with it, so one setEnabled(true) on the frame frees the whole
// filter.
QGroupBox *filterFrame(Form &form, const QString &name, const QString &caption, const QList<QWidget *> &boxes, QWidget *extra) {
    QGroupBox *box = form.frame(name, caption);
    auto *rows = new QFormLayout(box);
    for (QWidget *w : boxes) Form::addRow(rows, w);
    if (extra) rows->addRow(extra);
    box->setEnabled(false);
    return box;
}

QGroupBox *optionGroup(Form &form, const QString &name, const QString &caption, std::initializer_list<QRadioButton *> options) {
    QGroupBox *box = form.frame(name, caption);
    auto *row = new QHBoxLayout(box);
    for (QRadioButton *o : options) row->addWidget(o);
    // The stretch takes the spare width, so the options stay together at the left.
    row->addStretch();
    return box;
}

void listingFilters(Form &form, const ListingFilterCaptions &captions, QCheckBox *&Check2, QLineEdit *&Text4, QLineEdit *&Text5,
                    QGroupBox *&Frame4, QCheckBox *&Check4, QComboBox *&Combo2, QGroupBox *&Frame6, QCheckBox *&Check5,
                    QComboBox *&Combo3, QGroupBox *&Frame7, QCheckBox *&Check7, QLineEdit *&Text1, QLabel *&Label1, QGroupBox *&Frame8) {
    Check2 = form.checkBox(QStringLiteral("Check2"), captions.range);
    Text4 = form.lineEdit(QStringLiteral("Text4"), QStringLiteral("From:"));
    Text5 = form.lineEdit(QStringLiteral("Text5"), QStringLiteral("To:"));
    frame::storesNoText({Text4, Text5});  // a range to list
    Text4->setText(QStringLiteral("1"));
    // The range caption serves twice: "Invoice" captions the tick as it stands and titles the
    // frame "Invoice Range".
    Frame4 = filterFrame(form, QStringLiteral("Frame4"), captions.range + QStringLiteral(" Range"), {Text4, Text5});

    Check4 = form.checkBox(QStringLiteral("Check4"), QStringLiteral("Company"));
    Combo2 = form.comboBox(QStringLiteral("Combo2"), Caption::unlabelled(QStringLiteral("Company")));
    Frame6 = filterFrame(form, QStringLiteral("Frame6"), QStringLiteral("Company"), {}, Combo2);

    Check5 = form.checkBox(QStringLiteral("Check5"), captions.party);
    Combo3 = form.comboBox(QStringLiteral("Combo3"), Caption::unlabelled(captions.party));
    Frame7 = filterFrame(form, QStringLiteral("Frame7"), captions.party, {}, Combo3);

    Check7 = form.checkBox(QStringLiteral("Check7"), QStringLiteral("Item"));
    Text1 = form.lineEdit(QStringLiteral("Text1"), Caption::unlabelled(QStringLiteral("Item Code")));
    frame::storesNoText({Text1});
    Text1->setMaximumWidth(120);
    Label1 = form.label(QStringLiteral("Label1"), QString(), QStringLiteral("Item Name"));
    // Made without a parent, so it must reach a layout: filterFrame adds it to Frame8's, which
    // makes the frame its owner.
    auto *itemRow = new QWidget;  // the item frame's layout takes it in
    auto *itemLayout = new QHBoxLayout(itemRow);
    itemLayout->setContentsMargins(0, 0, 0, 0);
    itemLayout->addWidget(Text1);
    itemLayout->addWidget(Label1, 1);
    Frame8 = filterFrame(form, QStringLiteral("Frame8"), QStringLiteral("Item Code"), {}, itemRow);
}

}  // namespace frame
