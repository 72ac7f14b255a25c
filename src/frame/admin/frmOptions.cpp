/*
 * Builds the options screen, fills it from the settings store and writes the choices back with a
 * check against changes made elsewhere. The constructor creates the controls and ends in
 * Form_Load, which calls showOptions and then sets which controls are enabled. showOptions keeps
 * what it read in m_read and m_shown, and Command111_Click hands both to the store along with the
 * new choices. Both members must match what the screen last loaded or saved, or the next save
 * compares with the wrong state.
 */
#include "frame/admin/frmOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "frame/admin/updown.h"
#include "frame/core/session.h"
#include "frame/data/settingsstore.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"

namespace frame {

namespace {

// makeCopies hands these limits to the up-down of every copies box, giving a range of 1 to 6
// copies.
constexpr int FewestCopies = 1;
constexpr int MostCopies = 6;

// A stock-point list: picked from, never typed into.
QComboBox *pointList(Form &form, const char *name) {
    QComboBox *combo = form.comboBox(QString::fromLatin1(name), QStringLiteral("Set Stock Point as"));
    combo->setEditable(false);
    combo->setMinimumWidth(220);
    return combo;
}

QWidget *pageWith(QWidget *page, std::initializer_list<QWidget *> rows) {
    auto *column = new QVBoxLayout(page);
    for (QWidget *row : rows) column->addWidget(row);
    column->addStretch();
    return page;
}

// Shows the stored text in the list; a blank stored text leaves it on its first entry.
void showStored(QComboBox *combo, const QString &stored) {
    if (stored.trimmed().isEmpty()) return;
    const int at = combo->findText(stored);
    if (at >= 0) combo->setCurrentIndex(at);
    else {
        // A stored name that the list does not offer is added and selected, so that Save writes it
        // back instead of replacing it with the first entry. With two entries loaded, the name
        // goes in at index 2 and count() - 1 selects it.
        combo->addItem(stored);
        combo->setCurrentIndex(combo->count() - 1);
    }
}

}  // namespace

frmOptions::CopyControls frmOptions::makeCopies(QWidget *page, const char *check, const QString &checkCaption, const char *text,
                                                const char *upDown, const char *label, const QString &copiesCaption) {
    Form form(page);
    CopyControls c;
    c.check = form.checkBox(QString::fromLatin1(check), checkCaption);
    c.copies = form.lineEdit(QString::fromLatin1(text), {copiesCaption, label});
    frame::storesNoText({c.copies});
    c.copies->setMaximumWidth(50);
    c.upDown = new UpDown(QString::fromLatin1(upDown), c.copies, FewestCopies, MostCopies, page);
    c.label = Form::captionLabel(c.copies);
    // The lambda holds its own copy of the pointers, so it still works after c goes out of scope.
    // The connection has to come after all four members are set, because a member filled later
    // would be missing from that copy.
    connect(c.check, &QCheckBox::toggled, this, [c] { enableCopies(c); });
    return c;
}

// Only the means of changing the count are switched; the number is kept, and Command111_Click
// reads it whether the check box is on or off.
void frmOptions::enableCopies(const CopyControls &c) {
    const bool on = c.check->isChecked();
    c.copies->setEnabled(on);
    c.upDown->setEnabled(on);
    c.label->setEnabled(on);
}

frmOptions::frmOptions(QWidget *parent) : Screen(QStringLiteral("frmOptions"), QStringLiteral("Options"), parent) {
    Form form(this);
    FrmMn = form.frame(QStringLiteral("FrmMn"), QString());
    Form inFrame = form.within(FrmMn);
    SST = inFrame.tabs(QStringLiteral("SST"), QStringLiteral("Options"));
    Form::tab(SST, QStringLiteral("General"));
    QWidget *reception = Form::tab(SST, QStringLiteral("Receiption"));
    QWidget *consultant = Form::tab(SST, QStringLiteral("Consultant"));
    QWidget *laboratory = Form::tab(SST, QStringLiteral("Laboratory"));
    QWidget *pharmacy = Form::tab(SST, QStringLiteral("Pharmacy"));
    Form::tab(SST, QStringLiteral("Employee"));
    Form::tab(SST, QStringLiteral("Transport"));
    QWidget *collection = Form::tab(SST, QStringLiteral("Lab Collection Point"));

    // The object names do not pair by number: Check1 goes with Text3, UpDown3 and Label6, while
    // Text1 belongs to Check4 on the pharmacy page. Go by the member names when changing a group.
    m_labReceipt = makeCopies(reception, "Check1", QStringLiteral("Print Directly (Lab Receipts)"), "Text3", "UpDown3", "Label6",
                              QStringLiteral("Print Copies of Lab test Receipt:"));
    m_diagnostic = makeCopies(reception, "Check2", QStringLiteral("Print Directly (Spl Diagnostics Receipts)"), "Text4", "UpDown4", "Label7",
                              QStringLiteral("Print Copies of Splecial Diagnostic Receipt:"));
    m_sale = makeCopies(pharmacy, "Check4", QStringLiteral("Print Sale Invoice Directly "), "Text1", "UpDown1", "Label4",
                        QStringLiteral("Print Copies of Sale Invoice:"));
    m_return = makeCopies(pharmacy, "Check5", QStringLiteral("Print Return Invoice Directly "), "Text2", "UpDown2", "Label5",
                          QStringLiteral("Print Copies of Return Invoice:"));

    Form inConsultant = form.within(consultant);
    QGroupBox *source = inConsultant.frame(QStringLiteral("Frame1"), QStringLiteral("Load Items in Prescription from:"));
    Form inSource = form.within(source);
    Option1 = inSource.option(QStringLiteral("Option1"), QStringLiteral("Pharmacy"));
    Option2 = inSource.option(QStringLiteral("Option2"), QStringLiteral("General Prescription"));
    auto *sourceColumn = new QVBoxLayout(source);
    sourceColumn->addWidget(Option1);
    sourceColumn->addWidget(Option2);
    pageWith(consultant, {source});

    Form inLab = form.within(laboratory);
    Combo1 = pointList(inLab, "Combo1");
    Check3 = inLab.checkBox(QStringLiteral("Check3"), QStringLiteral("Print heading on Test Reports"));
    Form inPharmacy = form.within(pharmacy);
    Combo2 = pointList(inPharmacy, "Combo2");
    Form inCollection = form.within(collection);
    Combo3 = pointList(inCollection, "Combo3");

    // A null point means that the page has no stock-point list, as on the reception page. The
    // label is passed to addRow by hand because the field side is a row of two widgets, the copies
    // box and its up-down.
    auto copiesPage = [](QWidget *page, std::initializer_list<const CopyControls *> groups, QComboBox *point) {
        auto *fields = new QFormLayout(page);
        if (point) Form::addRow(fields, point);
        for (const CopyControls *c : groups) {
            fields->addRow(QString(), c->check);
            auto *row = new QHBoxLayout;
            row->addWidget(c->copies);
            row->addWidget(c->upDown);
            row->addStretch();
            fields->addRow(c->label, row);
        }
    };
    copiesPage(reception, {&m_labReceipt, &m_diagnostic}, nullptr);
    copiesPage(pharmacy, {&m_sale, &m_return}, Combo2);
    auto *labFields = new QFormLayout(laboratory);
    Form::addRow(labFields, Combo1);
    labFields->addRow(QString(), Check3);
    auto *collectionFields = new QFormLayout(collection);
    Form::addRow(collectionFields, Combo3);

    Command111 = inFrame.button(QStringLiteral("Command111"), QStringLiteral("Save"));
    Command555 = inFrame.button(QStringLiteral("Command555"), QStringLiteral("Close"));
    auto *frameColumn = new QVBoxLayout(FrmMn);
    frameColumn->addWidget(SST);
    frameColumn->addLayout(Form::buttonRow({Command111, Command555}));
    FrmMn->setMinimumWidth(860);
    FrmMn->setMaximumWidth(960);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FrmMn, 0, Qt::AlignHCenter | Qt::AlignTop);
    layout->addStretch();

