#pragma once
// The reception and ward screens lay their boxes out the one way: a row each, its caption
// before it.
//
//   attendant->setLayout(reception::fieldRows({Text9, Combo3, Text10}));
#include <array>
#include <initializer_list>

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QWidget;

namespace frame {
class Form;
}

namespace reception {

QFormLayout *fieldRows(std::initializer_list<QWidget *> controls);

// The patient's name, gender and age boxes (Text3, Combo1, Text4) of the registration and
// admission desks, made in that order into the desk's own members.
void patientIdentity(frame::Form &form, QLineEdit *&name, QComboBox *&gender, QLineEdit *&age);

// The patient's boxes after the age on the registration and admission desks: weight, contact,
// blood group, remarks, address and CNIC (15 characters at most), made in that order under the
// names the desk gives them, into the desk's own members.
void patientDetails(frame::Form &form, const std::array<const char *, 6> &names, QLineEdit *&weight, QLineEdit *&contact,
                    QComboBox *&bloodGroup, QLineEdit *&remarks, QLineEdit *&address, QLineEdit *&cnic);

// The "Attendant Info" frame of the registration and admission desks: the attendant's name,
// gender, age, contact and relation, a row each, under the names the desk gives them (the
// frame's, then the five boxes'), made into the desk's own members.
QGroupBox *attendantFrame(frame::Form &form, const std::array<const char *, 6> &names, QLineEdit *&name, QComboBox *&gender,
                          QLineEdit *&age, QLineEdit *&contact, QLineEdit *&relation);

}  // namespace reception
