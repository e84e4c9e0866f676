/*
 * Drives the shell started by app::startShell the way a user would: key presses through the
 * window's dispatch, clicks on the render button, selections in the world chooser and text typed
 * into the fields. Each test then checks the renderer parameters, the process-wide radius and
 * camera distance, the field texts and the drawing board, whose top-left 320×320 block must show
 * the surface view and whose 534×480 block at x 320 the first-person picture. The fixture resets
 * those two globals before every start, since tests move them, and closes the window and lets go
 * of its widgets afterwards. Snapshot records what a handler could change, so a test can check
 * that an event changed nothing.
 */
#include "app/ShellState.h"
#include "app/shellCommands.h"
#include "app/startShell.h"
#include "geometry/globals.h"
#include "geometry/renderers.h"
#include "platform/TextConversion.h"
#include "ui/Button.h"
#include "ui/ComboBox.h"
#include "ui/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

using app::ShellState;
using geometry::UV;

// Reads a rectangle of the board's buffer row by row into one vector; left and top are board pixel
// coordinates.
std::vector<std::uint32_t> boardBlock(const ShellState& state, int left, int top, int width,
                                      int height) {
    std::vector<std::uint32_t> words;
    for (int y = top; y < top + height; ++y)
        words.insert(words.end(), state.board->buffer->scanLine(y) + left,
                     state.board->buffer->scanLine(y) + left + width);
    return words;
}

std::vector<std::uint32_t> surfaceViewOnBoard(const ShellState& s) {
    return boardBlock(s, 0, 0, 320, 320);
}
std::vector<std::uint32_t> firstPersonOnBoard(const ShellState& s) {
    return boardBlock(s, 320, 0, 534, 480);
}

// The same read for an ImageZ, whose rows are picture.width words apart: pictureBlock(viewImage,
// 100, 100, 320, 320) gives the part of the 512-wide view that the board shows.
std::vector<std::uint32_t> pictureBlock(const img::ImageZ& picture, int left, int top, int width,
                                        int height) {
    std::vector<std::uint32_t> words;
    for (int y = top; y < top + height; ++y) {
        const auto row = picture.pixels.begin() + y * picture.width + left;
        words.insert(words.end(), row, row + width);
    }
    return words;
}

// Coordinates are compared with ==, so the two lists must hold exactly the same values.
bool samePoints(const std::vector<UV>& a, const std::vector<UV>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](UV p, UV q) { return p.u == q.u && p.v == q.v; });
}

// Everything a handler could change, to check that one changed nothing.
struct Snapshot {
    geometry::Params params;
    double r, distance;
    std::string heading, range, radius, time;
    std::vector<UV> points;
    std::vector<std::uint32_t> board;

    // Copies every value, the whole 854×480 board included, so later changes to the state do not
    // reach the snapshot.
    explicit Snapshot(const ShellState& s)
        : params(*s.params),
          r(geometry::globalR),
          distance(geometry::globalDistance),
          heading(s.headingEdit->text()),
          range(s.rangeEdit->text()),
          radius(s.radiusEdit->text()),
          time(s.timeText->text()),
          points(s.points),
          board(boardBlock(s, 0, 0, 854, 480)) {}

    // Takes a fresh snapshot and compares field by field, so a failure names the value that moved.
    void expectSameAs(const ShellState& s) const {
        const Snapshot now(s);
        EXPECT_EQ(now.params.heading, params.heading);
        EXPECT_EQ(now.params.range, params.range);
        EXPECT_EQ(now.params.u, params.u);
        EXPECT_EQ(now.params.v, params.v);
        EXPECT_EQ(now.params.yaw, params.yaw);
        EXPECT_EQ(now.params.pitch, params.pitch);
        EXPECT_EQ(now.params.dynStep, params.dynStep);
        EXPECT_EQ(now.params.walls, params.walls);
        EXPECT_EQ(now.r, r);
        EXPECT_EQ(now.distance, distance);
        EXPECT_EQ(now.heading, heading);
        EXPECT_EQ(now.range, range);
        EXPECT_EQ(now.radius, radius);
        EXPECT_EQ(now.time, time);
        EXPECT_TRUE(samePoints(now.points, points));
        EXPECT_TRUE(now.board == board);
    }
};