    connect(Command111, &QPushButton::clicked, this, &frmOptions::Command111_Click);
    connect(Command555, &QPushButton::clicked, this, &Screen::closeScreen);
    Form_Load();
}

void frmOptions::Form_Load() {
    guardLoad([&] { showOptions(); });
    // toggled fires only when a check box changes state, so a box that starts off and is stored as
    // off would never reach enableCopies through its signal. This pass sets all four groups
    // whatever was stored.
    for (const CopyControls *c : {&m_labReceipt, &m_diagnostic, &m_sale, &m_return}) enableCopies(*c);
    // Without this right the three lists still show their stock points but cannot be changed, and
    // a save passes on their text as it stands.
    const bool mayChange = session().has(Right::MasterRecordsSave);
    for (QComboBox *combo : {Combo1, Combo2, Combo3}) combo->setEnabled(mayChange);
}

// The options as stored, read first for the save to compare: on opening, and after a save
// refused for another desk's change.
void frmOptions::showOptions() {
    SettingsStore settings;
    // The three lists offer the same stock points: read once, shown thrice.
    Combo1->clear();
    FillCombo(SettingsStore::issuePoints(), Combo1, true, false);
    for (QComboBox *combo : {Combo2, Combo3}) {
        combo->clear();
        for (int k = 0; k < Combo1->count(); ++k) combo->addItem(Combo1->itemText(k));
    }
    // The records must be read before the options. If another desk writes between the two reads,
    // m_read holds the older state and the save can notice the difference; in the opposite order
    // that change would be in m_read but not on the screen.
    m_read = RecordRead::ofEach(SettingsStore::optionRecords());
    const SettingsStore::PrintOptions o = settings.printOptions();
    m_shown = o;
    showStored(Combo1, o.labPoint);
    showStored(Combo2, o.pharmacyPoint);
    showStored(Combo3, o.collectionPoint);
    m_sale.upDown->setValue(o.saleCopies);
    m_return.upDown->setValue(o.returnCopies);
    m_labReceipt.upDown->setValue(o.labReceiptCopies);
    m_diagnostic.upDown->setValue(o.diagnosticCopies);
    m_labReceipt.check->setChecked(o.labReceiptDirect);
    m_diagnostic.check->setChecked(o.diagnosticDirect);
    Check3->setChecked(o.labReportHeading);
    m_sale.check->setChecked(o.saleDirect);
    m_return.check->setChecked(o.returnDirect);
    (o.prescriptionSource == 1 ? Option1 : Option2)->setChecked(true);
}

