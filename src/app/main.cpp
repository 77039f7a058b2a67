/*
 * Shows the window and runs Qt's event loop; the command objects are destroyed before the form
 * they take.
 */
#include <QApplication>

#include "editor/Form1.h"
#include "files/FileCommands.h"
#include "palette/PaletteCommands.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    vexlin::Form1 form;
    vexlin::PaletteCommands palette(form);
    vexlin::FileCommands files(form);
    form.show();
    return app.exec();
}
