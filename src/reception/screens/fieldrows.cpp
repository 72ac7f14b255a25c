/*
 * Builds the labelled boxes the registration and admission desks have in common, so that both show
 * the same captions and use the same stored columns. The box makers write each new control into a
 * pointer the caller passes by reference, then pair the line edits with their columns; combo boxes
 * get no pairing. fieldRows only arranges controls that already exist, so it comes after the
 * making.
 */
#include "reception/screens/fieldrows.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>

#include "frame/widgets/form.h"
#include "frame/widgets/storedtext.h"
#include "reception/storedcolumns.h"

namespace reception {

QFormLayout *fieldRows(std::initializer_list<QWidget *> controls) {
    auto *rows = new QFormLayout;
    // The order of the list is the order of the rows, first control first.
    for (QWidget *c : controls) frame::Form::addRow(rows, c);
    return rows;
}

void patientIdentity(frame::Form &form, QLineEdit *&name, QComboBox *&gender, QLineEdit *&age) {
    name = form.lineEdit("Text3", "Name:");
    gender = form.comboBox("Combo1", "Gender:");
    age = form.lineEdit("Text4", "Age:");
    frame::storeInto({{name, stored::PatientName}, {age, stored::VisitAge}});
}

void patientDetails(frame::Form &form, const std::array<const char *, 6> &names, QLineEdit *&weight, QLineEdit *&contact,
                    QComboBox *&bloodGroup, QLineEdit *&remarks, QLineEdit *&address, QLineEdit *&cnic) {
    weight = form.lineEdit(names[0], "Weight:");
    contact = form.lineEdit(names[1], "Contact #:");
    bloodGroup = form.comboBox(names[2], "Blood Group:");
    remarks = form.lineEdit(names[3], "Remarks:");
    address = form.lineEdit(names[4], "Address:");
    cnic = form.lineEdit(names[5], "CNIC #");
    // The limit holds for text set from code too: Qt cuts anything past 15 characters.
    cnic->setMaxLength(15);
    frame::storeInto({{weight, stored::VisitWeight}, {contact, stored::PatientContact}, {remarks, stored::PatientRemarks},
                      {address, stored::PatientAddress}, {cnic, stored::PatientCnic}});
}

QGroupBox *attendantFrame(frame::Form &form, const std::array<const char *, 6> &names, QLineEdit *&name, QComboBox *&gender,
                          QLineEdit *&age, QLineEdit *&contact, QLineEdit *&relation) {
    QGroupBox *attendant = form.frame(names[0], QStringLiteral("Attendant Info"));
    // names[0] went to the frame itself, so the boxes made within it start at names[1].
    frame::Form a = form.within(attendant);
    name = a.lineEdit(names[1], "Att: Name:");
    gender = a.comboBox(names[2], "Gender:");
    age = a.lineEdit(names[3], "Age:");
    contact = a.lineEdit(names[4], "Contact #:");
    relation = a.lineEdit(names[5], "Relation:");
    frame::storeInto({{name, stored::AttendantName}, {age, stored::AttendantAge}, {contact, stored::AttendantContact},
                      {relation, stored::AttendantRelation}});
    // The list copies the pointers as they are now, so the five boxes must have been made before
    // this line.
    attendant->setLayout(fieldRows({name, gender, age, contact, relation}));
    return attendant;
}

}  // namespace reception