// "t=" and the whole milliseconds of a render.
bool isTimeText(const std::string& text) {
    // Needs at least one digit after "t=": "t=" alone, "t=-1" and the "-" written by markTimeText
    // all fail.
    return text.size() > 2 && text.starts_with("t=") &&
           std::all_of(text.begin() + 2, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Only action and key code are set; the flags keep KeyEvent's default, which
// ModifiersDoNotChangeWhatALetterDoes overrides.
ui::KeyEvent keyEvent(ui::KeyAction action, std::uint32_t code) {
    ui::KeyEvent event;
    event.action = action;
    event.keyCode = code;
    return event;
}
ui::KeyEvent keyDown(std::uint32_t code) { return keyEvent(ui::KeyAction::keyDown, code); }
ui::KeyEvent keyUp(std::uint32_t code) { return keyEvent(ui::KeyAction::keyUp, code); }

class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        // The process-wide values as the program starts with them; earlier tests moved them.
        geometry::globalR = 1000.0;
        geometry::globalDistance = 3.0;
        // The state comes back already rendered: StartsUpAsTheWindowSays checks the board without
        // any click.
        state = app::startShell();
    }
    void TearDown() override {
        // Closing first and then releasing the closed window's widget tree lets handlers that hold
        // the window and the tree go with the test's state.
        state->window->close();
        state->window->releaseWidgets();
    }

    // Reports whether some widget handled the key, as dispatchKeyEvent returns it.
    bool press(std::uint32_t code) { return state->window->dispatchKeyEvent(keyDown(code)); }
    void clickRender() {
        // Found by its markup id; click must report that it was handled.
        auto& button = *state->window->mainWidget()->childById<ui::Button>("btnRender");
        EXPECT_TRUE(button.click(button));
    }
    ui::ComboBox& chooser() {
        return *state->window->mainWidget()->childById<ui::ComboBox>("world");
    }
    // A time text that no render writes, so that the next render shows.
    void markTimeText() { state->timeText->setText("-"); }
    // Proves a render happened and reached the board: the time text was rewritten and both board
    // blocks equal the current images.
    void expectRendered() {
        EXPECT_TRUE(isTimeText(state->timeText->text())) << state->timeText->text();
        EXPECT_EQ(firstPersonOnBoard(*state),
                  pictureBlock(*state->firstPersonImage, 0, 0, 534, 480));
        EXPECT_EQ(surfaceViewOnBoard(*state), pictureBlock(*state->viewImage, 100, 100, 320, 320));
    }
    // Sets a field's text and renders with the button.
    void renderWith(ui::EditLine& field, const std::string& text) {
        field.setText(text);
        markTimeText();
        clickRender();
        expectRendered();
    }

    std::shared_ptr<ShellState> state;
};

