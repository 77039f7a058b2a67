#pragma once
// The Shape Data dialog: the six fields of Shapes(Seld) as editable rows, written back on OK.
#include <QDialog>
#include <array>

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

    // ---- controls ----
    std::array<QLabel*, 6> Label1{};
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr;
    QLineEdit* Text3 = nullptr;
    QLineEdit* Text4 = nullptr;
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The first row (1 to 4) whose text cannot be stored in its field, or 0 when all can.
    int FirstBadRow() const;

    Form1& owner_;
};

}  // namespace vexlin
