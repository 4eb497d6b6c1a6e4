#include "screens/almanac.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "screens/text.h"
#include "shell/input.h"
#include "shell/recipe_book.h"
#include "shell/type_names.h"
#include "shell/world.h"
#include "test_support.h"

namespace {

constexpr const char* k_label = "{1Альманах інфо: {2";
constexpr int k_previous_x = 640, k_next_x = 672, k_close_x = 736;

ScriptFrame At(int x, int y, bool left = false, bool right = false, std::vector<int> keys = {}) {
    ScriptFrame f;
    f.keys = std::move(keys);
    f.mouse_x = x + 10;
    f.mouse_y = y + 10;
    f.left = left;
    f.right = right;
    return f;
}
ScriptFrame Idle() { return At(900, 600); }  // over the message log, away from everything that reacts
ScriptFrame Click(int button_x) { return At(button_x, 0, true); }

// Runs the almanac on the pushed frames; false when it was still open as the input ran out.
bool Closed() { return test::ReturnsBeforeInputEnds(RunAlmanacScreen); }

using test::CountLogLines;

// The sprites drawn with their top-left corner at (x, y) in the frame drawn last.
std::vector<int64_t> SpritesAt(int x, int y) {
    std::vector<int64_t> out;
    for (const RecordedDraw& d : script::current_draws())
        if (d.x == x && d.y == y) out.push_back(d.sprite);
    return out;
}

// Draws of the last frame inside the book's area, the pointer left out.
std::vector<RecordedDraw> PageDraws() {
    std::vector<RecordedDraw> out;
    for (const RecordedDraw& d : script::current_draws())
        if (d.sprite != 514 && d.sprite != 1002 && d.x < 800 && d.y < 544) out.push_back(d);
    return out;
}

class AlmanacTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::FreshGame();
        BuildRecipeBook();
        // The pictures the screen draws and hit-tests, at the sizes the game loads them.
        spr_create(1000, 1, 1, k_sprite_alpha_mode);
        for (int64_t n = 501; n <= 692; ++n) spr_create(n, 32, 32, k_sprite_alpha_mode);
        for (int64_t n = 701; n <= 860; ++n) spr_create(n, 32, 32, k_sprite_alpha_mode);
        spr_create(1002, 800, 544, k_sprite_alpha_mode);
        spr_create(514, 32, 32, k_sprite_alpha_mode);
    }
    void TearDown() override {
        g_lang = lang_english;
        BuildTypeNames();
    }
};

TEST_F(AlmanacTest, PageButtonsTurnOnePagePerPressWithinTheBook) {
    const struct {
        const char* name;
        int32_t start;
        std::vector<ScriptFrame> frames;
        int32_t page;
        int64_t at_previous, at_next;  // what the last frame shows in the two button places
        int64_t first_picture;         // the first ingredient of the last frame's page, at (32, 32)
    } cases[] = {
        {"previous on page 0 does nothing", 0, {Click(k_previous_x), Idle()}, 0, 732, 730, 568},
        {"next on page 0 shows entries 61-120 from the next frame", 0, {Click(k_next_x), Idle()}, 1, 729, 730, 613},
        {"the click frame still shows the old page", 0, {Click(k_next_x)}, 1, 732, 730, 568},
        {"next on page 4 does nothing", 4, {Click(k_next_x), Idle()}, 4, 729, 732, 605},
        {"previous on page 4: the next button is back in the same frame", 4, {Click(k_previous_x)}, 3, 729, 730, 605},
        {"a held click turns one page", 1, {Click(k_next_x), Click(k_next_x), Click(k_next_x)}, 2, 729, 730, 568},
        {"release and press again", 1, {Click(k_next_x), Idle(), Click(k_next_x), Idle()}, 3, 729, 730, 578},
        {"the next button stops at page 4", 3,
         {Click(k_next_x), Idle(), Click(k_next_x), Idle(), Click(k_next_x), Idle()}, 4, 729, 732, 605},
        {"beside a button nothing acts", 2, {At(k_next_x + 33, 0, true), At(700, 0, true)}, 2, 729, 730, 568},
    };
    for (const auto& c : cases) {
        SetUp();
        AlmanacPage() = c.start;
        for (const ScriptFrame& f : c.frames) script::push_frame(f);
        EXPECT_FALSE(Closed()) << c.name;
        EXPECT_EQ(AlmanacPage(), c.page) << c.name;
        EXPECT_EQ(SpritesAt(k_previous_x, 0), std::vector<int64_t>{c.at_previous}) << c.name;
        EXPECT_EQ(SpritesAt(k_next_x, 0), std::vector<int64_t>{c.at_next}) << c.name;
        EXPECT_EQ(SpritesAt(k_close_x, 0), std::vector<int64_t>{731}) << c.name;
        EXPECT_EQ(SpritesAt(32, 32), std::vector<int64_t>{c.first_picture}) << c.name;
    }
}