TEST_F(Shell, StartsUpAsTheWindowSays) {
    const ui::Window& window = *state->window;
    EXPECT_EQ(window.caption(), "Veltrace");
    EXPECT_EQ(window.flags(), ui::WindowFlag::resizable);
    EXPECT_EQ(window.width(), 880);
    EXPECT_EQ(window.height(), 620);
    EXPECT_TRUE(window.isShown());

    EXPECT_EQ(chooser().items(), (std::vector<std::string>{"Earth", "Ball", "Fat ball", "Donut",
                                                           "Black hole", "Wormhole"}));
    EXPECT_EQ(chooser().selectedItemIndex(), 0);
    EXPECT_EQ(chooser().text(), "Earth");
    ASSERT_EQ(state->renderers.size(), 6u);
    EXPECT_EQ(state->currentRenderer, state->renderers[0]);
    EXPECT_EQ(state->headingEdit->text(), "90");
    EXPECT_EQ(state->rangeEdit->text(), "8");
    EXPECT_EQ(state->radiusEdit->text(), "1000");
    EXPECT_FALSE(state->dynStepBox->checked());
    EXPECT_FALSE(state->wallsBox->checked());

    const geometry::Params& params = *state->params;
    EXPECT_EQ(params.heading, 90.0);
    EXPECT_EQ(params.step, 1.0);
    EXPECT_EQ(params.range, 8.0);
    EXPECT_EQ(params.u, 4.7);
    EXPECT_EQ(params.v, 0.1);
    EXPECT_FALSE(params.dynStep);
    EXPECT_FALSE(params.walls);
    EXPECT_EQ(params.yaw, 0);
    EXPECT_EQ(params.pitch, 0);
    EXPECT_EQ(geometry::globalR, 1000.0);
    EXPECT_EQ(geometry::globalDistance, 3.0);

    ASSERT_EQ(state->surfaceImage->width, 512);
    ASSERT_EQ(state->surfaceImage->height, 512);
    ASSERT_EQ(state->viewImage->width, 512);
    ASSERT_EQ(state->firstPersonImage->width, 534);
    ASSERT_EQ(state->firstPersonImage->height, 480);
    EXPECT_FALSE(state->points.empty());
    expectRendered();
    EXPECT_EQ(boardBlock(*state, 0, 320, 320, 160), std::vector<std::uint32_t>(320 * 160, 0u));
    // The first render shows the sky at the top of the first-person view and the Earth below.
    EXPECT_EQ(state->firstPersonImage->pixels[0], 0x505090u);
    EXPECT_NE(state->firstPersonImage->pixels.back(), 0x505090u);
}

TEST_F(Shell, AcceptsHeadingRangeAndRadiusOnlyAsWholeNumbersInRange) {
    struct Case {
        ui::EditLine* field;
        std::string text;
        bool taken;
    };
    // The cases run in order on one state, so a refused text leaves what the last accepted one
    // set: "" after "45" keeps heading 45. Heading accepts "-12.5" and "1e3" but refuses blanks
    // around the number, "nan", "inf" and empty text; range takes 1, 12.5 and 20 but not 0.5 or
    // 25; radius takes 100 to 1000000 but not 99 or 2000000.
    const std::vector<Case> cases = {
        {state->headingEdit.get(), "45", true},    {state->headingEdit.get(), "", false},
        {state->headingEdit.get(), "abc", false},  {state->headingEdit.get(), " 30", false},
        {state->headingEdit.get(), "nan", false},  {state->headingEdit.get(), "inf", false},
        {state->headingEdit.get(), "-12.5", true}, {state->headingEdit.get(), "1e3", true},
        {state->rangeEdit.get(), "1", true},       {state->rangeEdit.get(), "20", true},
        {state->rangeEdit.get(), "0.5", false},    {state->rangeEdit.get(), "25", false},
        {state->rangeEdit.get(), "nan", false},    {state->rangeEdit.get(), "inf", false},
        {state->rangeEdit.get(), "", false},       {state->rangeEdit.get(), "12.5", true},
        {state->radiusEdit.get(), "100", true},    {state->radiusEdit.get(), "1000000", true},
        {state->radiusEdit.get(), "99", false},    {state->radiusEdit.get(), "2000000", false},
        {state->radiusEdit.get(), "1000 ", false}, {state->radiusEdit.get(), "2500", true},
    };
    // The radius field is checked through geometry::globalR, not through a params field.
    const auto valueOf = [&](const ui::EditLine* field) {
        if (field == state->headingEdit.get()) return state->params->heading;
        if (field == state->rangeEdit.get()) return state->params->range;
        return geometry::globalR;
    };
    for (const auto& c : cases) {
        const double before = valueOf(c.field);
        renderWith(*c.field, c.text);
        // Refused texts still go through a full render, which renderWith checks.
        EXPECT_EQ(valueOf(c.field), c.taken ? platform::toDouble(c.text) : before)
            << c.field->id() << " \"" << c.text << '"';
        EXPECT_EQ(c.field->text(), c.text) << "the field keeps what was typed";
    }
}

