// The rule line under the window, the Bilan window and the retry of mistakes, on the real window.

#include "app/reviewwindow.h"
#include "exercise/ruleline.h"
#include "testing/windowtest.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include <map>
#include <set>
#include <utility>

namespace varlenc::testing {
namespace {

class Teaching : public TWindowTest {
protected:
    const TExercise& Exercise() const { return fVarlenc->Exercise(); }
    QLabel* RuleLine() const { return Find<QLabel>("laRule"); }

    // Asks, replies right or wrong, and gives the noun shown.
    QString AskAndReply(bool right) {
        Click("btQuestion");
        QString shown = Text("edMasc");
        QLineEdit* edFem = Find<QLineEdit>("edFem");
        TypeText(edFem, right ? QString::fromStdString(Exercise().Answer1()) : "une faute");
        Click("btQuestion");
        return shown;
    }
    // The same for the last question of an exercise, closing its end dialog.
    QString AskAndReplyLast(bool right) {
        TShownMessage end;
        TModalAnswer modal(end);
        QString shown = AskAndReply(right);
        EXPECT_TRUE(modal.Answered());
        EXPECT_EQ(end.Text, "Fin de l'exercice.");
        return shown;
    }
    void UseNouns(std::initializer_list<std::pair<const char*, const char*>> nouns) {
        std::string text;
        for (const auto& [noun, code] : nouns) {
            text += NounLine(noun, code) + "\n";
        }
        Dir.Write("substantifs.txt", text);
    }
};

QString Spoken(QWidget* widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

TEST_F(Teaching, TheRuleLineFollowsEachReplyBelowAnUnchangedClientArea) {
    UseNouns({{"acteur", "R"}, {"roi", "I"}, {"élève", "C"}});
    StartDrill();
    QLabel* rule = RuleLine();
    EXPECT_EQ(rule->text(), "");
    EXPECT_TRUE(rule->accessibleName().isEmpty());
    // Below the laid-out area, which keeps its size: the window grew by the status bar.
    EXPECT_EQ(fVarlenc->centralWidget()->size(), QSize(867, 300));
    EXPECT_GE(rule->mapTo(fVarlenc, QPoint(0, 0)).y(),
              fVarlenc->centralWidget()->geometry().bottom());
    EXPECT_EQ(fVarlenc->height(),
              fVarlenc->menuBar()->height() + 300 + fVarlenc->statusBar()->height());

    const std::map<QString, QString> lines = {
        {"un acteur", "Règle : -teur → -trice (un acteur → une actrice)"},
        {"un roi", "Règle : forme irrégulière"},
        {"un élève", "Règle : même forme, seul l'article change"},
    };
    for (int n = 0; n < 3; ++n) {
        Click("btQuestion");
        const QString shown = Text("edMasc");
        SCOPED_TRACE(shown.toStdString());
        // Nothing gives the answer away while the reply is awaited.
        EXPECT_EQ(rule->text(), "");
        TShownMessage end;
        TModalAnswer modal(end);
        TypeText(Find<QLineEdit>("edFem"),
                 n == 1 ? QString::fromStdString(Exercise().Answer1()) : QString("une faute"));
        Click("btQuestion");
        EXPECT_EQ(rule->text(), lines.at(shown));
        EXPECT_EQ(Spoken(rule), lines.at(shown));
        EXPECT_TRUE(rule->isVisible());
        EXPECT_EQ(fVarlenc->centralWidget()->size(), QSize(867, 300));
    }
    Trigger("mExerciseNew");
    EXPECT_EQ(rule->text(), "");
}

TEST_F(Teaching, BilanListsTheQuestionsAsTheyAreAnswered) {
    UseNouns({{"acteur", "R"}, {"roi", "I"}, {"élève", "C"}});
    StartDrill();
    Trigger("mExerciseReview");
    auto* review = fVarlenc->findChild<TfReview*>();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    EXPECT_TRUE(review->isWindow());
    EXPECT_EQ(review->windowTitle(), "Bilan");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    auto* table = review->findChild<QTableWidget*>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(Spoken(table), "Questions posées");
    EXPECT_EQ(table->rowCount(), 0);

    // The main window goes on taking clicks while the Bilan is open.
    const QString first = AskAndReply(true);
    const std::string firstAccepted = Exercise().Answer1();
    const QString second = AskAndReply(false);
    Click("btQuestion"); // a question waits: not in the Bilan yet
    ASSERT_EQ(table->rowCount(), 2);

    QAccessibleTableInterface* cells =
        QAccessible::queryAccessibleInterface(table)->tableInterface();
    ASSERT_NE(cells, nullptr);
    auto cell = [&](int row, int column) {
        return cells->cellAt(row, column)->text(QAccessible::Name);
    };
    EXPECT_EQ(cell(0, 0), "1");
    EXPECT_EQ(cell(0, 1), first);
    EXPECT_EQ(cell(0, 2), QString::fromStdString(firstAccepted));
    EXPECT_EQ(cell(0, 4), "✓ juste");
    EXPECT_EQ(cell(1, 0), "2");
    EXPECT_EQ(cell(1, 1), second);
    EXPECT_EQ(cell(1, 2), "une faute");
    EXPECT_EQ(cell(1, 4), "✗ faux");
    // The accepted replies and the rule of each noun, whichever came first.
    const std::map<QString, std::pair<QString, QString>> accepted = {
        {"un acteur", {"une actrice", "-teur → -trice"}},
        {"un roi", {"une reine", "forme irrégulière"}},
        {"un élève", {"une élève", "même forme, seul l'article change"}},
    };
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const auto& [replies, rule] = accepted.at(cell(row, 1));
        EXPECT_EQ(cell(row, 3), replies);
        EXPECT_EQ(cell(row, 5), rule);
    }
    // A wrong row is marked by a word and a mark and by the verdict's colour.
    EXPECT_EQ(table->item(0, 4)->background().color(), QColor(0, 255, 0));
    EXPECT_EQ(table->item(1, 4)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(table->item(1, 0)->background().color(), QColor(255, 0, 0));

    // Closed and opened again, it shows the same; a new exercise empties it.
    review->close();
    Trigger("mExerciseReview");
    EXPECT_EQ(table->rowCount(), 2);
    Trigger("mExerciseNew");
    EXPECT_EQ(table->rowCount(), 0);
    AskAndReply(false);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, 0)->text(), "1");
}

TEST_F(Teaching, BilanMarksWrongRowsInBoldAndKeepsTheNewestInView) {
    StartDrill();
    Trigger("mExerciseReview");
    auto* table = fVarlenc->findChild<TfReview*>()->findChild<QTableWidget*>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table->window()));
    for (int n = 1; n <= 20; ++n) {
        const bool right = n % 3 != 0;
        n == 20 ? AskAndReplyLast(right) : AskAndReply(right);
        ASSERT_EQ(table->rowCount(), n);
        // The row just answered is in view, even once the table is longer than its window.
        QApplication::processEvents();
        const QRect newest = table->visualItemRect(table->item(n - 1, 0));
        EXPECT_TRUE(table->viewport()->rect().contains(newest)) << n;
    }
    EXPECT_FALSE(table->viewport()->rect().intersects(table->visualItemRect(table->item(0, 0))));
    for (int row = 0; row < 20; ++row) {
        const bool wrong = (row + 1) % 3 == 0;
        for (int column : {0, 4}) {
            EXPECT_EQ(table->item(row, column)->font().bold(), wrong) << row << ", " << column;
        }
    }
}

