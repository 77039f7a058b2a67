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

    QLabel* Image1 = nullptr;
    std::array<QLabel*, 5> Label1{};  // 3 is the link
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* Command1 = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace vexlin