TEST_F(Shell, TheSwitchesAreReadOnEveryRender) {
    state->dynStepBox->setChecked(true);
    state->wallsBox->setChecked(true);
    clickRender();
    EXPECT_TRUE(state->params->dynStep);
    EXPECT_TRUE(state->params->walls);
    state->dynStepBox->setChecked(false);
    // Walls was left checked and stays true: every render reads both boxes anew.
    clickRender();
    EXPECT_FALSE(state->params->dynStep);
    EXPECT_TRUE(state->params->walls);
}

TEST_F(Shell, TurningKeysChangeTheHeadingUnwrapped) {
    const struct {
        std::string start;
        std::uint32_t key;
        double heading;
        std::string text;
    } cases[] = {
        {"5", 'A', -5.0, "-5"},
        {"355", 'D', 365.0, "365"},
        {"12.34567", 'D', 22.3457, "22.3457"},
        {"0", 'A', -10.0, "-10"},
    };
    // A takes 10 off and D adds 10 with no folding into 0..360, so 5 becomes -5 and 355 becomes
    // 365. "12.34567" plus 10 appears as "22.3457", and the stored heading is that rounded 22.3457
    // read back from the text.
    for (const auto& c : cases) {
        renderWith(*state->headingEdit, c.start);
        // The first-person block before the turn, to show that the press rendered a new trace.
        const auto trace = firstPersonOnBoard(*state);
        markTimeText();
        EXPECT_TRUE(press(c.key));
        EXPECT_EQ(state->headingEdit->text(), c.text);
        // The render reads the heading back from the text just written.
        EXPECT_EQ(state->params->heading, c.heading);
        expectRendered();
        EXPECT_NE(firstPersonOnBoard(*state), trace) << c.start;
    }
}

TEST_F(Shell, WalkingFollowsTheGeodesicAndShowsThreeDigits) {
    ASSERT_TRUE(chooser().selectItem(1));  // Ball
    for (const std::uint32_t key : {'W', 'S'}) {
        renderWith(*state->headingEdit, "10");
        const UV from{state->params->u, state->params->v};
        // A fresh Render<Sphere> computes where a walk of length 50 in steps of 1 ends, the same
        // walk the pole test below checks against.
        geometry::Render<geometry::Sphere> oracle;
        // S walks backwards, along heading + 180: 190 for a start of 10.
        double heading = key == 'W' ? 10.0 : 190.0;
        const UV to = oracle.walk(from, heading, 1.0, 50.0);
        // The shown heading is the facing direction, so S takes the 180 back off; the loops fold
        // it into [0,360), turning -10 into 350.
        double expected = key == 'W' ? heading : heading - 180.0;
        while (expected < 0.0) expected += 360.0;
        while (expected >= 360.0) expected -= 360.0;

        markTimeText();
        EXPECT_TRUE(press(key));
        EXPECT_EQ(state->params->u, to.u);
        EXPECT_EQ(state->params->v, to.v);
        EXPECT_EQ(state->headingEdit->text(), platform::formatG3(expected));
        // The stored heading is the parse of the shown text, so it carries the display's rounding.
        EXPECT_EQ(state->params->heading, platform::toDouble(platform::formatG3(expected)));
        EXPECT_GE(state->params->heading, 0.0);
        EXPECT_LE(state->params->heading, 360.0);
        // Walking 50 units on a sphere of R 1000 is 0.05 radians.
        EXPECT_NEAR(std::hypot(to.u - from.u, to.v - from.v), 0.05, 0.01);
        expectRendered();
    }
}