TEST_F(AlmanacTest, ARightClickPostsThePicturesNameOncePerPress) {
    const struct {
        const char* name;
        int8_t lang;
        int32_t page;
        int x, y;
        const char* line;
    } cases[] = {
        {"an ingredient", lang_english, 0, 416, 32, "Hive with honey."},          // entry 31
        {"a word result", lang_ukrainian, 0, 544, 32, "Відновлює здоров'я."},      // entry 31
        {"a wildcard", lang_english, 3, 256, 32, "Copper or iron ingot."},         // entry 196
        {"a product", lang_ukrainian, 4, 160, 32, "Реагент 'Зірка' зачарування."},  // entry 241
    };
    for (const auto& c : cases) {
        SetUp();
        g_lang = c.lang;
        BuildTypeNames();
        AlmanacPage() = c.page;
        // Held for three frames, released, pressed again: two presses.
        for (bool right : {true, true, true, false, true}) script::push_frame(At(c.x, c.y, false, right));
        EXPECT_FALSE(Closed()) << c.name;
        const std::string line = std::string(k_label) + c.line;
        EXPECT_EQ(CountLogLines(line), 2) << c.name;
        GlyphLine newest;
        LayoutInto(newest, line);
        EXPECT_EQ(g_log[1].glyph, newest.glyph) << c.name;
        EXPECT_EQ(g_log[3].glyph, GlyphLine{}.glyph) << c.name << ": nothing else was posted";
        EXPECT_EQ(AlmanacPage(), c.page) << c.name;
    }
}

TEST_F(AlmanacTest, OnePressNamesOnePictureWherePicturesOverlap) {
    spr_zoom(538, 64, 32);  // entry 1's second ingredient now reaches under its third
    script::push_frame(At(90, 32, false, true));
    EXPECT_FALSE(Closed());
    GlyphLine second;
    LayoutInto(second, std::string(k_label) + "Torch.");
    EXPECT_EQ(g_log[1].glyph, second.glyph);
    EXPECT_EQ(g_log[2].glyph, GlyphLine{}.glyph);
}

TEST_F(AlmanacTest, TheArrowEmptyPlacesAndTheLeftButtonPostNothing) {
    script::push_frame(At(512, 32, false, true));  // entry 31's arrow
    script::push_frame(At(448, 32, false, true));  // entry 31 has no second ingredient
    script::push_frame(At(416, 32, true, false));  // a left click on a picture
    EXPECT_FALSE(Closed());
    EXPECT_EQ(g_log[1].glyph, GlyphLine{}.glyph);
}

TEST_F(AlmanacTest, TheBookClosesAfterTheFrameThatAsksForIt) {
    const struct {
        const char* name;
        ScriptFrame frame;
        bool held_from_opening;  // the left press that opened the book, taken by the side panel's button
        bool closed;
        int32_t page;
    } cases[] = {
        {"P", At(900, 600, false, false, {key_p}), false, true, 2},
        {"the close button", Click(k_close_x), false, true, 2},
        {"P with a click on next: the click is handled too", At(k_next_x, 0, true, false, {key_p}), false, true, 3},
        {"a right click on the close button", At(k_close_x, 0, false, true), false, false, 2},
        {"the press that opened the book, still held", Click(k_close_x), true, false, 2},
    };
    for (const auto& c : cases) {
        SetUp();
        AlmanacPage() = 2;
        if (c.held_from_opening) {
            g_key_state[ks_left_down] = 1;
            g_key_state[ks_left_press] = latch_held;
        }
        script::push_frame(c.frame);
        script::push_frame(Idle());
        EXPECT_EQ(Closed(), c.closed) << c.name;
        EXPECT_EQ(script::polls(), c.closed ? 1 : 2) << c.name;
        EXPECT_EQ(AlmanacPage(), c.page) << c.name;
    }
}

TEST_F(AlmanacTest, WindowEventsAreTakenOnlyInAWindow) {
    for (int8_t fullscreen : {0, 1}) {
        SetUp();
        g_fullscreen = fullscreen;
        script::push_frames(3, Idle());
        EXPECT_FALSE(Closed());
        EXPECT_EQ(script::window_events_taken(), fullscreen ? 0 : 3) << int(fullscreen);
        EXPECT_EQ(script::window_wait_ms(), fullscreen ? 0 : 3) << int(fullscreen);
    }
}

