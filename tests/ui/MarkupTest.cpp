/*
 * Tests the markup parser, the widget registry and the property metadata. The parser turns markup
 * text into a widget tree that is looked up by id. Failures raise MarkupError, which carries the
 * line, the column and a reason, and its message starts with "file:line:column: ". Classes
 * registered before main runs can be named in markup like the toolkit's own classes. Each declared
 * property must be accepted by setProperty.
 */
#include <gtest/gtest.h>

#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ComboBox.h"
#include "ui/EditLine.h"
#include "ui/HorizontalLayout.h"
#include "ui/ImageWidget.h"
#include "ui/MarkupValue.h"
#include "ui/TextWidget.h"
#include "ui/VerticalLayout.h"
#include "ui/WidgetRegistry.h"
#include "ui/parseMarkup.h"

namespace {

TEST(Markup, BuildsTheTreeWithIdsAndProperties) {
    // Comments of both kinds are skipped, several properties may share a line when separated by
    // semicolons, and children follow a widget's properties inside its braces.
    const auto root = ui::parseMarkup(R"(
// The controls of a small form.
VerticalLayout {
    backgroundColor: #c0c0c0; padding: 10pt; layoutWidth: 750
    HorizontalLayout {
        Button { id: btnRender; text: "Render" }
        ComboBox { id: world; items: ["Earth", "Ball"] }
        TextWidget { text: "Heading:" }
        EditLine { id: heading; text: "90"; layoutWidth: 50 }
        CheckBox { id: dyndt; text: "Dyn. step"; checked: false }
        /* an empty text */
        TextWidget { id: out; text: "" }
    }
    TextWidget { text: "say \"hi\"\\ok"; visibility: invisible; textColor: #80112233; margins: [1, 2, 3, 4] }
})");
    auto layout = std::dynamic_pointer_cast<ui::VerticalLayout>(root);
    ASSERT_TRUE(layout);
    EXPECT_EQ(root->backgroundColor(), 0xc0c0c0u);
    // The test expects a padding of 10pt to become 13 on each of the four sides.
    EXPECT_EQ(root->padding(), (ui::Rect{13, 13, 13, 13}));
    EXPECT_EQ(root->layoutWidth(), 750);
    ASSERT_EQ(root->childCount(), 2);
    // The row holds six widgets: the two comments inside it add no children.
    ASSERT_EQ(root->child(0).childCount(), 6);
    EXPECT_EQ(root->childById<ui::Button>("btnRender")->text(), "Render");
    EXPECT_EQ(root->childById<ui::ComboBox>("world")->items(),
              (std::vector<std::string>{"Earth", "Ball"}));
    EXPECT_EQ(root->childById<ui::EditLine>("heading")->layoutWidth(), 50);
    EXPECT_FALSE(root->childById<ui::CheckBox>("dyndt")->checked());
    EXPECT_EQ(root->childById<ui::TextWidget>("out")->text(), "");
    const ui::Widget& last = root->child(1);
    EXPECT_EQ(last.text(), "say \"hi\"\\ok");
    EXPECT_EQ(last.visibility(), ui::Visibility::invisible);
    // An eight-digit colour is kept whole, e.g. #80112233 gives 0x80112233; a six-digit colour
    // such as #c0c0c0 gives 0xc0c0c0.
    EXPECT_EQ(last.textColor(), 0x80112233u);
    EXPECT_EQ(last.margins(), (ui::Rect{1, 2, 3, 4}));
}

TEST(Markup, AParentReceivesTheNewTree) {
    auto parent = std::make_shared<ui::VerticalLayout>();
    // The second argument is the file name used in error messages. The third is the parent that
    // the new tree is added to.
    auto tree = ui::parseMarkup("Button { id: b }", "", parent.get());
    ASSERT_EQ(parent->childCount(), 1);
    // The parent's child is the very object that was returned.
    EXPECT_EQ(&parent->child(0), tree.get());
    EXPECT_EQ(tree->parent(), parent.get());
}

// Each case gives the markup and where the error must be reported, with line and column counted
// from 1.
struct ErrorCase {
    const char* name;
    const char* markup;
    int line, column;
    const char* reason;  // a part of the message
};

// Lets gtest print a case by its name rather than by its bytes.
void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class MarkupErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(MarkupErrors, ReportLineAndColumn) {
    const ErrorCase& c = GetParam();
    try {
        ui::parseMarkup(c.markup, "window.ml");
        FAIL() << "no error for " << c.markup;
    } catch (const ui::MarkupError& e) {
        EXPECT_EQ(e.line(), c.line) << e.what();
        EXPECT_EQ(e.column(), c.column) << e.what();
        // Only a part of the reason is required, so the wording around it may change.
        EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        const std::string place =
            "window.ml:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
        // rfind(place, 0) == 0 checks for a prefix, e.g. "window.ml:2:10: " for UnknownProperty.
        EXPECT_EQ(std::string(e.what()).rfind(place, 0), 0u) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupErrors,
    testing::Values(
        ErrorCase{"Empty", "  // nothing\n", 2, 1, "no widget"},
        ErrorCase{"UnknownClass", "VerticalLayout {\n  Gadget { }\n}", 2, 3,
                  "unknown widget class \"Gadget\""},
        ErrorCase{"UnknownProperty", "Button {\n  id: b; colour: #ffffff }", 2, 10,
                  "no property \"colour\""},
        ErrorCase{"WrongValueKind", "Button { checked: 3 }", 1, 19, "true or false"},
        ErrorCase{"BadUnit", "VerticalLayout { padding: 10em }", 1, 27, "unit"},
        ErrorCase{"BadColour", "VerticalLayout { backgroundColor: #12345 }", 1, 35, "colour"},
        ErrorCase{"UnterminatedString", "Button { text: \"Render }", 1, 16, "unterminated string"},
        ErrorCase{"MissingBrace", "VerticalLayout {\n  Button { id: b }\n", 1, 1, "never closed"},
        ErrorCase{"MissingColon", "Button { id b }", 1, 13, "expected ':'"},
        ErrorCase{"UnterminatedComment", "Button { /* id: b }", 1, 10, "unterminated comment"},
        ErrorCase{"TwoRoots", "Button { }\nButton { }", 2, 1, "after the root"},
        ErrorCase{"NotAWholeNumber", "Button { layoutWeight: 1.5 }", 1, 24, "whole number"},
        ErrorCase{"NegativeLayoutSize", "Button { layoutWidth: -4 }", 1, 23, "layout size"},
        ErrorCase{"BadListForSides", "Button { padding: [1, 2] }", 1, 19, "four lengths"},
        ErrorCase{"StrayCharacter", "Button { text: @ }", 1, 16, "unexpected '@'"}),
    [](const testing::TestParamInfo<ErrorCase>& info) { return std::string(info.param.name); });

// 5000 open braces, and then 5000 open brackets, must end in a MarkupError and not exhaust the
// stack.
TEST(Markup, DeepNestingIsAnErrorNotACrash) {
    std::string deep;
    for (int i = 0; i < 5000; ++i) deep += "VerticalLayout {";
    EXPECT_THROW(ui::parseMarkup(deep), ui::MarkupError);
    std::string list = "ComboBox { items: ";
    for (int i = 0; i < 5000; ++i) list += "[";
    EXPECT_THROW(ui::parseMarkup(list), ui::MarkupError);
}

// A class of the application's kind, registered while the program starts.
class Gauge : public ui::ImageWidget {
public:
    // The class name returned here must match the one in its metadata so that created widgets
    // report it.
    std::string className() const override { return "Gauge"; }
};

class GaugeMetadata : public ui::WidgetMetadata {
public:
    // Markup that names "Gauge" gets this object, so childById<Gauge> finds it by its dynamic
    // type.
    std::shared_ptr<ui::Widget> create() const override { return std::make_shared<Gauge>(); }
    std::string className() const override { return "Gauge"; }
    std::string moduleName() const override { return "tests"; }
    std::string fullName() const override { return "tests.Gauge"; }
    // Gauge adds no properties of its own and declares ImageWidget's list.
    std::vector<ui::PropertyDescriptor> properties() const override {
        return ui::ImageWidget::propertyList();
    }
};

// Built during static initialisation, before main starts the tests, so "Gauge" is already
// registered when markup names it.
const ui::WidgetRegistration gaugeRegistration(std::make_unique<GaugeMetadata>());

TEST(WidgetRegistry, RegisteredClassesAreCreatedByName) {
    auto root = ui::parseMarkup("VerticalLayout { Gauge { id: pic } }");
    auto gauge = root->childById<Gauge>("pic");
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->id(), "pic");
    const ui::WidgetMetadata* meta = ui::WidgetRegistry::instance().find("Gauge");
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(meta->fullName(), "tests.Gauge");
    EXPECT_EQ(ui::WidgetRegistry::instance().find("Nothing"), nullptr);
}

// For each toolkit class, its metadata is checked and a sample value of the declared kind is set
// for every property.
TEST(WidgetRegistry, ToolkitClassesAreThereWithTheirMetadata) {
    for (const char* name : {"VerticalLayout", "HorizontalLayout", "Button", "ComboBox",
                             "TextWidget", "EditLine", "CheckBox", "ImageWidget"}) {
        const ui::WidgetMetadata* meta = ui::WidgetRegistry::instance().find(name);
        ASSERT_NE(meta, nullptr) << name;
        EXPECT_EQ(meta->className(), name);
        EXPECT_EQ(meta->fullName(), std::string("ui.") + name);
        EXPECT_EQ(meta->create()->className(), name);
        // Every property the metadata declares is one the widget takes.
        auto widget = meta->create();
        for (const auto& p : meta->properties()) {
            ui::MarkupValue v;
            switch (p.type) {
                case ui::PropertyType::text:
                    v.kind = ui::MarkupValue::Kind::string;
                    v.text = "x";
                    break;
                case ui::PropertyType::flag:
                    v.kind = ui::MarkupValue::Kind::identifier;
                    // A flag arrives as the identifier true or false, as in "checked: false".
                    v.text = "false";
                    break;
                case ui::PropertyType::integer:
                    v.kind = ui::MarkupValue::Kind::number;
                    v.number = 5;
                    break;
                case ui::PropertyType::color:
                    v.kind = ui::MarkupValue::Kind::color;
                    // A colour value holds its hex digits without the leading '#'.
                    v.text = "102030";
                    break;
                case ui::PropertyType::dimension:
                    v.kind = ui::MarkupValue::Kind::dimension;
                    v.number = 2;
                    v.text = "pt";
                    break;
                case ui::PropertyType::textList:
                    v.kind = ui::MarkupValue::Kind::list;
                    // A list with one default-constructed item.
                    v.items.resize(1);
                    break;
            }
            EXPECT_TRUE(widget->setProperty(p.name, v)) << name << "." << p.name;
        }
    }
}

TEST(WidgetRegistry, ImageWidgetDeclaresItsTwentyTwoProperties) {
    using T = ui::PropertyType;
    const std::vector<ui::PropertyDescriptor> expected = {
        {T::text, "drawableId"},       {T::flag, "trackHover"},        {T::text, "id"},
        {T::text, "styleId"},          {T::text, "backgroundImageId"}, {T::text, "fontFace"},
        {T::flag, "fontItalic"},       {T::integer, "fontSize"},       {T::integer, "minWidth"},
        {T::integer, "maxWidth"},      {T::integer, "minHeight"},      {T::integer, "maxHeight"},
        {T::integer, "layoutWidth"},   {T::integer, "layoutHeight"},   {T::integer, "layoutWeight"},
        {T::flag, "enabled"},          {T::flag, "clickable"},         {T::flag, "checkable"},
        {T::flag, "checked"},          {T::flag, "focusable"},         {T::flag, "focusGroup"},
        {T::flag, "focusGroupFocused"}};
    // The vectors are compared element by element, so the declared order matters as well as the
    // set.
    EXPECT_EQ(ui::WidgetRegistry::instance().find("ImageWidget")->properties(), expected);
}

}  // namespace