// With R 1234 the course of a walk due north comes out of its cosine only after that cosine
// is brought back from just past 1; each press must move the viewer on along the meridian.
TEST_F(Shell, WalkingDueNorthMovesTheViewerAtEveryScale) {
    renderWith(*state->radiusEdit, "1234");
    renderWith(*state->headingEdit, "0");
    for (int press = 1; press <= 3; ++press) {
        const UV from{state->params->u, state->params->v};
        markTimeText();
        EXPECT_TRUE(this->press('W'));
        // Due north keeps u exactly; v grows by the 50-unit walk, 50/1234 ≈ 0.0405, plus at most
        // one more step of 1, 51/1234 ≈ 0.0413.
        EXPECT_EQ(state->params->u, from.u) << press;
        // 50 length units along the meridian of a sphere of R 1234, and up to one more step.
        EXPECT_GE(state->params->v - from.v, 50.0 / 1234.0) << press;
        EXPECT_LE(state->params->v - from.v, 51.0 / 1234.0 + 1e-12) << press;
        EXPECT_EQ(state->params->heading, 0.0) << press;
        EXPECT_EQ(state->headingEdit->text(), "0") << press;
        expectRendered();
    }
}

TEST_F(Shell, SurfaceViewKeysTurnAndZoomOnlyTheSurfaceView) {
    const struct {
        std::uint32_t key;
        std::int32_t pitch, yaw;
        double distance;
    } steps[] = {
        {'I', 350, 0, 3.0}, {'K', 0, 0, 3.0},  {'L', 0, 350, 3.0}, {'J', 0, 0, 3.0},
        {'J', 0, 10, 3.0},  {'U', 0, 10, 3.5}, {'U', 0, 10, 4.0},  {'O', 0, 10, 3.5},
    };
    for (const auto& step : steps) {
        const Snapshot before(*state);
        const auto firstPerson = firstPersonOnBoard(*state);
        const auto surfaceView = surfaceViewOnBoard(*state);
        EXPECT_TRUE(press(step.key)) << char(step.key);
        EXPECT_EQ(state->params->pitch, step.pitch) << char(step.key);
        EXPECT_EQ(state->params->yaw, step.yaw) << char(step.key);
        EXPECT_EQ(geometry::globalDistance, step.distance) << char(step.key);
        // Each key re-renders the surface view alone: it must change and equal the crop of the
        // current view image.
        EXPECT_NE(surfaceViewOnBoard(*state), surfaceView) << char(step.key);
        EXPECT_EQ(surfaceViewOnBoard(*state), pictureBlock(*state->viewImage, 100, 100, 320, 320));
        // No new trace: the first-person view, the time text, the points and the viewer stay.
        EXPECT_EQ(firstPersonOnBoard(*state), firstPerson) << char(step.key);
        EXPECT_EQ(state->timeText->text(), before.time);
        EXPECT_TRUE(samePoints(state->points, before.points));
        EXPECT_EQ(state->params->heading, before.params.heading);
        EXPECT_EQ(state->params->u, before.params.u);
        EXPECT_EQ(state->params->v, before.params.v);
    }
}

TEST_F(Shell, TheCameraDistanceIsNotClampedAndAWorldChangeResetsIt) {
    // Eight O presses take the distance from 3 to 3 - 8·0.5 = -1.
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(press('O'));
    EXPECT_EQ(geometry::globalDistance, -1.0);
    EXPECT_TRUE(chooser().selectItem(3));  // Donut
    // Selecting a world sets that world's own distance in place of -1; U then works from it.
    EXPECT_EQ(geometry::globalDistance, 9.0);
    EXPECT_TRUE(press('U'));
    EXPECT_EQ(geometry::globalDistance, 9.5);
    EXPECT_TRUE(chooser().selectItem(5));  // Wormhole
    EXPECT_EQ(geometry::globalDistance, 12.0);
}

