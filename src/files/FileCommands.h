#pragma once
// The File menu and the colour file commands of the Options menu.
#include <QObject>

namespace vexlin {

class Form1;

class FileCommands : public QObject {
    Q_OBJECT
public:
    explicit FileCommands(Form1& form);

    void mnuFile_New_Click();
    void mnuFile_Open_Click();
    void mnuFile_Save_Click();
    void mnuFile_Quit_Click();
    void mnuOptions_Load_Click();
    void mnuOptions_Save_Click();

private:
    Form1& form_;
};

}  // namespace vexlin
