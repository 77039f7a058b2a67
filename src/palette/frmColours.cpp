/*
 * Lets the user build a colour in three text boxes, either by typing or by dragging over the
 * spectrum, and appends it to Colours. The boxes hold the only working state: a drag writes into
 * them, and both the preview and the Add step read them back through LimitedChannels and
 * Channel16, so the two agree on the colour. SpectrumBox knows nothing of the dialog; it turns
 * pointer moves into picture coordinates and passes them to the handler it was given.
 */
#include "palette/frmColours.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <cmath>

#include "editor/CanvasWidget.h"
#include "editor/Form1.h"
#include "editor/WidgetColours.h"
#include "model/Module1.h"
#include "model/Number.h"
#include "model/PackedColour.h"
#include "palette/Eyedropper.h"
#include "palette/HueRamp.h"
#include "palette/modColourConv.h"

namespace vexlin {
namespace {

// Picture1 is 45 x 108, so a border of 2 on each side leaves exactly the 41 x 104 pixels of the
// spectrum. Changing one of these sizes means changing the others.
constexpr int kBorder = 2;

QImage SpectrumImage() {
    QImage image(kSpectrumWidth, kSpectrumHeight, QImage::Format_RGB32);
    const std::vector<std::uint32_t> pixels = MakeSpectrum();
    for (int y = 0; y < kSpectrumHeight; ++y) {
        for (int x = 0; x < kSpectrumWidth; ++x) {
            // MakeSpectrum lists the pixels row by row, so column 3 of row 2 is at 2 * 41 + 3 =
            // 85.
            image.setPixelColor(x, y, ToQColor(pixels[std::size_t(y * kSpectrumWidth + x)]));
        }
    }
    return image;
}

// The three channels as the boxes give them: leading numbers, upper limit first.
std::array<double, 3> LimitedChannels(const QLineEdit& r, const QLineEdit& g, const QLineEdit& b) {
    std::array<double, 3> c{LeadingNumber(r.text().toStdString()),
                            LeadingNumber(g.text().toStdString()),
                            LeadingNumber(b.text().toStdString())};
    // 300 becomes 255 and -5 becomes 0. A NaN would fail both comparisons and pass through
    // unchanged, which leaves it to Channel16.
    for (double& v : c) {
        if (v > 255) v = 255;
    }
    for (double& v : c) {
        if (v < 0) v = 0;
    }
    return c;
}

// Within 0..255 the rounding cannot fail; a value that is no number at all counts as 0.
std::int16_t Channel16(double v) { return RoundTo16(v).value_or(0); }

std::string TrimmedSignBlank(double v) {
    std::string s = SignBlankForm(Number::Double(v));
    // Drops one leading blank at most; any other first character, such as a minus sign, stays.
    if (!s.empty() && s.front() == ' ') s.erase(0, 1);
    return s;
}

}  // namespace

SpectrumBox::SpectrumBox(QWidget* parent) : QFrame(parent), picture_(SpectrumImage()) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(kBorder);
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setCursor(EyedropperCursor());
}

std::int64_t SpectrumBox::Point(float X, float Y) const {
    // A NaN would slip past the range test below, since each comparison with it is false, and
    // would then reach the conversion to int.
    if (!std::isfinite(X) || !std::isfinite(Y)) return -1;
    // Rounding down puts -0.5 at -1, outside the picture, where a plain conversion to int would
    // give column 0. The range is tested in double, so a huge coordinate is turned away before it
    // is converted.
    const double col = std::floor(X);
    const double row = std::floor(Y);
    if (col < 0 || row < 0 || col >= picture_.width() || row >= picture_.height()) return -1;
    const QRgb p = picture_.pixel(int(col), int(row));
    return FromArgb(p);
}

void SpectrumBox::paintEvent(QPaintEvent* event) {
    // The base class paints the sunken frame; the picture then goes inside it.
    QFrame::paintEvent(event);
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), picture_);
}

void SpectrumBox::mouseMoveEvent(QMouseEvent* event) {
    if (!onMove_) return;
    // Event positions count from the widget's corner, border included. With the border of 2, a
    // pointer at (10, 7) is at (8, 5) in the picture.
    const QPointF at = event->position() - QPointF(contentsRect().topLeft());
    onMove_(CanvasWidget::ButtonCode(event->buttons()), CanvasWidget::ShiftCode(event->modifiers()),
            float(at.x()), float(at.y()));
}

