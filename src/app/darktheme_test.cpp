// The verdict and the success rate stay readable under a dark theme's light text.

#include "app/reviewwindow.h"
#include "testing/windowtest.h"

#include <QLineEdit>
#include <QPalette>
#include <QStyle>
#include <QTableWidget>
#include <QTest>

namespace varlenc::testing {
namespace {

// A dark scheme as desktop themes set it: light text on dark boxes.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(53, 53, 53));
    dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
    dark.setColor(QPalette::Base, QColor(35, 35, 35));
    dark.setColor(QPalette::AlternateBase, QColor(53, 53, 53));
    dark.setColor(QPalette::Text, QColor(240, 240, 240));
    dark.setColor(QPalette::Button, QColor(53, 53, 53));
    dark.setColor(QPalette::ButtonText, QColor(240, 240, 240));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::black);
    return dark;
}

// The number of pixels inside `area` (less a margin of 4) whose lightness passes `test`.
template <typename TTest> int PixelsIn(const QImage& image, const QRect& area, TTest test) {
    int count = 0;
    for (int y = area.top() + 4; y < area.bottom() - 4; ++y) {
        for (int x = area.left() + 4; x < area.right() - 4; ++x) {
            count += test(QColor(image.pixel(x, y)).lightness()) ? 1 : 0;
        }
    }
    return count;
}

// The number of nearly black pixels inside the frame: the glyphs, when the text is black.
int DarkPixels(QLineEdit* edit) {
    const QImage image = edit->grab().toImage();
    return PixelsIn(image, image.rect(), [](int lightness) { return lightness < 60; });
}

// The same inside one cell of a table, as the table paints it.
int DarkPixels(QTableWidget* table, int row, int column) {
    const QRect cell = table->visualItemRect(table->item(row, column)).adjusted(2, 2, -2, -2);
    const QImage image = table->viewport()->grab(cell).toImage();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            dark += QColor(image.pixel(x, y)).lightness() < 60 ? 1 : 0;
        }
    }
    return dark;
}

class DarkTheme : public TWindowTest {
protected:
    DarkTheme() : Previous_(QApplication::palette()) { QApplication::setPalette(DarkPalette()); }
    ~DarkTheme() override { QApplication::setPalette(Previous_); }

    // Answers one question, right or wrong.
    void Answer(bool right) {
        Click("btQuestion");
        const std::string& answer = fVarlenc->Exercise().Answer1();
        Find<QLineEdit>("edFem")->setText(right ? QString::fromStdString(answer) : "une erreur");
        Click("btQuestion");
    }

    void ExpectBlackText(const char* editName) {
        SCOPED_TRACE(editName);
        QLineEdit* edit = Find<QLineEdit>(editName);
        EXPECT_EQ(edit->palette().color(QPalette::Text).name(), "#000000");
        EXPECT_GT(DarkPixels(edit), 20);
    }

private:
    QPalette Previous_;
};

TEST_F(DarkTheme, TextIsBlackOnLimeYellowAndRedAndTheThemesOwnElsewhere) {
    StartDrill();
    Answer(true); // 100%: both lime
    ExpectBlackText("edEval");
    ExpectBlackText("edSuccess");
    Answer(false); // 50%: red verdict, yellow rate
    ExpectBlackText("edEval");
    ExpectBlackText("edSuccess");
    EXPECT_EQ(Find<QLineEdit>("edSuccess")->text(), "50%");
    Answer(false); // 33%: red rate
    ExpectBlackText("edSuccess");
    EXPECT_EQ(Find<QLineEdit>("edSuccess")->text(), "33%");

    // The next question empties the verdict back to the theme's colours; so does Nouveau for both.
    Click("btQuestion");
    EXPECT_EQ(Find<QLineEdit>("edEval")->palette().color(QPalette::Text).name(), "#f0f0f0");
    Trigger("mExerciseNew");
    for (const char* name : {"edEval", "edSuccess"}) {
        const QPalette palette = Find<QLineEdit>(name)->palette();
        EXPECT_EQ(palette.color(QPalette::Text).name(), "#f0f0f0") << name;
        EXPECT_EQ(palette.color(QPalette::Base).name(), "#232323") << name;
    }
}

TEST_F(DarkTheme, BilanCellsOnLimeAndRedHaveBlackText) {
    StartDrill();
    Trigger("mExerciseReview");
    auto* review = fVarlenc->findChild<TfReview*>();
    ASSERT_NE(review, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));
    Answer(true);
    Answer(false);
    auto* table = review->findChild<QTableWidget*>();
    ASSERT_EQ(table->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        for (int column : {ColNumber, ColResult}) {
            SCOPED_TRACE(::testing::Message() << row << ", " << column);
            EXPECT_EQ(table->item(row, column)->foreground().color().name(), "#000000");
            EXPECT_GT(DarkPixels(table, row, column), 10);
        }
    }
    // The cells without a verdict colour keep the theme's light text.
    EXPECT_EQ(table->item(1, ColMasculine)->foreground().style(), Qt::NoBrush);
}

// The success bars of "Par règle": black text on the colour, the theme's light text on the
// dark part that the bar leaves.
TEST_F(DarkTheme, SuccessBarsKeepTheirTextReadable) {
    Dir.Write("substantifs.txt", NounLine("acteur", "R") + "\n" + NounLine("roi", "I") + "\n");
    CreateWindows([](std::int32_t) { return 0; });
    ShowDrill();
    Trigger("mExerciseReview");
    Answer(true); // acteur: 100%
    TShownMessage end;
    TModalAnswer modal(end);
    Answer(false); // roi: 0%, the last question
    auto* table = fVarlenc->findChild<TfReview*>()->findChild<QTableWidget*>("tbRules");
    ASSERT_EQ(table->rowCount(), 2);
    ASSERT_EQ(table->item(0, ColRuleSuccess)->text(), "0\u00a0%");
    ASSERT_EQ(table->item(1, ColRuleSuccess)->text(), "100\u00a0%");
    const QImage shot = table->viewport()->grab().toImage();
    const QRect empty = table->visualItemRect(table->item(0, ColRuleSuccess));
    const QRect full = table->visualItemRect(table->item(1, ColRuleSuccess));
    EXPECT_GT(PixelsIn(shot, empty, [](int lightness) { return lightness > 200; }), 20);
    EXPECT_GT(PixelsIn(shot, full, [](int lightness) { return lightness < 60; }), 20);
}

} // namespace
} // namespace varlenc::testing
