/*
 * Runs the price label screen: three item slots, the label settings and a list of found items.
 * Typing a code refreshes that slot's preview and caption, while Enter searches for items and
 * either fills the slot at once or opens the list to pick from. m_searching remembers which slot
 * the list belongs to, so a search has to run before a pick. Settings are saved as the user
 * changes them. Print collects the three slots, writes the labels and then shows the report built
 * from them.
 */
#include "sales/screens/frmBC.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "frame/core/session.h"
#include "frame/data/storedcolumns.h"
#include "frame/printing/reportrunner.h"
#include "frame/widgets/boxkinds.h"
#include "frame/widgets/fieldconventions.h"
#include "frame/widgets/fillcontrols.h"
#include "frame/widgets/flexgrid.h"
#include "frame/widgets/form.h"
#include "frame/widgets/guard.h"
#include "frame/widgets/storedlabels.h"
#include "frame/widgets/storedtext.h"
#include "platform/ui/ui.h"
#include "sales/screens/barcodepreview.h"
#include "stores/storedcolumns.h"

namespace sales {

namespace {

struct SlotNames {
    const char *code, *name, *preview, *caption, *copies, *upDown;
};
// One row for each slot, in screen order. These become the widgets' object names; the down arrow
// takes the upDown name with "Down" added, so that the two arrows stay distinct.
const SlotNames Names[3] = {{"Text1", "Label4", "LBC1", "Label7", "Text2", "UpDown1"},
                            {"Text5", "Label9", "Lbc2", "Label8", "Text4", "UpDown2"},
                            {"Text7", "Label13", "Lbc3", "Label12", "Text6", "UpDown3"}};

// The DefOptions rows of the three ticks.
constexpr int HeadingRow = 9, NameRow = 10, PriceRow = 11;

}  // namespace

// Holds plain pointers to widgets that belong to their Qt parents, so a Slot can be copied freely
// and frees nothing.
struct frmBC::Slot {
    QLineEdit *code = nullptr;
    QLabel *name = nullptr;
    BarcodePreview *preview = nullptr;
    QLabel *caption = nullptr;
    QLineEdit *copies = nullptr;
    QToolButton *up = nullptr, *down = nullptr;  // UpDown
};

// The controls must be built first, since the rules and connections below go through m_slots.
// Form_Load comes last and fills the controls with the stored settings.
frmBC::frmBC(QWidget *parent) : Screen(QStringLiteral("frmBC"), QStringLiteral("Bar Code Generator"), parent) {
    buildControls();
    QList<frame::FieldRule> rules;
    for (const Slot &s : m_slots) rules.append({.field = s.copies, .kind = frame::Kind::Count});
    frame::applyFieldConventions(this, rules);
    for (int i = 0; i < 3; ++i) {
        const Slot &s = m_slots[i];
        // textChanged also fires when the code sets the text, so an item picked from the list
        // refreshes the preview and caption just as typing does.
        connect(s.code, &QLineEdit::textChanged, this, [this, i] { codeChanged(i); });
        connect(s.code, &QLineEdit::returnPressed, this, [this, i] { search(i); });
        // The arrows step what the box holds; one that holds no count is left for Print to name.
        const auto step = [copies = s.copies](int by) {
            // The count stops at zero: 6 steps down to 5, but 0 stays 0.
            if (const frame::Reading<qint64> n = frame::readCount(copies)) copies->setText(QString::number(qMax<qint64>(0, *n + by)));
        };
        connect(s.up, &QToolButton::clicked, this, [step] { step(1); });
        connect(s.down, &QToolButton::clicked, this, [step] { step(-1); });
    }
    // editingFinished comes on Enter or when the box loses focus, so the heading is not written at
    // every key, nor when Form_Load sets it.
    connect(Text3, &QLineEdit::editingFinished, this, [this] { frame::guard([&] { PriceLabels().saveHeading(Text3->text()); }); });
    // clicked answers the user's own click and not setChecked, so loading the settings does not
    // write them straight back. The same holds for the three options below.
    for (auto [check, row] : {std::pair<QCheckBox *, int>{Check1, HeadingRow}, {Check2, NameRow}, {Check3, PriceRow}})
        connect(check, &QCheckBox::clicked, this, [check, row] { frame::guard([&] { PriceLabels().saveTick(row, check->isChecked()); }); });
    for (auto [option, n] : {std::pair<QRadioButton *, int>{Option4, 1}, {Option5, 2}, {Option6, 3}})
        connect(option, &QRadioButton::clicked, this, [n] { frame::guard([&] { PriceLabels().savePerRow(n); }); });
    connect(MSG, &QTableWidget::cellDoubleClicked, this, &frmBC::MSG_Pick);
    MSG->installEventFilter(this);
    connect(Command3, &QPushButton::clicked, this, &frmBC::Command3_Click);
    connect(Command1, &QPushButton::clicked, this, [this] { closeScreen(); });
    Form_Load();
}

// Defined here because destroying the vector of slots needs the full Slot type, which the header
// only declares.
frmBC::~frmBC() = default;

// Each setting is read on its own: one that cannot be read leaves its control as it was.
void frmBC::Form_Load() {
    for (const Slot &s : m_slots) s.code->clear();
    LabelSettings settings;
    // When the settings as a whole cannot be fetched, the controls stay as buildControls left
    // them, with one label to a row.
    if (!frame::guard([&] { settings = PriceLabels().settings(); })) return;
    // With no heading stored, the session's header name is offered as it stands; a stored heading
    // is shown in capitals.
    Text3->setText(settings.heading.isEmpty() ? frame::session().settings.headerName : settings.heading.toUpper());
    Check1->setChecked(settings.printHeading);
    Check2->setChecked(settings.productName);
    Check3->setChecked(settings.retailPrice);
    (settings.perRow == 2 ? Option5 : settings.perRow == 3 ? Option6 : Option4)->setChecked(true);
}

// The preview gets the text exactly as typed, while the price lookup and the caption use it
// without surrounding spaces. An empty code clears the caption and asks for no price.
void frmBC::codeChanged(int i) {
    const Slot &s = m_slots[i];
    s.preview->setText(s.code->text());
    const QString code = s.code->text().trimmed();
    if (code.isEmpty()) {
        s.caption->clear();
        return;
    }
    frame::guardField(s.code, [&] {
        const std::optional<db::Money> retail = PriceLabels().retail(code);
        // The price is added only when one was found and is above zero; otherwise the caption is
        // the code alone.
        s.caption->setText(retail && *retail > db::Money() ? code + QStringLiteral("  Rs. ") + retail->toString() : code);
    });
}

// Nothing found clears the slot's name, one item is taken without asking, and several open the
// list for a choice.
void frmBC::search(int i) {
    frame::guard([&] {
        const Slot &s = m_slots[i];
        // Must be set before MSG_Pick can run, since that is how the pick knows which slot to
        // fill.
        m_searching = i;
        frame::FillGrid(PriceLabels::search(s.code->text().trimmed()), MSG);
        // Rows() counts the heading row too, so one is taken off to get the number of items.
        const int found = MSG->Rows() - 1;
        if (found == 0) {
            s.name->clear();
        } else if (found == 1) {
            // setCurrentCell counts data rows from 0, while TextMatrix has its first item in row
            // 1. MSG_Pick adds the 1 between them, so table row 0 is read as matrix row 1.
            MSG->setCurrentCell(0, 1);
            MSG_Pick();
        } else {
            Frame3->setVisible(true);
            MSG->setCurrentCell(0, 1);
            MSG->setFocus();
        }
    });
}

// The current row's item goes into the slot whose search ran; the focus moves on to the next
// slot's code.
void frmBC::MSG_Pick() {
    // m_searching is -1 until the first search, and the current row is negative when the grid has
    // none; either way there is nothing to pick.
    if (m_searching < 0 || MSG->currentRow() < 0) return;
    const Slot &s = m_slots[m_searching];
    const int row = MSG->currentRow() + 1;
    // Setting the code runs codeChanged, which brings the preview and the caption into line with
    // the picked item.
    s.code->setText(MSG->TextMatrix(row, 1));
    s.name->setText(MSG->TextMatrix(row, 2));
    Frame3->setVisible(false);
    // The third slot has no next one, so the focus is not moved on from there.
    if (m_searching < 2) m_slots[m_searching + 1].code->setFocus();
}

// Enter picks and Escape closes the list. Both return true, so the grid does not act on the key as
// well.
bool frmBC::eventFilter(QObject *watched, QEvent *event) {
    if (watched == MSG && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (frame::isEnterKey(key)) {
            MSG_Pick();
            return true;
        }
        if (key == Qt::Key_Escape) {
            Frame3->setVisible(false);
            return true;
        }
    }
    return Screen::eventFilter(watched, event);
}

// One to a row is the answer whenever neither of the other two options is checked.
int frmBC::perRow() const { return Option5->isChecked() ? 2 : Option6->isChecked() ? 3 : 1; }

void frmBC::Command3_Click() {
    const int n = perRow();
    // Three to a row keeps the heading as typed; the others print it in capitals.
    const QString heading = n == 3 ? Text3->text().trimmed() : Text3->text().trimmed().toUpper();
    frame::guard([&] {
        QList<LabelSlot> slotList;
        // All three slots are handed over in screen order, those without a code included.
        for (const Slot &s : m_slots) slotList.append({s.code->text(), int(frame::countIn(s.copies))});
        // An unknown item gets its own message here, before the outer guard would see the
        // exception. A throw from write also skips the report, so no labels are shown for a list
        // that was not written.
        try {
            PriceLabels labels;
            // The labels have to be written before the report is asked for, because it prints the
            // rows written here.
            labels.write(slotList, n, {.productName = Check2->isChecked(), .retailPrice = Check3->isChecked()});
            frame::ShowReport(labels.report(n, heading, Check1->isChecked()));
        } catch (const UnknownLabelItem &e) {
            ui::message(QString::fromStdString(e.what()), QStringLiteral("Error"), ui::Icon::Critical);
        }
    });
}

void frmBC::buildControls() {
    Frm1 = new QWidget(this);
    Frm1->setObjectName(QStringLiteral("Frm1"));
    frame::Form form(Frm1);
    Text3 = form.lineEdit(QStringLiteral("Text3"), QStringLiteral("Heading:"));
    frame::storeInto({{Text3, frame::stored::SettingValue1}});  // the labels' heading, kept in the settings
    Check1 = form.checkBox(QStringLiteral("Check1"), QStringLiteral("Print Hospital Name"));
    Check2 = form.checkBox(QStringLiteral("Check2"), QStringLiteral("Print Product Name"));
    Check3 = form.checkBox(QStringLiteral("Check3"), QStringLiteral("Print Retail Price"));
    Frame2 = form.frame(QStringLiteral("Frame2"), QStringLiteral("Print Selection"));
    Frame6 = form.within(Frame2).frame(QStringLiteral("Frame6"), QString());
    frame::Form inFrame6 = form.within(Frame6);
    Option4 = inFrame6.option(QStringLiteral("Option4"), QStringLiteral("1. Single Column printing"));
    Option5 = inFrame6.option(QStringLiteral("Option5"), QStringLiteral("2. Double Column printing"));
    Option6 = inFrame6.option(QStringLiteral("Option6"), QStringLiteral("3. Tripple Column printing"));
    auto *options = new QVBoxLayout(Frame6);
    for (QRadioButton *o : {Option4, Option5, Option6}) options->addWidget(o);
    (new QVBoxLayout(Frame2))->addWidget(Frame6);
    // Gives the group a choice even when the stored settings cannot be read.
    Option4->setChecked(true);

    auto *slotList = new QGridLayout;
    slotList->addWidget(new QLabel(QStringLiteral("Item Code"), Frm1), 0, 0);
    slotList->addWidget(new QLabel(QStringLiteral("Item Name"), Frm1), 0, 1);
    slotList->addWidget(new QLabel(QStringLiteral("Bar Code"), Frm1), 0, 2);
    for (int i = 0; i < 3; ++i) {
        const SlotNames &n = Names[i];
        const QString number = QString::number(i + 1);
        Slot s;
        s.code = form.lineEdit(QString::fromLatin1(n.code), frame::Caption::unlabelled(QStringLiteral("Item Code ") + number));
        // Longer text is cut to 20 characters, whether it is typed or set from a picked item.
        s.code->setMaxLength(20);
        frame::storeInto({{s.code, stores::stored::ItemCode}});
        s.code->setAlignment(Qt::AlignCenter);
        s.name = form.label(QString::fromLatin1(n.name), QString(), QStringLiteral("Item Name ") + number);
        s.preview = new BarcodePreview(QString::fromLatin1(n.preview), QStringLiteral("Bar Code ") + number, Frm1);
        s.caption = form.label(QString::fromLatin1(n.caption), QString(), QStringLiteral("Bar Code Caption ") + number);
        s.caption->setAlignment(Qt::AlignCenter);
        frame::showsStored({{s.name, stores::stored::ItemName}, {s.caption, stores::stored::ItemCode}});  // the caption: the code and its retail price
        QGroupBox *print = form.frame(QStringLiteral("FramePrint") + number, QStringLiteral("Print"));
        frame::Form inPrint = form.within(print);
        s.copies = inPrint.lineEdit(QString::fromLatin1(n.copies), QStringLiteral("Copies:"));
        s.copies->setText(QStringLiteral("6"));
        frame::storesNoText({s.copies});
        s.copies->setMaximumWidth(50);
        s.up = new QToolButton(print);
        s.up->setObjectName(QString::fromLatin1(n.upDown));
        s.up->setArrowType(Qt::UpArrow);
        s.up->setAccessibleName(QStringLiteral("More copies ") + number);
        s.down = new QToolButton(print);
        s.down->setObjectName(QString::fromLatin1(n.upDown) + QStringLiteral("Down"));
        s.down->setArrowType(Qt::DownArrow);
        s.down->setAccessibleName(QStringLiteral("Fewer copies ") + number);
        auto *copiesRow = new QHBoxLayout(print);
        copiesRow->addWidget(frame::Form::captionLabel(s.copies));
        copiesRow->addWidget(s.copies);
        copiesRow->addWidget(s.up);
        copiesRow->addWidget(s.down);
        auto *bar = new QVBoxLayout;
        bar->addWidget(s.preview);
        bar->addWidget(s.caption);
        slotList->addWidget(s.code, i + 1, 0);
        slotList->addWidget(s.name, i + 1, 1);
        slotList->addLayout(bar, i + 1, 2);
        slotList->addWidget(print, i + 1, 3);
        // The position in m_slots is the slot number that the connections, search and m_searching
        // use, so slots must be added in screen order.
        m_slots.push_back(s);
    }
    slotList->setColumnStretch(1, 1);

    Frame3 = form.frame(QStringLiteral("Frame3"), QString());
    MSG = form.within(Frame3).listGrid(QStringLiteral("MSG"), QStringLiteral("Items found"));
    (new QVBoxLayout(Frame3))->addWidget(MSG);
    // The list stays hidden until a search finds more than one item.
    Frame3->setVisible(false);

    Command3 = form.button(QStringLiteral("Command3"), QStringLiteral("Print"));
    Command1 = form.button(QStringLiteral("Command1"), QStringLiteral("Close"));

    auto *settingsRow = new QHBoxLayout;
    auto *ticks = new QVBoxLayout;
    auto *heading = new QHBoxLayout;
    heading->addWidget(frame::Form::captionLabel(Text3));
    heading->addWidget(Text3, 1);
    ticks->addLayout(heading);
    for (QCheckBox *c : {Check1, Check2, Check3}) ticks->addWidget(c);
    settingsRow->addLayout(ticks, 1);
    settingsRow->addWidget(Frame2);

    auto *layout = new QVBoxLayout(Frm1);
    layout->addLayout(settingsRow);
    layout->addLayout(slotList);
    layout->addWidget(Frame3, 1);
    layout->addLayout(frame::Form::buttonRow({Command3, Command1}));
    auto *outer = new QHBoxLayout(this);
    outer->addStretch();
    outer->addWidget(Frm1, 40);
    outer->addStretch();
    resize(900, 560);
}

}  // namespace sales