TEST_F(Shell, ChoosingAWorldMakesItCurrentAndRenders) {
    const std::string names[] = {"Earth", "Ball", "Fat ball", "Donut", "Black hole", "Wormhole"};
    // The expected camera distance of each world, indexed like names.
    const double distances[] = {3, 3, 3, 9, 12, 12};
    // Starts away from the current Earth, so every selection changes the world, and ends on the
    // black hole, index 4.
    for (const int index : {1, 2, 3, 5, 0, 4}) {
        const auto surface = surfaceViewOnBoard(*state);
        markTimeText();
        EXPECT_TRUE(chooser().selectItem(index));
        EXPECT_EQ(state->currentRenderer, state->renderers[static_cast<std::size_t>(index)]);
        EXPECT_EQ(state->currentRenderer->name(), names[index]);
        EXPECT_EQ(geometry::globalDistance, distances[index]);
        EXPECT_NE(surfaceViewOnBoard(*state), surface) << names[index];
        expectRendered();
    }
    // The black hole moves the viewer out of its throat; the other worlds left it alone.
    EXPECT_EQ(state->params->u, 4.7);
    EXPECT_EQ(state->params->v, 4.0);
    EXPECT_EQ(state->params->heading, 90.0);

    const Snapshot before(*state);
    // Selecting the world already chosen reports false and must change nothing, not even the time
    // text or the board.
    EXPECT_FALSE(chooser().selectItem(4));
    before.expectSameAs(*state);
}

TEST_F(Shell, NavigationKeysWorkWhileAFieldHasTheFocus) {
    // W must reach the shell's handler while a field holds the focus, and the focus must stay
    // there.
    ASSERT_TRUE(state->window->setFocus(state->headingEdit.get()));
    const double u = state->params->u, v = state->params->v;
    markTimeText();
    EXPECT_TRUE(press('W'));
    EXPECT_NE(state->params->u, u);
    EXPECT_NE(state->params->v, v);
    expectRendered();
    EXPECT_EQ(state->window->focusedWidget(), state->headingEdit.get());
}

TEST_F(Shell, EnterInAFieldRendersNothing) {
    for (ui::EditLine* field :
         {state->headingEdit.get(), state->rangeEdit.get(), state->radiusEdit.get()}) {
        ASSERT_TRUE(state->window->setFocus(field));
        field->setText("45");
        // Taken after setText, so the typed "45" is part of the baseline; Enter must not apply it
        // to the parameters.
        const Snapshot before(*state);
        press(ui::KeyCode::enter);
        before.expectSameAs(*state);
    }
}

TEST_F(Shell, KeyUpsAndOtherKeysAreNotHandled) {
    // The handled letters A, D, W, S, I, K, J, L, U and O are left out; lowercase 'a' and 'w' are
    // in, so only the uppercase codes act.
    std::vector<std::uint32_t> others;
    for (const char letter : std::string("BCEFGHMNPQRTVXYZ"))
        others.push_back(static_cast<std::uint32_t>(letter));
    for (std::uint32_t digit = '0'; digit <= '9'; ++digit) others.push_back(digit);
    for (const std::uint32_t code : std::initializer_list<std::uint32_t>{
             ui::KeyCode::left, ui::KeyCode::right, ui::KeyCode::up, ui::KeyCode::down,
             ui::KeyCode::escape, ui::KeyCode::f1, ui::KeyCode::home, ui::KeyCode::shift,
             ui::KeyCode::control, 'a', 'w'})
        others.push_back(code);

    ui::Widget& root = *state->window->mainWidget();
    // With no focus the window gives a key to the root widget; both the handler called directly
    // and the window's dispatch must refuse each key.
    state->window->setFocus(nullptr);
    const Snapshot before(*state);
    for (const std::uint32_t code : others) {
        EXPECT_FALSE(app::onKeyDown(*state, root, keyDown(code))) << code;
        EXPECT_FALSE(press(code)) << code;
    }
    // Key-ups of the handled letters are refused too.
    for (const char key : std::string("ADWSIKJLUO")) {
        EXPECT_FALSE(app::onKeyDown(*state, root, keyUp(static_cast<std::uint32_t>(key)))) << key;
        EXPECT_FALSE(state->window->dispatchKeyEvent(keyUp(static_cast<std::uint32_t>(key))))
            << key;
    }
    before.expectSameAs(*state);
}

TEST_F(Shell, ModifiersDoNotChangeWhatALetterDoes) {
    ui::KeyEvent shiftedD = keyDown('D');
    shiftedD.flags = ui::KeyFlag::shift;
    EXPECT_TRUE(app::onKeyDown(*state, *state->window->mainWidget(), shiftedD));
    // The fixture's heading 90 plus D's 10: shift changes nothing.
    EXPECT_EQ(state->params->heading, 100.0);
}

