#pragma once
// One editor of a code-and-phrase list (serial, code, phrase): the list in a grid, New, Edit,
// Save and Delete with the list's own control names and messages. The prescription setting
// screen places four of them on its tabs.
//
//   auto *timings = new PhraseEditor(page, reception::PhraseList::timings(),
//       {.grid = "MST", .serial = "Text6", .code = "Text5", .phrase = "Text4", .newButton = "WanButton8", ...});
//   timings->clear();   // blank boxes, the next serial, the rights
#include <QWidget>

#include "reception/prescriptionlists.h"

class QLineEdit;
class QPushButton;

namespace frame {
class FlexGrid;
}

namespace reception {

struct PhraseEditorNames {
    QString grid, serial, code, phrase, newButton, save, remove, edit;
    QString phraseCaption;                // caption of the phrase box
    QString codeMessage, codeTitle;       // a blank code
    QString phraseMessage, phraseTitle;   // a blank phrase
    QString deleteQuestion;
};

class PhraseEditor : public QWidget {
    Q_OBJECT
public:
    PhraseEditor(QWidget *parent, const PhraseList &list, const PhraseEditorNames &names);

    // Blank boxes, the next serial in the serial box, the buttons by the master-records rights.
    void clear();
    void fillGrid();

    void newClicked();
    void editClicked();
    void saveClicked();
    void deleteClicked();

private:
    bool showPhrase(const QString &code);

    PhraseListStore m_store;
    frame::RecordRead m_read;  // the row taken into the boxes, as read before it was shown
    PhraseEditorNames m_names;
    frame::FlexGrid *m_grid = nullptr;
    QLineEdit *m_serial = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_phrase = nullptr;
    QPushButton *m_new = nullptr;
    QPushButton *m_save = nullptr;
    QPushButton *m_delete = nullptr;
    QPushButton *m_edit = nullptr;
};

}  // namespace reception
