// Practising by rule on the real window: Options > "Règle à travailler", the Bilan's "Par règle"
// table and its button "Exercer cette règle".

#include "app/reviewwindow.h"
#include "testing/windowtest.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include <set>
#include <utility>
#include <vector>

namespace varlenc::testing {
namespace {

// Eight nouns in five groups; the draw takes them in list order.
const char* const EightNouns[][2] = {
    {"acteur", "R"}, {"directeur", "R"}, {"lecteur", "R"}, {"chanteur", "R"},
    {"ami", "-"},    {"voisin", "-"},    {"roi", "I"},     {"élève", "C"},
};

// Builds the text of a list file in the order of EightNouns, whatever the order of `names`. An
// empty list stands for all eight nouns, and a name the table lacks adds no line. So {"ami",
// "roi"} gives two lines, ami first. The string_view makes the comparison one of text, not of
// pointers.
std::string NounsText(std::initializer_list<const char*> names) {
    std::string text;
    for (const auto& noun : EightNouns) {
        if (names.size() == 0 || std::find_if(names.begin(), names.end(), [&](const char* name) {
                                     return std::string_view(name) == noun[0];
                                 }) != names.end()) {
            text += NounLine(noun[0], noun[1]) + "\n";
        }
    }
    return text;
}

using TItems = std::vector<std::pair<QString, bool>>; // caption, checked

// Fixture on the real window, with the lists of a folder of its own. The constructor writes the
// lists, then each test starts the drill itself: with StartDrill when the order of the questions
// doesn't matter, with StartInListOrder when replies are planned by position.
class PractiseByRuleWindow : public TWindowTest {
protected:
    PractiseByRuleWindow() {
        Dir.Write("substantifs.txt", NounsText({}));
        // roi is the noun marked "I" above, and its feminine comes from this second list.
        Dir.Write("irreguliers.txt", "roi - reine\n");
    }
    void StartInListOrder() {
        // A picker that gives 0 at each call makes the draw repeatable: acteur is asked first, roi
        // seventh and élève last. The tables of replies below count on it.
        CreateWindows([](std::int32_t) { return 0; });
        ShowDrill();
    }
    QMenu* RuleMenu() const { return Find<QMenu>("mOptionsRule"); }
    // Reads the submenu afresh at each call, in its order, so that a comparison covers captions,
    // checks and order at once, also after the items were rebuilt.
    TItems Items() const {
        TItems items;
        for (const QAction* action : RuleMenu()->actions()) {
            items.emplace_back(action->text(), action->isChecked());
        }
        return items;
    }
    // The caption must match whole, count included: once a reload has changed "(3)" to "(1)", the
    // old caption finds nothing.
    void Choose(const QString& caption) const {
        for (QAction* action : RuleMenu()->actions()) {
            if (action->text() == caption) {
                action->trigger();
                return;
            }
        }
        // The failure doesn't stop the test, which goes on with the rule chosen before.
        ADD_FAILURE() << "no item " << caption.toStdString();
    }
    // Asks, replies right or wrong, and gives the noun shown; the last question's end dialog is
    // closed.
    QString AskAndReply(bool right) {
        // One button does both steps: this click asks, the one below gives the reply. The exercise
        // must therefore be waiting to ask when this is called.
        Click("btQuestion");
        QString shown = Text("edMasc");
        // Worked out while the question is still open. Question numbers start at 1, so the last of
        // eight is 8 / 8.
        const bool last =
            fVarlenc->Exercise().QuestionNumber() == fVarlenc->Exercise().ExerciseQuestions();
        TypeText(Find<QLineEdit>("edFem"),
                 right ? QString::fromStdString(fVarlenc->Exercise().Answer1()) : "une faute");
        TShownMessage end;
        // Has to be in place before the click, since a modal dialog would hold up the click that
        // opens it.
        TModalAnswer modal(end);
        Click("btQuestion");
        // Checks both ways: the last reply brings the end dialog, and an earlier one brings none.
        EXPECT_EQ(modal.Answered(), last);
        return shown;
    }
    // Null as long as the drill has no review window, so a test triggers mExerciseReview first.
    QTableWidget* RulesTable() const {
        auto* review = fVarlenc->findChild<TfReview*>();
        return review ? review->findChild<QTableWidget*>("tbRules") : nullptr;
    }
    // The rows of "Par règle" as a screen reader reads them.
    std::vector<std::vector<QString>> RulesRows() const {
        // Needs the table to exist: there is no check for null here.
        QAccessibleTableInterface* cells =
            QAccessible::queryAccessibleInterface(RulesTable())->tableInterface();
        std::vector<std::vector<QString>> rows;
        for (int r = 0; r < cells->rowCount(); ++r) {
            std::vector<QString> row;
            row.reserve(static_cast<std::size_t>(cells->columnCount()));
            for (int c = 0; c < cells->columnCount(); ++c) {
                row.push_back(cells->cellAt(r, c)->text(QAccessible::Name));
            }
            rows.push_back(row);
        }
        return rows;
    }
};

TEST_F(PractiseByRuleWindow, TheSubmenuOffersEachGroupWithItsCountAsARadioGroup) {
    StartDrill();
    // Largest group first. The counts add up to the eight nouns, 3 + 2 + 1 + 1 + 1. chanteur is
    // marked "R" like acteur but counts under -teuse, so the letter alone doesn't settle the
    // group.
    const TItems all = {
        {"Toutes les règles", true},
        {"-teur → -trice (3)", false},
        {"+e (2)", false},
        {"forme irrégulière (1)", false},
        {"même forme, seul l'article change (1)", false},
        {"-teur → -teuse (1)", false},
    };
    EXPECT_EQ(Items(), all);
    QActionGroup* group = RuleMenu()->actions().front()->actionGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->isExclusive());
    for (const QAction* action : RuleMenu()->actions()) {
        EXPECT_EQ(action->actionGroup(), group);
        EXPECT_TRUE(action->isCheckable());
        EXPECT_TRUE(action->shortcut().isEmpty());
    }

