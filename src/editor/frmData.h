#pragma once
// The Shape Data dialog: the six fields of Shapes(Seld) as editable rows, written back on OK.
#include <QDialog>
#include <QString>
#include <array>
#include <string>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vexlin {

class Form1;

class frmData final : public QDialog {
    Q_OBJECT
public:
    // Builds the controls and runs Load on the owner's selected shape.
    explicit frmData(Form1& owner);

    // ---- event handlers ----
    void Form_Load();
    void Command1_Click();  // OK
    void Command2_Click();  // Cancel

    // ---- controls ---- (objectNames alike; a member of Label1 is "Label1(0)")
    std::array<QLabel*, 6> Label1{};  // the captions "1:" to "4:", "Shape:" and "Colour:"
    QLineEdit* Text1 = nullptr;       // X1
    QLineEdit* Text2 = nullptr;       // Y1
    QLineEdit* Text3 = nullptr;       // Value3
    QLineEdit* Text4 = nullptr;       // Value4
    QComboBox* Combo1 = nullptr;      // ShapeType
    QComboBox* Combo2 = nullptr;      // ColourIndex
    QPushButton* Command1 = nullptr;  // "&OK": writes the rows back
    QPushButton* Command2 = nullptr;  // "&Cancel"

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The first row (1 to 4) whose text cannot be stored in its field, or 0 when all can.
    int FirstBadRow() const;
    // What OK stores for row 3 or 4: the loaded text while the row shows it unchanged, else
    // the row's text.
    std::string ValueRowText(int row) const;

    // Rows 3 and 4 as loaded. A line edit does not hold every text exactly (bytes that are no
    // UTF-8, more than its maximum length), so a row left as shown keeps the field's own text.
    struct LoadedRow {
        std::string text;  // the field's text
        QString shown;     // what the row held after loading it
    };
    std::array<LoadedRow, 2> loaded_{};
    Form1& owner_;
};

}  // namespace vexlin
