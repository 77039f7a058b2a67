#pragma once
// A main window with the palette commands on it, and readers for what the panel shows.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <array>
#include <string>

#include "editor/Form1.h"
#include "palette/PaletteCommands.h"
#include "support/Rgb.h"

namespace palettetest {

using testsupport::Rgb;

// The colour the widget shows at its centre, packed 0x00BBGGRR.
inline std::uint32_t ShownColour(QWidget& w) {
    const QImage image = w.grab().toImage();
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return Rgb(c.red(), c.green(), c.blue());
}

inline std::string Text(const QLabel* label) { return label->text().toStdString(); }

class PaletteFixture : public ::testing::Test {
protected:
    vexlin::Form1 form;
    vexlin::PaletteCommands commands{form};

    std::array<std::string, 3> ChannelLabels() const {
        return {Text(form.lblColour[0]), Text(form.lblColour[1]), Text(form.lblColour[2])};
    }
    std::string Description() const { return Text(form.lblDescColour); }
    std::uint32_t Swatch() { return ShownColour(*form.picColour); }
};

}  // namespace palettetest