TEST_F(Teaching, BilanWrapsALongRuleWithinItsColumn) {
    UseNouns({{"élève", "C"}, {"ami", "-"}, {"veuf", "R"}});
    StartDrill();
    Trigger("mExerciseReview");
    auto* review = fVarlenc->findChild<TfReview*>();
    auto* table = review->findChild<QTableWidget*>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));
    AskAndReply(false);
    AskAndReply(false);
    AskAndReplyLast(false);
    int row = 0;
    while (row < table->rowCount() && table->item(row, 1)->text() != "un élève") {
        ++row;
    }
    ASSERT_LT(row, table->rowCount());
    QTableWidgetItem* rule = table->item(row, 5);
    EXPECT_EQ(rule->text(), "même forme, seul l'article change");
    // Narrower than its rule, the column keeps to the window (with "À l'oral" after it, at the
    // right edge) and the row grows to two lines.
    QHeaderView* header = table->horizontalHeader();
    const int others = header->sectionPosition(5) + header->sectionSize(6);
    const int ruleWidth = table->fontMetrics().horizontalAdvance(rule->text());
    review->resize(review->width() - table->viewport()->width() + others + ruleWidth / 2,
                   review->height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return header->sectionSize(5) < ruleWidth; }));
    EXPECT_EQ(header->sectionPosition(6) + header->sectionSize(6), table->viewport()->width());
    const int line = table->fontMetrics().lineSpacing();
    EXPECT_TRUE(QTest::qWaitFor([&] { return table->rowHeight(row) >= 2 * line; }))
        << table->rowHeight(row) << " for a line of " << line;
}

TEST_F(Teaching, RetryAsksTheMistakesOnlyAndEndsAsAnyExercise) {
    UseNouns({{"acteur", "R"}, {"roi", "I"}, {"élève", "C"}, {"ami", "-"}, {"veuf", "R"}});
    StartDrill();
    QAction* retry = Find<QAction>("mExerciseRetry");
    QPushButton* button = Find<QPushButton>("btQuestion");
    EXPECT_FALSE(retry->isEnabled());
    EXPECT_TRUE(retry->shortcut().isEmpty());
    EXPECT_TRUE(Find<QAction>("mExerciseReview")->shortcut().isEmpty());

    std::set<QString> wrong;
    for (int n = 1; n <= 5; ++n) {
        const bool right = n % 2 == 0;
        const QString shown = n == 5 ? AskAndReplyLast(right) : AskAndReply(right);
        if (!right) {
            wrong.insert(shown);
        }
        EXPECT_TRUE(retry->isEnabled());
    }
    ASSERT_FALSE(button->isEnabled());

    // Spoken by its text, like the other items.
    QMenu* menu = Find<QMenu>("mExercise");
    QAccessibleInterface* items = QAccessible::queryAccessibleInterface(menu);
    bool spoken = false;
    for (int i = 0; i < items->childCount(); ++i) {
        spoken = spoken || items->child(i)->text(QAccessible::Name) == "Reprendre les erreurs";
    }
    EXPECT_TRUE(spoken);

    Trigger("mExerciseRetry");
    EXPECT_EQ(button->text(), "Commencer");
    EXPECT_TRUE(button->isEnabled());
    EXPECT_FALSE(retry->isEnabled());
    std::set<QString> asked;
    asked.insert(AskAndReply(true));
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 1 / 3");
    asked.insert(AskAndReply(false));
    EXPECT_TRUE(retry->isEnabled());
    asked.insert(AskAndReplyLast(true));
    EXPECT_EQ(asked, wrong);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text(), "Question");

    // Again: the one noun missed in the retry. The setting is still the one for Nouveau.
    Trigger("mExerciseRetry");
    AskAndReplyLast(true);
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 1 / 1");
    EXPECT_FALSE(retry->isEnabled());
    EXPECT_EQ(Exercise().QuestionsSetting(), 20);
    Trigger("mExerciseNew");
    Click("btQuestion");
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 1 / 5");
}

} // namespace
} // namespace varlenc::testing
