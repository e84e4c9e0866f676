// A small demo of the toolkit in a real window, captured under Xvfb by captureDemo.sh. It
// prints the rectangles of a few widgets on standard output so that the capture can be
// checked where they are; Escape closes the window.
#include <cstdio>

#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/EditLine.h"
#include "ui/ImageDrawable.h"
#include "ui/ImageWidget.h"
#include "ui/Log.h"
#include "ui/Platform.h"
#include "ui/TextWidget.h"
#include "ui/parseMarkup.h"

namespace {

const char* const demoMarkup = R"(
VerticalLayout {
    backgroundColor: #c0c0c0; padding: 10pt
    HorizontalLayout {
        Button { id: btnRender; text: "Render" }
        ComboBox { id: world; items: ["Earth", "Ball", "Fat ball"] }
        TextWidget { id: label; text: "Heading:" }
        EditLine { id: heading; text: "90"; layoutWidth: 50 }
        CheckBox { id: dyndt; text: "Dyn. step" }
        CheckBox { id: walls; text: "Walls"; checked: true }
        TextWidget { id: out; text: "t=42" }
    }
    ImageWidget { id: pic }
    TextWidget { text: "WASD - move and turn, IJKL - rotate 3D view, U/O - zoom it." }
})";

void printRect(const char* name, const ui::Widget& w) {
    const ui::Rect& r = w.pos();
    std::printf("%s %d %d %d %d\n", name, r.left, r.top, r.width(), r.height());
}

}  // namespace

int UIAppMain(const std::vector<std::string>&) {
    ui::setLogLevel(ui::LogLevel::error);
    auto window = ui::Platform::instance().createWindow("Toolkit demo", nullptr,
                                                        ui::WindowFlag::resizable, 640, 400);
    auto root = ui::parseMarkup(demoMarkup);
    window->setMainWidget(root);

    // A picture of colour ramps, shown at its own size.
    auto picture = std::make_shared<ui::ColorDrawBuf>(600, 240);
    for (int y = 0; y < picture->height(); ++y)
        for (int x = 0; x < picture->width(); ++x)
            picture->scanLine(y)[x] =
                static_cast<std::uint32_t>((x * 255 / 599) << 16 | (y * 255 / 239) << 8 | 0x60);
    root->childById<ui::ImageWidget>("pic")->setDrawable(
        std::make_shared<ui::ImageDrawable>(picture));
    root->childById<ui::EditLine>("heading")->setFocus();

    root->keyEvent.connect([window](ui::Widget&, const ui::KeyEvent& e) {
        if (e.action != ui::KeyAction::keyDown || e.keyCode != ui::KeyCode::escape) return false;
        window->close();
        return true;
    });
    window->show();
    window->redraw();
    printRect("label", *root->childById<ui::TextWidget>("label"));
    printRect("pic", *root->childById<ui::ImageWidget>("pic"));
    std::fflush(stdout);
    return ui::Platform::instance().enterMessageLoop();
}

int main(int argc, char** argv) { return ui::runApplication(argc, argv); }