    // The running exercise keeps every rule; the next Nouveau takes the group only.
    Click("btQuestion");
    Choose("-teur → -trice (3)");
    TItems chosen = all;
    // The group is exclusive, so checking one item unchecks "Toutes les règles".
    chosen[0].second = false;
    chosen[1].second = true;
    EXPECT_EQ(Items(), chosen);
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 1 / 8");
    Trigger("mExerciseNew");
    // A set, because StartDrill doesn't fix the order of the draw. Three questions giving three
    // different nouns also shows that none was asked twice.
    std::set<QString> asked;
    for (int n = 0; n < 3; ++n) {
        asked.insert(AskAndReply(true));
    }
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 3 / 3");
    EXPECT_EQ(asked, (std::set<QString>{"un acteur", "un directeur", "un lecteur"}));
    EXPECT_FALSE(Find<QPushButton>("btQuestion")->isEnabled());

    // The counts follow the exclusion: "+e" had regular nouns only.
    Trigger("mOptionsRegExclude");
    // ami and voisin, marked "-", were the whole of "+e", so its item goes. The chosen rule stays
    // checked through the rebuilding.
    const TItems nonRegular = {
        {"Toutes les règles", false},     {"-teur → -trice (3)", true},
        {"forme irrégulière (1)", false}, {"même forme, seul l'article change (1)", false},
        {"-teur → -teuse (1)", false},
    };
    EXPECT_EQ(Items(), nonRegular);
    Choose("Toutes les règles");
    EXPECT_TRUE(RuleMenu()->actions().front()->isChecked());
    // No value means that no rule narrows the exercise.
    EXPECT_EQ(fVarlenc->Exercise().PractisedRuleSetting(), std::nullopt);
}

TEST_F(PractiseByRuleWindow, AReloadRebuildsTheSubmenuAndDropsAGroupTheListsLack) {
    StartDrill();
    Choose("-teur → -trice (3)");
    Dir.Write("substantifs.txt", NounsText({"acteur", "ami", "roi"}));
    Trigger("mExerciseReload");
    // Each group is down to one noun, so the chosen one moves from the first place to the last. It
    // stays checked although its caption went from "(3)" to "(1)": the choice holds on to the
    // rule, not to the caption or the place.
    const TItems kept = {
        {"Toutes les règles", false},
        {"forme irrégulière (1)", false},
        {"+e (1)", false},
        {"-teur → -trice (1)", true},
    };
    EXPECT_EQ(Items(), kept);
    Click("btQuestion");
    EXPECT_EQ(Text("edMasc"), "un acteur");
    // The reload also keeps to the chosen rule: one question, not the three nouns of the list.
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 1 / 1");

    // Without acteur the chosen group has no noun left, and the choice falls back to all the
    // rules.
    Dir.Write("substantifs.txt", NounsText({"ami", "roi"}));
    Trigger("mExerciseReload");
    const TItems fellBack = {
        {"Toutes les règles", true},
        {"forme irrégulière (1)", false},
        {"+e (1)", false},
    };
    EXPECT_EQ(Items(), fellBack);
    Click("btQuestion");
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 1 / 2");
}

// One more noun of the largest group changes a count and nothing else: the submenu still says
// what the lists hold.
TEST_F(PractiseByRuleWindow, AReloadThatChangesOnlyACountRenamesItsItem) {
    StartDrill();
    const TItems before = Items();
    // The largest group goes from 3 nouns to 4 and keeps its place.
    Dir.Write("substantifs.txt", NounsText({}) + NounLine("moniteur", "R") + "\n");
    Trigger("mExerciseReload");
    TItems expected;
    // The expected items come from the exercise itself, so this compares the menu with what the
    // exercise now holds.
    for (const TRuleItem& item : fVarlenc->Exercise().RuleItems()) {
        expected.emplace_back(QString::fromStdString(item.Caption), item.Checked);
    }
    ASSERT_EQ(expected.size(), before.size());
    // Guards the comparison below: had the reload changed nothing, a menu left as it was would
    // pass too.
    EXPECT_NE(expected, before);
    EXPECT_EQ(Items(), expected);
}

TEST_F(PractiseByRuleWindow, TheBilanScoresEachRuleMetTheWorstFirstAsTheRepliesCome) {
    StartInListOrder();
    Trigger("mExerciseReview");
    QTableWidget* table = RulesTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name), "Par règle");
    std::vector<QString> headers;
    headers.reserve(static_cast<std::size_t>(table->columnCount()));
    for (int c = 0; c < table->columnCount(); ++c) {
        headers.push_back(table->horizontalHeaderItem(c)->text());
    }
    EXPECT_EQ(headers, (std::vector<QString>{"Règle", "Questions", "Justes", "Succès"}));
    EXPECT_EQ(table->rowCount(), 0);

    // acteur, directeur, lecteur, chanteur, ami, voisin, roi, élève
    const bool right[] = {true, true, false, false, true, false, false, true};
    // After lecteur and chanteur wrong, -trice stands at 2 of 3, shown as 67 %, and -teuse at 0 of
    // 1. Rules not yet met have no row.
    for (int n = 0; n < 4; ++n) {
        AskAndReply(right[n]);
    }
    using TRows = std::vector<std::vector<QString>>;
    EXPECT_EQ(RulesRows(), (TRows{{"-teur → -teuse", "1", "0", "0\u00a0%"},
                                  {"-teur → -trice", "3", "2", "67\u00a0%"}}));
    // A selected row stays selected as the rows are filled again.
    table->selectRow(1);
    for (int n = 4; n < 8; ++n) {
        AskAndReply(right[n]);
    }
    // The second half adds ami right and voisin wrong (1 of 2), roi wrong and élève right.
    const TRows rows = {
        {"-teur → -teuse", "1", "0", "0\u00a0%"},
        {"forme irrégulière", "1", "0", "0\u00a0%"},
        {"+e", "2", "1", "50\u00a0%"},
        {"-teur → -trice", "3", "2", "67\u00a0%"},
        {"même forme, seul l'article change", "1", "1", "100\u00a0%"},
    };
    EXPECT_EQ(RulesRows(), rows);
    // Four cells make one whole row. It was row 1 and is now row 3, so the selection follows the
    // rule and not the row number.
    ASSERT_EQ(table->selectedItems().size(), 4);
    EXPECT_EQ(table->selectedItems().front()->row(), 3);

    // Each success as a bar of the score's colour, filled as far as its per cent.
    const QColor colours[] = {{255, 0, 0}, {255, 0, 0}, {255, 255, 0}, {0, 255, 0}, {0, 255, 0}};
    // The highlight of a selected row would change the pixels read below.
    table->clearSelection();
    const QImage shot = table->viewport()->grab().toImage();
    for (int r = 0; r < table->rowCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(table->item(r, ColRuleSuccess)->data(Qt::UserRole + 1).value<QColor>(),
                  colours[r]);
        const QRect cell = table->visualItemRect(table->item(r, ColRuleSuccess));
        // Two samples at mid-height, 6 pixels in from either edge. At 67 % the left one has the
        // bar's colour and the right one doesn't; at 0 % neither has it, at 100 % both.
        const QColor start = shot.pixelColor(cell.left() + 6, cell.center().y());
        const QColor end = shot.pixelColor(cell.right() - 6, cell.center().y());
        EXPECT_EQ(start == colours[r], rows[static_cast<std::size_t>(r)][3] != "0\u00a0%");
        EXPECT_EQ(end == colours[r], rows[static_cast<std::size_t>(r)][3] == "100\u00a0%");
    }

    Trigger("mExerciseNew");
    EXPECT_EQ(table->rowCount(), 0);
}

