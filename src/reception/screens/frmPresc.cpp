/*
 * Shows four phrase lists on tabs, each edited by its own PhraseEditor, with a Close button
 * beneath them. The constructor makes every page through one lambda, which also records the editor
 * in m_editors. Clearing and the first fill walk that list, so a page made the same way needs no
 * further wiring. The lists are loaded as the constructor's last step, when all the controls
 * exist.
 */
#include "reception/screens/frmPresc.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/core/rights.h"
#include "frame/core/session.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "reception/screens/phraseeditor.h"

namespace reception {

frmPresc::frmPresc(QWidget *parent)
    : Screen(QStringLiteral("frmPresc"), QStringLiteral("Prescription Setting"), parent, Qt::Window) {
    frame::Form form(this);
    SST = form.tabs(QStringLiteral("SST"), QStringLiteral("Lists"));
    // The tab page is the editor's parent and m_editors only refers to it. The layout is returned
    // so that a caller can add to the page; only the medicines page makes use of that.
    const auto page = [this](const QString &caption, const PhraseList &list, const PhraseEditorNames &names) {
        QWidget *tab = frame::Form::tab(SST, caption);
        auto *editor = new PhraseEditor(tab, list, names);
        auto *layout = new QVBoxLayout(tab);
        layout->addWidget(editor);
        m_editors << editor;
        return layout;
    };
    // The strings are taken by position: object names first, then the caption and the prompts.
    // Each page must keep this order, and the object names differ from page to page, Text1 to
    // Text3 here and Text4 to Text6 on the timings.
    QVBoxLayout *medicines = page(QStringLiteral("Medicines"), PhraseList::medicines(),
                                  {"MSM", "Text1", "Text2", "Text3", "WanButton3", "WanButton1", "WanButton4", "WanButton15", "Name:",
                                   "Enter Product code please.", "Code", "Enter Product Name please.", "Name",
                                   "Do yu want to delete this Item?"});
    page(QStringLiteral("Timings"), PhraseList::timings(),
         {"MST", "Text6", "Text5", "Text4", "WanButton8", "WanButton6", "WanButton9", "WanButton16", "Timing:",
          "Enter Timing code please.", "Code", "Enter Timing Details please.", "Timing", "Do yu want to delete this Timing?"});
    page(QStringLiteral("Preventions"), PhraseList::preventions(),
         {"MSP", "Text7", "Text8", "Text9", "WanButton10", "WanButton7", "WanButton11", "WanButton17", "Prevention:",
          "Enter code please.", "Code", "Enter Prevention Details please.", "Details", "Do yu want to delete this Detail?"});
    page(QStringLiteral("Advices"), PhraseList::advices(),
         {"MSA", "Text12", "Text11", "Text10", "WanButton13", "WanButton12", "WanButton14", "WanButton18", "Advice:",
          "Enter code please.", "Code", "Enter Advice Details please.", "Details", "Do yu want to delete this Detail?"});
    // No action of its own: only switched by the report right.
    WanButton2 = form.within(SST->widget(0)).button(QStringLiteral("WanButton2"), QStringLiteral("Report"));
    medicines->addLayout(frame::Form::buttonRow({WanButton2}));
    WanButton5 = form.button(QStringLiteral("WanButton5"), QStringLiteral("Close"));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SST, 1);
    layout->addLayout(frame::Form::buttonRow({WanButton5}));
    resize(720, 560);
    connect(WanButton5, &QPushButton::clicked, this, &frmPresc::WanButton5_Click);

    // ClearAll touches WanButton2, so this cannot move above the line that creates it. The editors
    // are cleared before any grid is filled.
    frame::guardLoad([this] {
        ClearAll();
        for (PhraseEditor *editor : m_editors) editor->fillGrid();
    });
}

// The report right is asked for again on each call, so the button follows the session as it stands
// then.
void frmPresc::ClearAll() {
    for (PhraseEditor *editor : m_editors) editor->clear();
    WanButton2->setEnabled(frame::session().has(frame::Right::MasterRecordsReport));
}

void frmPresc::WanButton5_Click() { closeScreen(); }

}  // namespace reception