// Collects the whole screen into one set of options and updates the session only once the store
// has accepted it. The source is saved as 1 for Option1 and 2 otherwise; showOptions reads it the
// same way, so a stored value other than 1 appears as Option2.
void frmOptions::Command111_Click() {
    guard([&] {
        const SettingsStore::PrintOptions o{.labPoint = Combo1->currentText(),
                                            .pharmacyPoint = Combo2->currentText(),
                                            .collectionPoint = Combo3->currentText(),
                                            .saleCopies = m_sale.upDown->value(),
                                            .returnCopies = m_return.upDown->value(),
                                            .labReceiptCopies = m_labReceipt.upDown->value(),
                                            .diagnosticCopies = m_diagnostic.upDown->value(),
                                            .labReceiptDirect = m_labReceipt.check->isChecked(),
                                            .diagnosticDirect = m_diagnostic.check->isChecked(),
                                            .labReportHeading = Check3->isChecked(),
                                            .saleDirect = m_sale.check->isChecked(),
                                            .returnDirect = m_return.check->isChecked(),
                                            .prescriptionSource = Option1->isChecked() ? 1 : 2};
        // After a refusal the screen is loaded again, so the user's unsaved choices give way to
        // the stored ones and the next save compares with a fresh reading.
        if (const std::optional<Refusal> refused = SettingsStore().savePrintOptions(o, m_read, &m_shown)) {
            ui::message(refused->text, refused->title, ui::Icon::Critical);
            showOptions();
            return;
        }
        // The session holds this value as text. It is set after the store has accepted the
        // options, so a refused save leaves it alone.
        session().prescriptionSource = QString::number(o.prescriptionSource);
        // A second Save compares with what this one wrote.
        m_read = RecordRead::ofEach(SettingsStore::optionRecords());
        m_shown = o;
    });
}

}  // namespace frame
