#pragma once
// A pair of arrow buttons that steps the count shown in a box nobody types into, within a range.
// Enabling or disabling it enables or disables both arrows.
//
//   Text1 = form.lineEdit("Text1", "Print Copies of Sale Invoice:");
//   UpDown1 = new frame::UpDown("UpDown1", Text1, 1, 6, page);
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace frame {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(const QString &name, QLineEdit *buddy, int minimum, int maximum, QWidget *parent);
    // The count shown, kept within the range (a blank or stray text reads as the minimum).
    int value() const;
    void setValue(int value);
    void stepBy(int steps);

private:
    QLineEdit *m_buddy;
    int m_minimum;
    int m_maximum;
    QToolButton *m_up;
    QToolButton *m_down;
};

}  // namespace frame
