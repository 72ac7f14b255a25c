/*
 * Keeps three lists of phrases, the laboratory vocabulary and the positive and negative result
 * phrases, each with its own entry box, buttons and grid. One GroupControls per list holds these
 * controls and the list's group, so adding, deleting and refilling are written once and work on
 * whichever set they are given. Button clicks and Enter arrive through wire, the Delete key
 * through the event filter. Both adding and deleting go to the store and then read the list again,
 * so the grid follows what is stored.
 */
#include "laboratory/screens/frmDictionary.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/data/masteronscreen.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/listdelete.h"
#include "frame/widgets/refusalbox.h"
#include "frame/widgets/storedtext.h"
#include "laboratory/storedcolumns.h"
#include "platform/ui/ui.h"

namespace laboratory {

namespace {

// Grid columns: the hidden counter, ID and GRP hidden, the phrase.
constexpr int PId = 1, PPhrase = 3;

// Builds one list's frame and hands the controls back through the pointer arguments. The suffix
// keeps the object names of the three frames apart, for example txtPhrase1 and txtPhrase2. A null
// close means the frame gets no Close button; the other pointers are written without a test and
// must not be null.
QGroupBox *groupFrame(frame::Form form, const QString &name, const QString &caption, QLineEdit **entry, QPushButton **add,
                      QPushButton **refresh, QPushButton **close, frame::FlexGrid **grid, const QString &suffix) {
    QGroupBox *box = form.frame(name, caption);
    frame::Form f = form.within(box);
    *entry = f.lineEdit(QStringLiteral("txtPhrase") + suffix, frame::Caption::unlabelled(caption));
    frame::storeInto({{*entry, stored::DictionaryPhrase}});
    *add = f.button(QStringLiteral("cmdAdd") + suffix, QStringLiteral("Add"));
    *refresh = f.button(QStringLiteral("cmdRefresh") + suffix, QStringLiteral("Refresh"));
    if (close) *close = f.button(QStringLiteral("cmdClose") + suffix, QStringLiteral("Close"));
    *grid = f.listGrid(QStringLiteral("grdPhrases") + suffix, caption);
    auto *row = new QHBoxLayout;
    row->addWidget(*entry, 1);
    row->addWidget(*add);
    row->addWidget(*refresh);
    if (close) row->addWidget(*close);
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(row);
    layout->addWidget(*grid, 1);
    return box;
}

}  // namespace

frmDictionary::frmDictionary(QWidget *parent) : Screen(QStringLiteral("frmDictionary"), QStringLiteral("Dictionary"), parent) {
    frame::Form form(this);
    SSTab1 = form.tabs(QStringLiteral("SSTab1"), QStringLiteral("Dictionary"));

    QWidget *lab = frame::Form::tab(SSTab1, QStringLiteral("Lab Dictionary"));
    frame::Form l = form.within(lab);
    QPushButton *closeLab = nullptr;
    QGroupBox *vocabulary = groupFrame(l, QStringLiteral("Frame1"), QStringLiteral("Add Vocabulary"), &m_vocabulary.entry, &m_vocabulary.add,
                                       &m_vocabulary.refresh, &closeLab, &m_vocabulary.grid, QStringLiteral("1"));
    txtSearch = l.lineEdit(QStringLiteral("txtSearch"), QStringLiteral("Search:"));
    frame::storesNoText({txtSearch});
    auto *search = new QFormLayout;
    frame::Form::addRow(search, txtSearch);
    // Position 1 puts the search box between the entry row, at 0, and the grid. The cast relies on
    // groupFrame giving the box a QVBoxLayout.
    static_cast<QVBoxLayout *>(vocabulary->layout())->insertLayout(1, search);
    (new QVBoxLayout(lab))->addWidget(vocabulary);

    QWidget *result = frame::Form::tab(SSTab1, QStringLiteral("Result Dictionary"));
    frame::Form r = form.within(result);
    QPushButton *closeResult = nullptr;
    QGroupBox *positive = groupFrame(r, QStringLiteral("Frame2"), QStringLiteral("Test Reult Phrase for  (Positive)"), &m_positive.entry,
                                     &m_positive.add, &m_positive.refresh, &closeResult, &m_positive.grid, QStringLiteral("2"));
    QGroupBox *negative = groupFrame(r, QStringLiteral("Frame3"), QStringLiteral("Test Reult Phrase for  (Negative)"), &m_negative.entry,
                                     &m_negative.add, &m_negative.refresh, nullptr, &m_negative.grid, QStringLiteral("3"));
    auto *resultLayout = new QHBoxLayout(result);
    resultLayout->addWidget(positive);
    resultLayout->addWidget(negative);

    frame::Form::tab(SSTab1, QStringLiteral("Extra"));
    (new QVBoxLayout(this))->addWidget(SSTab1);

    for (QPushButton *close : {closeLab, closeResult}) connect(close, &QPushButton::clicked, this, [this] { closeScreen(); });
    for (GroupControls *g : {&m_vocabulary, &m_positive, &m_negative}) wire(*g);
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { refreshGroup(PhraseGroup::Vocabulary); });

