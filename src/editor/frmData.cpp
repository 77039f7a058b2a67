#include "editor/frmData.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/Fonts.h"
#include "editor/Form1.h"
#include "model/Number.h"
#include "platform/Prompts.h"

namespace vexlin {
namespace {

// A ColourIndex is 16-bit, so the colour list never offers more than this many entries.
constexpr std::int64_t kMaxColourItems = 32768;

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

std::optional<std::int16_t> RoundedLeadingNumber(const std::string& text) {
    return RoundTo16(LeadingNumber(text));
}

// Selects the item whose leading number equals value, or the first item when none does.
void SelectMatching(QComboBox* combo, std::int64_t value) {
    int k = 0;
    for (int i = 0; i < combo->count(); ++i) {
        if (LeadingNumber(combo->itemText(i).toStdString()) == double(value)) k = i;
    }
    combo->setCurrentIndex(k);
}

}  // namespace

frmData::frmData(Form1& owner) : QDialog(&owner), owner_(owner) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setObjectName("frmData");
    setWindowTitle("Shape Data");
    setFixedSize(233, 178);
    // The dialog's 8-point face: at the window's default size "Colour:" would run under
    // its list.
    setFont(NamedFont("MS Sans Serif", 8));

    const char* captions[] = {"1:", "2:", "3:", "4:", "Shape:", "Colour:"};
    const int labelGeometry[6][4] = {{8, 10, 17, 17}, {8, 34, 17, 17},  {8, 58, 17, 17},
                                     {8, 82, 17, 17}, {8, 115, 57, 17}, {128, 115, 57, 17}};
    for (int i = 0; i < 6; ++i) {
        Label1[i] = new QLabel(captions[i], this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        const auto& g = labelGeometry[i];
        Label1[i]->setGeometry(g[0], g[1], g[2], g[3]);
    }
    QLineEdit** rows[] = {&Text1, &Text2, &Text3, &Text4};
    for (int i = 0; i < 4; ++i) {
        *rows[i] = new QLineEdit(this);
        (*rows[i])->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        (*rows[i])->setGeometry(24, 8 + 24 * i, 201, 19);
    }
    Combo1 = new QComboBox(this);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(false);
    Combo1->setGeometry(48, 112, 57, 21);
    Combo2 = new QComboBox(this);
    Combo2->setObjectName("Combo2");
    Combo2->setEditable(false);
    Combo2->setGeometry(168, 112, 57, 21);
    Command1 = new QPushButton("&OK", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(8, 144, 105, 25);
    Command1->setDefault(true);
    Command2 = new QPushButton("&Cancel", this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(120, 144, 105, 25);
    // Both stay auto-default: Enter on a focused Cancel must cancel, not write the rows back.
    Command1->setAutoDefault(true);
    Command2->setAutoDefault(true);

    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Text3);
    setTabOrder(Text3, Text4);
    setTabOrder(Text4, Combo1);
    setTabOrder(Combo1, Combo2);
    setTabOrder(Combo2, Command1);
    setTabOrder(Command1, Command2);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    // Esc and every other way of closing end in reject(), which writes nothing, like Cancel.
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    Form_Load();
    Text1->setFocus();
}

// QDialog centres itself on its parent as it shows; this dialog opens where the window system
// places a new window, still modal and owned by the main window.
void frmData::showEvent(QShowEvent* event) { QWidget::showEvent(event); }

void frmData::Form_Load() {
    Combo1->clear();
    Combo1->addItems({"0", "1", "2", "3", "4"});
    Combo2->clear();
    const std::int64_t colourItems =
        std::min<std::int64_t>(std::int64_t(Colours.size()), kMaxColourItems);
    QStringList indexes;
    indexes.reserve(int(colourItems));
    for (std::int64_t i = 0; i < colourItems; ++i) {
        indexes.push_back(QString::fromStdString(PlainForm(i)));
    }
    Combo2->addItems(indexes);

    if (!IsShapeIndex(owner_.Seld)) return;  // nothing to show; OK will write nothing either
    const ShapeData& shape = Shapes[std::size_t(owner_.Seld)];
    Text1->setText(QString::fromStdString(PlainForm(std::int64_t(shape.X1))));
    Text2->setText(QString::fromStdString(PlainForm(std::int64_t(shape.Y1))));
    QLineEdit* valueRows[] = {Text3, Text4};
    const Value* values[] = {&shape.Value3, &shape.Value4};
    for (int i = 0; i < 2; ++i) {
        loaded_[i].text = values[i]->ToText();
        valueRows[i]->setText(QString::fromStdString(loaded_[i].text));
        loaded_[i].shown = valueRows[i]->text();
    }
    SelectMatching(Combo1, shape.ShapeType);
    SelectMatching(Combo2, shape.ColourIndex);
}

std::string frmData::ValueRowText(int row) const {
    const QLineEdit* edit = row == 3 ? Text3 : Text4;
    const LoadedRow& loaded = loaded_[row - 3];
    return edit->text() == loaded.shown ? loaded.text : TextOf(edit);
}

int frmData::FirstBadRow() const {
    if (!RoundedLeadingNumber(TextOf(Text1))) return 1;
    if (!RoundedLeadingNumber(TextOf(Text2))) return 2;
    // Drawing, hit tests, drags and the drawing file compute with Value3 of every shape and with
    // Value4 of every shape but a text, whose Value4 is its free text.
    if (!SpelledNumber(ValueRowText(3))) return 3;
    const auto type = RoundedLeadingNumber(Combo1->currentText().toStdString());
    if (type != ShapeText && !SpelledNumber(ValueRowText(4))) return 4;
    return 0;
}

void frmData::Command1_Click() {
    if (!IsShapeIndex(owner_.Seld)) {
        reject();
        return;
    }
    if (const int row = FirstBadRow(); row != 0) {
        const std::string rowName = "Row " + PlainForm(std::int64_t(row));
        const std::string text = row <= 2 ? rowName + " must hold a number from -32768 to 32767."
                                          : rowName + " must hold a number.";
        platform::CurrentPrompts().MsgBox(text, "Shape Data", platform::MsgButtons::OkOnly,
                                          platform::MsgIcon::Warning, platform::MsgAnswer::Ok);
        QLineEdit* rows[] = {Text1, Text2, Text3, Text4};
        rows[row - 1]->setFocus();
        rows[row - 1]->selectAll();
        return;
    }
    ShapeData& shape = Shapes[std::size_t(owner_.Seld)];
    shape.ShapeType = RoundedLeadingNumber(Combo1->currentText().toStdString()).value_or(0);
    shape.ColourIndex = RoundedLeadingNumber(Combo2->currentText().toStdString()).value_or(0);
    shape.X1 = *RoundedLeadingNumber(TextOf(Text1));
    shape.Y1 = *RoundedLeadingNumber(TextOf(Text2));
    shape.Value3 = Value::Text(ValueRowText(3));
    shape.Value4 = Value::Text(ValueRowText(4));
    owner_.RefreshImg();
    accept();
}

void frmData::Command2_Click() { reject(); }

}  // namespace vexlin
