#pragma once
// The Add Colour dialog: pick a colour from the spectrum or type its channels, then add it to
// the palette as the current colour. Created at each opening and destroyed on closing.
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <array>
#include <cstdint>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace vexlin {

class Form1;

// Picture1: the spectrum inside a 2-pixel sunken border. Reports every pointer move, in
// picture pixels, also outside the picture while a button is held.
class SpectrumBox final : public QFrame {
public:
    using MoveHandler = std::function<void(int Button, int Shift, float X, float Y)>;

    explicit SpectrumBox(QWidget* parent);
    void SetMoveHandler(MoveHandler handler) { onMove_ = std::move(handler); }
    // The packed colour at (X, Y), or -1 outside the picture.
    std::int64_t Point(float X, float Y) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QImage picture_;
    MoveHandler onMove_;
};

class frmColours final : public QDialog {
    Q_OBJECT
public:
    explicit frmColours(Form1& owner);

    // ---- event handlers ----
    void Picture1_MouseMove(int Button, int Shift, float X, float Y);
    void Text1_Change();
    void Text2_Change();
    void Text3_Change();
    void Command1_Click();  // "&Add"
    void Command2_Click();  // "&No"

    // ---- controls ---- (objectNames alike; a member of Label1 is "Label1(0)")
    SpectrumBox* Picture1 = nullptr;  // the spectrum to pick from
    QFrame* Picture2 = nullptr;       // the preview
    std::array<QLabel*, 3> Label1{};  // the captions "R", "G" and "B"
    QLineEdit* Text1 = nullptr;       // red
    QLineEdit* Text2 = nullptr;       // green
    QLineEdit* Text3 = nullptr;       // blue
    QPushButton* Command1 = nullptr;  // adds the colour
    QPushButton* Command2 = nullptr;  // closes without a change

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void UpdatePreview();

    Form1& form_;
};

}  // namespace vexlin