    Form_Load();
}

void frmDictionary::Form_Load() {
    frame::guardLoad([&] {
        SSTab1->setCurrentIndex(0);
        for (PhraseGroup g : {PhraseGroup::Vocabulary, PhraseGroup::Positive, PhraseGroup::Negative}) refreshGroup(g);
        // Index 2 is the Extra tab, the third one added; a tab put in before it would shift this
        // number.
        SSTab1->setTabVisible(2, false);
    });
}

frmDictionary::GroupControls &frmDictionary::controlsOf(PhraseGroup group) {
    return group == PhraseGroup::Vocabulary ? m_vocabulary : group == PhraseGroup::Positive ? m_positive : m_negative;
}

// The connections keep a pointer to the controls, so it must be one of the screen's own members,
// which last as long as the screen, and not a temporary set.
void frmDictionary::wire(GroupControls &controls) {
    GroupControls *g = &controls;
    // Enter empties the box for the next phrase; the Add button leaves the text standing.
    connect(g->entry, &QLineEdit::returnPressed, this, [this, g] { addPhrase(*g, true); });
    connect(g->add, &QPushButton::clicked, this, [this, g] { addPhrase(*g, false); });
    connect(g->refresh, &QPushButton::clicked, this, [g] { g->entry->clear(); });
    g->grid->installEventFilter(this);
}

void frmDictionary::refreshGroup(PhraseGroup group) {
    GroupControls &g = controlsOf(group);
    frame::guard([&] {
        // The search text narrows the vocabulary alone; the two result lists pass an empty filter.
        frame::FillGrid(m_store.phrases(group, group == PhraseGroup::Vocabulary ? txtSearch->text() : QString()), g.grid);
        g.grid->setColWidths(1, {0, 0, 5000});
    });
}

void frmDictionary::addPhrase(GroupControls &controls, bool emptyBox) {
    frame::guard([&] {
        m_store.add(controls.group, controls.entry->text());
        // Cleared only after the store has returned, so an exception from add leaves the typed
        // phrase in the box.
        if (emptyBox) controls.entry->clear();
    });
    refreshGroup(controls.group);
}

void frmDictionary::deletePhrase(GroupControls &controls) {
    // The row the user chose in the list; none: said so, nothing asked.
    const int row = frame::rowToDelete(controls.grid);
    // Row 0 means nothing was chosen. A row is also passed over when both its phrase and its ID
    // are empty; a row with just one of them empty goes on to the question.
    if (row == 0 || controls.grid->TextMatrix(row, PPhrase).isEmpty() && controls.grid->TextMatrix(row, PId).isEmpty()) return;
    frame::guard([&] {
        // ID and phrase are read before the question, because the refresh callback given with it
        // can fill the grid again and put another phrase on this row.
        const qint64 id = controls.grid->TextMatrix(row, PId).toLongLong();
        const frame::Shown shown = frame::Shown::as(controls.grid->TextMatrix(row, PPhrase));
        // A refusal to delete leaves only the lambda, so the list is still read again at the end
        // of the method.
        if (!frame::askToDeleteRow(controls.grid, row, QStringLiteral("do you want to delete the selected phrase?"),
                                   {[&] { return m_store.gone(id, shown); }, [&] { refreshGroup(controls.group); }}))
            return;
        // A removal that succeeds shows no message. A refusal is shown with its reason, and
        // neither a refusal nor a removal means the phrase had already gone.
        const frame::MasterRemoval removal = m_store.remove(id, shown);
        if (removal.refusal) frame::showRefusal(*removal.refusal, this);
        else if (!removal.removed)
            ui::message(frame::deletedMeanwhileText(removal.shownRecordName), QStringLiteral("Delete"), ui::Icon::Information);
    });
    refreshGroup(controls.group);
}

bool frmDictionary::eventFilter(QObject *watched, QEvent *event) {
    // The event type is tested first because the cast to QKeyEvent holds only for key events.
    // Returning true keeps the Delete key from the grid itself; other events go on to the base
    // class.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Delete)
        for (GroupControls *g : {&m_vocabulary, &m_positive, &m_negative})
            if (watched == g->grid) {
                deletePhrase(*g);
                return true;
            }
    return frame::Screen::eventFilter(watched, event);
}

}  // namespace laboratory
