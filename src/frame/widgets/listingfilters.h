#pragma once
// The filters of the sale and purchase listings: each a tick beside a frame that the tick
// turns on (off until then), and the frames of options beside them. Both listings name the
// filters they share alike, so those are made in one place:
//
//   frame::listingFilters(form, {.range = "Invoice", .party = "Doctor"}, Check2, Text4, Text5, Frame4, Check4, Combo2, Frame6,
//                         Check5, Combo3, Frame7, Check7, Text1, Label1, Frame8);
#include <QList>
#include <QString>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace frame {

class Form;

// A filter frame holding its boxes, each under its caption, and one more control under them;
// off until its tick is clicked.
QGroupBox *filterFrame(Form &form, const QString &name, const QString &caption, const QList<QWidget *> &boxes, QWidget *extra = nullptr);
// A frame of options side by side.
QGroupBox *optionGroup(Form &form, const QString &name, const QString &caption, std::initializer_list<QRadioButton *> options);

// What the shared filters are called on a listing: its numbered documents ("Card") and the
// party its lines are read by ("Supplier").
struct ListingFilterCaptions {
    QString range;
    QString party;
};

// The shared filters, each control given by the name it has on both screens: the range
// (Check2; Text4, from "1", to Text5 in Frame4), the company (Check4; Combo2 in Frame6), the
// party (Check5; Combo3 in Frame7) and the item (Check7; Text1 and its name Label1 in Frame8).
void listingFilters(Form &form, const ListingFilterCaptions &captions, QCheckBox *&Check2, QLineEdit *&Text4, QLineEdit *&Text5,
                    QGroupBox *&Frame4, QCheckBox *&Check4, QComboBox *&Combo2, QGroupBox *&Frame6, QCheckBox *&Check5,
                    QComboBox *&Combo3, QGroupBox *&Frame7, QCheckBox *&Check7, QLineEdit *&Text1, QLabel *&Label1, QGroupBox *&Frame8);

}  // namespace frame
