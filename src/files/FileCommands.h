#pragma once
// The File menu and the colour file commands of the Options menu.
#include <QObject>
#include <string>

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
    // True once the drawing file has been written; the colour step follows only then.
    bool SaveDrawing();

    Form1& form_;
};

}  // namespace vexlin