TEST_F(PractiseByRuleWindow, ExercerCetteRegleChoosesTheGroupAndStartsNouveau) {
    StartInListOrder();
    Trigger("mExerciseReview");
    auto* practise = fVarlenc->findChild<TfReview*>()->findChild<QPushButton*>("btPractiseRule");
    ASSERT_NE(practise, nullptr);
    EXPECT_EQ(practise->text(), "Exercer cette règle");
    EXPECT_FALSE(practise->isEnabled());
    // Seven replies reach roi, the seventh noun, and stop before the eighth would end the
    // exercise.
    for (int n = 0; n < 7; ++n) {
        AskAndReply(n % 2 == 0);
    }
    QTableWidget* table = RulesTable();
    // Rows alone don't enable the button: one has to be selected.
    EXPECT_FALSE(practise->isEnabled());
    // Looked up by wording, since the place of a row depends on the scores.
    int irregular = -1;
    for (int r = 0; r < table->rowCount(); ++r) {
        irregular = table->item(r, ColRuleWording)->text() == "forme irrégulière" ? r : irregular;
    }
    ASSERT_GE(irregular, 0);
    table->selectRow(irregular);
    EXPECT_TRUE(practise->isEnabled());

    // The learner was last in the reply box.
    Find<QLineEdit>("edFem")->setFocus();
    ASSERT_EQ(fVarlenc->focusWidget(), Find<QLineEdit>("edFem"));
    QTest::mouseClick(practise, Qt::LeftButton);
    // The next key press is the question button's.
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("btQuestion"));
    EXPECT_EQ(Items()[0], (std::pair<QString, bool>{"Toutes les règles", false}));
    EXPECT_EQ(Items()[3], (std::pair<QString, bool>{"forme irrégulière (1)", true}));
    // A new exercise of that group, waiting for its first question.
    EXPECT_EQ(Find<QPushButton>("btQuestion")->text(), "Commencer");
    // The new exercise empties the table, the selection goes with it, and the button is disabled
    // again.
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(practise->isEnabled());
    // roi is the one noun of its group, so this first reply is also the last and brings the end
    // dialog.
    EXPECT_EQ(AskAndReply(true), "un roi");
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 1 / 1");
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, ColRuleSuccess)->text(), "100\u00a0%");
}

} // namespace
} // namespace varlenc::testing