// Delegates to a real renderer but makes every walk end at no number, as a walk into the
// black hole's throat does.
class FailingWalkRenderer : public geometry::Render<geometry::Sphere> {
public:
    // Both walks end with a NaN heading and the default UV; steps is set to 1 as if one step was
    // taken.
    UV walkCountingSteps(UV, double& heading, double, double, std::int32_t& steps) override {
        heading = geometry::NaN;
        steps = 1;
        return UV{};
    }
    UV walkSteps(UV, double& heading, double, std::int64_t) override {
        heading = geometry::NaN;
        return UV{};
    }
};

TEST_F(Shell, AWalkThatEndsAtNoNumberLeavesTheViewerWhereItWas) {
    // Replaced before the selection, so the chooser makes the failing renderer current.
    state->renderers[1] = std::make_shared<FailingWalkRenderer>();
    ASSERT_TRUE(chooser().selectItem(1));
    renderWith(*state->headingEdit, "123.456");
    for (const std::uint32_t key : {'W', 'S'}) {
        markTimeText();
        EXPECT_TRUE(press(key));
        // The fixture's start 4.7, 0.1 and the typed heading remain, yet the press still renders.
        EXPECT_EQ(state->params->u, 4.7);
        EXPECT_EQ(state->params->v, 0.1);
        EXPECT_EQ(state->params->heading, 123.456);
        EXPECT_EQ(state->headingEdit->text(), "123.456");
        expectRendered();
    }
    // Everything else still works from there.
    EXPECT_TRUE(press('D'));
    EXPECT_EQ(state->params->heading, 133.456);
    // Back on Earth's own renderer a walk moves the viewer again and leaves a finite heading.
    EXPECT_TRUE(chooser().selectItem(0));
    EXPECT_TRUE(press('W'));
    EXPECT_NE(state->params->u, 4.7);
    EXPECT_TRUE(std::isfinite(state->params->heading));
}

