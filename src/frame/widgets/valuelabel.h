#pragma once
// The label Form::label makes for a value. It is a QLabel in all it does, until its screen
// declares that it shows a stored text (storedlabels.h): from then on the label never asks the
// screen for more room than a few characters, however long the text it is given, and draws on
// one line what its width holds (the start of the text and an ellipsis; a text of several lines
// wrapped by the label is held the same way, line by line). `text()` and the screen reader
// still have the whole text, and its tooltip shows it where the label cuts it short.
// No Q_OBJECT: its class name stays "QLabel", which the value labels' accessible interface asks for.
#include <QLabel>

namespace frame {

class ValueLabel : public QLabel {
public:
    ValueLabel(const QString &text, QWidget *parent);

    // Holds the label to its room, as a label of a stored text is held.
    void holdToRoom();
    bool heldToRoom() const { return m_held; }

    // The text as the label draws it now: whole, or cut short with an ellipsis.
    QString shownText() const;
    // Whether the label draws less than its whole text.
    bool cutShort() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    struct Drawn {
        QString text;
        bool cut;
    };
    Drawn drawn() const;
    QRect textRect() const;
    QSize room(int textWidth, int lines) const;

    bool m_held = false;
};

}  // namespace frame
