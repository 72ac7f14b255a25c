#pragma once
// "Dictionary": the laboratory's phrases by group: the vocabulary offered while results are
// typed, and the words that count a result as positive or negative.
#include "frame/widgets/screen.h"
#include "laboratory/dictionarystore.h"

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace frame {
class FlexGrid;
}

namespace laboratory {

class frmDictionary : public frame::Screen {
    Q_OBJECT
public:
    explicit frmDictionary(QWidget *parent = nullptr);

    void refreshGroup(PhraseGroup group);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One group's entry box, buttons and grid.
    struct GroupControls {
        PhraseGroup group;
        QLineEdit *entry = nullptr;
        QPushButton *add = nullptr;
        QPushButton *refresh = nullptr;
        frame::FlexGrid *grid = nullptr;
    };
    void Form_Load();
    void wire(GroupControls &controls);
    void addPhrase(GroupControls &controls, bool emptyBox);
    void deletePhrase(GroupControls &controls);
    GroupControls &controlsOf(PhraseGroup group);

    DictionaryStore m_store;
    QTabWidget *SSTab1 = nullptr;
    QLineEdit *txtSearch = nullptr;
    GroupControls m_vocabulary{PhraseGroup::Vocabulary};
    GroupControls m_positive{PhraseGroup::Positive};
    GroupControls m_negative{PhraseGroup::Negative};
};

}  // namespace laboratory