TEST_F(AlmanacTest, ClosingTheWindowShutsTheBookAndNothingElse) {
    script::request_window_close();
    script::push_frames(2, Idle());
    EXPECT_TRUE(Closed());
    EXPECT_EQ(script::polls(), 1);
    // In full screen no window events are taken, so there is nothing to close.
    SetUp();
    g_fullscreen = 1;
    script::request_window_close();
    script::push_frames(2, Idle());
    EXPECT_FALSE(Closed());
}

TEST_F(AlmanacTest, ReopeningShowsThePageItWasClosedOn) {
    script::push_frame(Click(k_next_x));
    script::push_frame(At(900, 600, false, false, {key_p}));
    EXPECT_TRUE(Closed());
    EXPECT_EQ(g_skill_grid[0][0], 1);

    script::push_frame(Idle());
    EXPECT_FALSE(Closed());  // the exit flag is cleared on opening
    EXPECT_EQ(AlmanacPage(), 1);
    EXPECT_EQ(SpritesAt(32, 32), std::vector<int64_t>{613});
}

TEST_F(AlmanacTest, APageShowsFourFamiliesInColumns) {
    g_view_x = g_view_y = 3;
    script::push_frame(Idle());
    EXPECT_FALSE(Closed());

    const std::vector<RecordedDraw>& frame = script::current_draws();
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.front().sprite, 1002);
    EXPECT_EQ(frame.front().x, 0);
    EXPECT_EQ(frame.front().y, 0);
    EXPECT_EQ(frame.back().sprite, 514);  // the pointer, last of all
    EXPECT_EQ(frame.back().x, 910);
    EXPECT_EQ(frame.back().y, 610);

    const struct {
        int x, y;
        std::vector<int64_t> sprites;
    } places[] = {
        // Entry 1, column 0, row 1: three ingredients, the arrow, the result.
        {32, 32, {568}}, {64, 32, {538}}, {96, 32, {572}}, {128, 32, {728}}, {160, 32, {576}},
        // Entry 15 at the foot of column 0.
        {32, 480, {630}}, {160, 480, {841}},
        // Entry 16 heads column 1.
        {224, 32, {568}}, {352, 32, {538}},
        // Entry 31, one ingredient: empty places up to the arrow.
        {416, 32, {575}}, {448, 32, {}}, {480, 32, {}}, {512, 32, {728}}, {544, 32, {781}},
        // Entry 35, two ingredients.
        {416, 160, {565}}, {448, 160, {613}}, {480, 160, {}}, {512, 160, {728}}, {544, 160, {528}},
        // Entry 28, after family 2's last recipe: a blank row.
        {224, 416, {}}, {320, 416, {}},
    };
    for (const auto& p : places) EXPECT_EQ(SpritesAt(p.x, p.y), p.sprites) << "at " << p.x << ", " << p.y;
    // Family 4 has no recipes: its column stays blank.
    for (const RecordedDraw& d : PageDraws()) EXPECT_FALSE(d.x >= 608 && d.y >= 32) << d.sprite << " at " << d.x;
    // The view follows the hero though no map is drawn: hero (24, 19) on a 50 x 40 map.
    EXPECT_EQ(g_view_x, 24 - g_view_cols / 2);
    EXPECT_EQ(g_view_y, 19 - g_view_rows / 2);
}

TEST_F(AlmanacTest, EachPageShowsItsSixtyEntries) {
    // Arrows: one per filled entry of the page's four families. Pages the buttons never reach show none.
    const struct {
        int32_t page;
        int arrows;
        int widest_x;  // the left edge of the rightmost picture of the page
    } cases[] = {{0, 40, 544}, {1, 31, 736}, {2, 41, 736}, {3, 39, 736}, {4, 15, 160}, {-1, 0, -1}, {20, 0, -1}};
    for (const auto& c : cases) {
        SetUp();
        AlmanacPage() = c.page;
        script::push_frame(Idle());
        EXPECT_FALSE(Closed()) << "page " << c.page;
        int arrows = 0, widest = -1;
        for (const RecordedDraw& d : PageDraws()) {
            if (d.y == 0) continue;  // the buttons
            arrows += d.sprite == 728;
            widest = std::max(widest, d.x);
        }
        EXPECT_EQ(arrows, c.arrows) << "page " << c.page;
        EXPECT_EQ(widest, c.widest_x) << "page " << c.page;
        EXPECT_EQ(AlmanacPage(), c.page) << "page " << c.page;
    }
}

}  // namespace