// Passing a pole very closely blows the walk's integration up. Such a walk could land, through
// the periodic coordinates, within reach of its start and leave the viewer at coordinates so
// large that no later walk moves it: on Earth at R 1000 from the start at heading 0.028 the 30th
// walk of 1 unit steps ends at u = 1.6e25, on the Fat ball at R 100 at heading 0.002 a walk
// ends at u = 6.7e17. Every press there, W or S, must end where an accurate walk (in steps of
// 1/256) of the same length ends, or be refused as a whole; the keys work on afterwards.
TEST_F(Shell, WalksCloseByAPoleEndWhereTheGeodesicGoesOrNotAtAll) {
    const struct {
        int world;
        std::string radius;
        double heading;
        int presses;
    } cases[] = {
        {0, "1000", 0.028, 60}, {2, "100", 0.002, 30}, {0, "1000", 0.01, 30}, {0, "100", 0.1, 3}};
    for (const auto& c : cases) {
        for (const std::uint32_t key : {'W', 'S'}) {
            const std::string what = chooser().items()[c.world] + " R " + c.radius + " " +
                                     char(key) + " at " + std::to_string(c.heading);
            chooser().selectItem(c.world);
            geometry::Renderer& renderer = *state->currentRenderer;
            // Every case restarts from the same spot before radius and heading are typed and
            // rendered.
            state->params->u = 4.7;
            state->params->v = 0.1;
            renderWith(*state->radiusEdit, c.radius);
            // S walks backwards: it passes the pole when the viewer faces away from it.
            renderWith(*state->headingEdit,
                       platform::formatG(key == 'W' ? c.heading : c.heading + 180.0));
            int taken = 0;
            for (int press = 1; press <= c.presses; ++press) {
                const geometry::Params before = *state->params;
                const std::string text = state->headingEdit->text();
                const UV from{before.u, before.v};
                const double walked = key == 'W' ? before.heading : before.heading + 180.0;
                double heading = walked;
                std::int32_t steps = 0;
                // The reference walk: counts the 1-unit steps of a 50-unit walk, then walks from
                // the same start 256 times as many steps of 1/256; heading is reset in between
                // because walkCountingSteps writes the end heading into it.
                renderer.walkCountingSteps(from, heading, 1.0, 50.0, steps);
                heading = walked;
                const UV accurate = renderer.walkSteps(from, heading, 1.0 / 256, steps * 256);

                markTimeText();
                EXPECT_TRUE(this->press(key));
                expectRendered();
                const geometry::Params& now = *state->params;
                // The bound catches the walks that leave the viewer at huge coordinates, such as u
                // = 1.6e25.
                ASSERT_LE(std::fabs(now.u), 100.0) << what << " press " << press;
                ASSERT_LE(std::fabs(now.v), 100.0) << what << " press " << press;
                // An unmoved viewer means the press was refused as a whole, so heading and text
                // must also be unchanged.
                if (now.u == before.u && now.v == before.v) {
                    EXPECT_EQ(now.heading, before.heading) << what << " press " << press;
                    EXPECT_EQ(state->headingEdit->text(), text) << what << " press " << press;
                    continue;
                }
                ++taken;
                // Positions are compared after the embedding into 3D space, so coordinates that
                // differ by a period of the surface still count as the same point.
                const geometry::Point3 p = renderer.embedding(UV{now.u, now.v});
                const geometry::Point3 q = renderer.embedding(accurate);
                EXPECT_LE(std::hypot(p.x - q.x, p.y - q.y, p.z - q.z), 0.05)
                    << what << " press " << press;
                EXPECT_EQ(now.heading, platform::toDouble(state->headingEdit->text())) << what;
            }
            // At least two presses of each run must actually move the viewer.
            EXPECT_GE(taken, 2) << what;

            // Turning, and walking on from there, still work.
            const double heading = state->params->heading;
            EXPECT_TRUE(press('A'));
            // A takes 10 off the stored heading, which then equals the formatG text of the result
            // read back.
            EXPECT_EQ(state->params->heading, platform::toDouble(platform::formatG(heading - 10.0)))
                << what;
            for (const std::uint32_t walk : {'W', 'S'}) {
                const UV from{state->params->u, state->params->v};
                markTimeText();
                EXPECT_TRUE(press(walk));
                expectRendered();
                EXPECT_TRUE(state->params->u != from.u || state->params->v != from.v)
                    << what << ", then " << char(walk);
                EXPECT_LT(std::fabs(state->params->u), 100.0) << what;
                EXPECT_LT(std::fabs(state->params->v), 100.0) << what;
            }
            const double turned = state->params->heading;
            EXPECT_TRUE(press('D'));
            EXPECT_EQ(state->params->heading, platform::toDouble(platform::formatG(turned + 10.0)))
                << what;
        }
    }
}

TEST_F(Shell, WalkingIntoTheBlackHoleKeepsAValidPosition) {
    ASSERT_TRUE(chooser().selectItem(4));
    // A small radius makes each 50-unit walk large against the surface.
    renderWith(*state->radiusEdit, "100");
    // Nearly straight at the throat: about ten walks reach it.
    renderWith(*state->headingEdit, "175");
    for (int i = 0; i < 15; ++i) {
        EXPECT_TRUE(press('W'));
        ASSERT_TRUE(std::isfinite(state->params->u)) << i;
        ASSERT_TRUE(std::isfinite(state->params->v)) << i;
        ASSERT_TRUE(std::isfinite(state->params->heading)) << i;
        EXPECT_EQ(state->params->heading, platform::toDouble(state->headingEdit->text()));
    }
    // Turning away and walking out still works from where the viewer stopped.
    const double v = state->params->v;
    // Eighteen presses of D turn the viewer by 180 degrees; the W after them must increase v.
    for (int i = 0; i < 18; ++i) EXPECT_TRUE(press('D'));
    EXPECT_TRUE(press('W'));
    EXPECT_GT(state->params->v, v);
}

}  // namespace
