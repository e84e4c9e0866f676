// The fields of the main window show every text the shell starts them with or writes into them
// from the first character, in full, at the widths of the window markup and with the real font.
#include "app/windowMarkup.h"
#include "support/editLineText.h"
#include "ui/EditLine.h"
#include "ui/Platform.h"
#include "ui/Theme.h"
#include "ui/parseMarkup.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct FieldText {
    const char* name;
    const char* field;  // id in the markup
    const char* text;
    int markupWidth;
    bool whole;  // must fit with the caret after it; otherwise it may be cut at the right
};

void PrintTo(const FieldText& c, std::ostream* os) { *os << c.name; }

class WindowFields : public testing::TestWithParam<FieldText> {
protected:
    void SetUp() override {
        window = ui::Platform::instance().createWindow("Veltrace", nullptr,
                                                       ui::WindowFlag::resizable, 880, 620);
        window->setMainWidget(ui::parseMarkup(app::windowMarkup));
    }
    void TearDown() override {
        window->close();
        window->releaseWidgets();
    }
    std::shared_ptr<ui::Window> window;
};

TEST_P(WindowFields, ShowTheTextFromItsFirstCharacter) {
    const FieldText& c = GetParam();
    auto field = window->mainWidget()->childById<ui::EditLine>(c.field);
    ASSERT_TRUE(field);
    field->setText(c.text);
    window->redraw();
    EXPECT_EQ(field->pos().width(), c.markupWidth);

    const auto font = testsupport::fieldFont(*field);
    ASSERT_TRUE(font);
    ASSERT_EQ(font->family(), ui::theme().fontFace) << "measured with another font than meant";
    EXPECT_TRUE(testsupport::showsTextFromLeftEdge(window->drawBuffer(), *field));
    if (c.whole) {
        // The caret after the last character needs 2 pixels; with less, the focused field
        // would scroll the first character out.
        const int room = field->contentRect().width() - font->textWidth(c.text);
        EXPECT_GE(room, 2) << "\"" << c.text << "\" is cut in a field of "
                           << field->contentRect().width() << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(
    TextsOfTheShell, WindowFields,
    testing::Values(FieldText{"HeadingAtStart", "heading", "90", 50, true},
                    FieldText{"HeadingAfterTurning", "heading", "101.3", 50, true},
                    FieldText{"NegativeHeading", "heading", "-12.5", 50, true},
                    FieldText{"HeadingOfFourDigits", "heading", "-1000", 50, true},
                    FieldText{"HeadingWithExponent", "heading", "8.54e-07", 50, false},
                    FieldText{"RangeAtStart", "range", "8", 70, true},
                    FieldText{"LargestRange", "range", "20", 70, true},
                    FieldText{"RAtStart", "R", "1000", 70, true},
                    FieldText{"LargestR", "R", "1000000", 70, true}),
    [](const testing::TestParamInfo<FieldText>& info) { return std::string(info.param.name); });

}  // namespace
