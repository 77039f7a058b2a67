#pragma once
// The About box: the program's name and version, its notes and a link to its web site.
#include <QDialog>
#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vexlin {

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // The owner is the main window: the box centres on it and shows its icon.
    explicit frmAbout(QWidget* owner);

    void Label1_Click(int Index);
    void Command1_Click();

    // Controls; objectNames alike, a member of Label1 is "Label1(0)".
    QLabel* Image1 = nullptr;         // the program icon
    std::array<QLabel*, 5> Label1{};  // name, version, what it is, the site link (3), notice
    QPlainTextEdit* Text1 = nullptr;  // the notes
    QPushButton* Command1 = nullptr;  // "&OK", also Esc

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vexlin