// CustomizeWindowHint switches off the default title bar buttons and WindowTitleHint brings back
// the title alone, so the window is left through its own buttons or the keyboard.
frmColours::frmColours(Form1& owner)
    : QDialog(&owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), form_(owner) {
    setObjectName("frmColours");
    setWindowTitle("Add Colour");
    setFixedSize(124, 153);
    setSizeGripEnabled(false);

    Picture1 = new SpectrumBox(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(8, 8, 45, 108);
    Picture1->SetMoveHandler([this](int Button, int Shift, float X, float Y) {
        Picture1_MouseMove(Button, Shift, X, Y);
    });

    Picture2 = new QFrame(this);
    Picture2->setObjectName("Picture2");
    Picture2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture2->setLineWidth(kBorder);
    Picture2->setGeometry(64, 8, 49, 33);
    // White matches the "255" that each box starts with, so the preview is right before the first
    // change.
    SetBackColour(*Picture2, 0xFFFFFF);

    const char* names[] = {"R", "G", "B"};
    const int labelTops[] = {51, 74, 98};
    const int boxTops[] = {48, 72, 96};
    std::array<QLineEdit*, 3> boxes{};
    for (int i = 0; i < 3; ++i) {
        Label1[std::size_t(i)] = new QLabel(names[i], this);
        Label1[std::size_t(i)]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[std::size_t(i)]->setGeometry(64, labelTops[i], 17, 17);
        Label1[std::size_t(i)]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        boxes[std::size_t(i)] = new QLineEdit("255", this);
        boxes[std::size_t(i)]->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        boxes[std::size_t(i)]->setGeometry(80, boxTops[i], 33, 19);
    }
    Text1 = boxes[0];
    Text2 = boxes[1];
    Text3 = boxes[2];

    Command1 = new QPushButton("&Add", this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(8, 120, 65, 25);
    Command2 = new QPushButton("&No", this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(80, 120, 33, 25);
    // No default button: Enter in a box adds nothing. Auto-default buttons would take Enter
    // while focused, but showing the dialog would make the first of them its default.
    for (QPushButton* b : {Command1, Command2}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    // Connected last, because each change handler reads all three boxes and paints Picture2, so
    // these must exist by then.
    connect(Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    connect(Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    connect(Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// A push button that holds the focus takes Enter as it takes Space.
void frmColours::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The cast gives null when nothing or a text box has the focus, and the key then goes on to
    // QDialog, which also handles Escape. A disabled button uses up the key without a click.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget()); enter && button) {
        if (button->isEnabled()) button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmColours::Picture1_MouseMove(int Button, int, float X, float Y) {
    if (Button != 1) return;
    // Outside the picture Point gives -1, whose channels all read 255, so dragging off the edge
    // with the button held sets the boxes to white.
    const auto c = std::int32_t(Picture1->Point(X, Y));
    Text1->setText(QString::fromStdString(PlainForm(std::int64_t(GetColourPart(c, 0)))));
    Text2->setText(QString::fromStdString(PlainForm(std::int64_t(GetColourPart(c, 1)))));
    Text3->setText(QString::fromStdString(PlainForm(std::int64_t(GetColourPart(c, 2)))));
    // Each setText that changes a box has already refreshed the preview, at first with a mix of
    // old and new channels. This call leaves it on the final colour even when no text changed.
    UpdatePreview();
}

void frmColours::Text1_Change() { UpdatePreview(); }
// The green and blue boxes update the preview too, so that it never shows a stale colour.
void frmColours::Text2_Change() { UpdatePreview(); }
void frmColours::Text3_Change() { UpdatePreview(); }

// Only the preview is limited; the boxes keep what was typed, so "300" stays in the box while 255
// is shown.
void frmColours::UpdatePreview() {
    const auto c = LimitedChannels(*Text1, *Text2, *Text3);
    SetBackColour(*Picture2, PackedColour(Channel16(c[0]), Channel16(c[1]), Channel16(c[2])));
}

void frmColours::Command1_Click() {
    Colours.emplace_back();
    const auto c = LimitedChannels(*Text1, *Text2, *Text3);
    // The reference holds only while nothing more is appended to Colours, so the new entry is
    // filled in straight away.
    ColourData& added = Colours.back();
    added.Red = Channel16(c[0]);
    added.Green = Channel16(c[1]);
    added.Blue = Channel16(c[2]);

    const auto last = std::int64_t(Colours.size()) - 1;
    // The labels show the channels as typed, limited but not rounded; the swatch shows the
    // stored colour, under any simulation.
    form_.ShowPaletteEntry(last,
                           {TrimmedSignBlank(c[0]), TrimmedSignBlank(c[1]), TrimmedSignBlank(c[2])},
                           PackedColour(added.Red, added.Green, added.Blue));
    // Makes the new entry current, so the next step through the palette starts from it.
    form_.cColour = std::int32_t(last);
    accept();
}

void frmColours::Command2_Click() { reject(); }

}  // namespace vexlin
