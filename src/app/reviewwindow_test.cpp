// The rule line under the window, the Bilan window and the retry of mistakes, on the real window.

#include "app/reviewwindow.h"
#include "exercise/ruleline.h"
#include "testing/windowtest.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <map>
#include <set>
#include <utility>

namespace varlenc::testing {
namespace {

// A Bilan sentence with the spaces and joiners that keep its pieces whole made plain.
QString Plain(QString text) {
    return text.replace(QChar(0x00A0), ' ').remove(QChar(0x2060));
}

// The positions where `text` breaks when laid out `width` pixels wide in `font`.
std::vector<int> LineStarts(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    std::vector<int> starts;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        starts.push_back(line.textStart());
    }
    layout.endLayout();
    return starts;
}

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
        {"un acteur", "Règle\u00a0: -teur → -trice (un acteur → une actrice)"},
        {"un roi", "Règle\u00a0: forme irrégulière"},
        {"un élève", "Règle\u00a0: même forme, seul l'article change"},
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

// The text of a rich-text label as it is shown, and the format of its character at `position`.
QString ShownText(const QLabel* label) {
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}
QTextCharFormat ShownFormat(const QLabel* label, int position) {
    QTextDocument document;
    document.setHtml(label->text());
    QTextCursor cursor(&document);
    cursor.setPosition(position + 1);
    return cursor.charFormat();
}

TEST_F(Teaching, TheGapLineFollowsTheRuleLineAndMarksTheDifference) {
    UseNouns({{"acteur", "R"}, {"roi", "I"}, {"élève", "C"}, {"ami", "-"}, {"<i>ami", "-"}});
    StartDrill();
    QLabel* gap = Find<QLabel>("laGap");
    QLabel* picture = Find<QLabel>("laGapReply");
    EXPECT_EQ(gap->text(), "");
    EXPECT_EQ(picture->text(), "");
    EXPECT_TRUE(gap->accessibleName().isEmpty());
    EXPECT_EQ(gap->textFormat(), Qt::PlainText);
    // Under the laid-out area, which keeps its size, beside the rule line.
    EXPECT_EQ(fVarlenc->centralWidget()->size(), QSize(867, 300));
    EXPECT_GT(gap->mapTo(fVarlenc, QPoint(0, 0)).y(),
              RuleLine()->mapTo(fVarlenc, QPoint(0, 0)).y());
    EXPECT_EQ(fVarlenc->height(),
              fVarlenc->menuBar()->height() + 300 + fVarlenc->statusBar()->height());

    struct TCase {
        QString Reply;
        QString Gap;
        QString Shown; // the reply with the missing letters inserted
        int Marked;    // a character of the difference
        bool Inserted; // underlined on lime, or struck through on red
    };
    const std::map<QString, TCase> cases = {
        {"un acteur",
         {"une actrce", "Écart\u00a0: lettre\u00a0: il manque un «\u00a0i\u00a0»", "une actrice", 8,
          true}},
        {"un roi",
         {"une reine ", "Écart\u00a0: espace\u00a0: une espace en trop à la fin", "une reine␣", 9,
          false}},
        // Typed markup is shown as typed, never read as markup.
        {"un élève",
         {"une <b>élève</b>", "Écart\u00a0: lettre\u00a0: plusieurs lettres diffèrent",
          "une <b>élève</b>", 4, false}},
        {"un ami", {"une amie", "", "", 0, false}},
        // Nor is markup that comes from the list.
        {"un <i>ami",
         {"une <i>ami", "Écart\u00a0: règle\u00a0: même forme (comme un élève)\u00a0; ici +e",
          "une <i>amie", 10, true}},
    };
    for (int n = 0; n < 5; ++n) {
        Click("btQuestion");
        const QString shown = Text("edMasc");
        SCOPED_TRACE(shown.toStdString());
        EXPECT_EQ(gap->text(), "");
        EXPECT_EQ(picture->text(), "");
        const TCase& c = cases.at(shown);
        TShownMessage end;
        TModalAnswer modal(end);
        TypeText(Find<QLineEdit>("edFem"), c.Reply);
        Click("btQuestion");
        // The verdict keeps its own text.
        EXPECT_TRUE(Text("edEval").startsWith(c.Gap.isEmpty() ? "Réponse correcte" : "Faux! "));
        EXPECT_EQ(gap->text(), c.Gap);
        EXPECT_EQ(Spoken(gap), c.Gap);
        EXPECT_EQ(ShownText(picture), c.Shown);
        if (!c.Gap.isEmpty()) {
            const QTextCharFormat format = ShownFormat(picture, c.Marked);
            EXPECT_EQ(format.fontUnderline(), c.Inserted);
            EXPECT_EQ(format.fontStrikeOut(), !c.Inserted);
            EXPECT_EQ(format.background().color(),
                      c.Inserted ? QColor(0, 255, 0) : QColor(255, 0, 0));
            EXPECT_EQ(format.foreground().color(), QColor(Qt::black));
            EXPECT_FALSE(ShownFormat(picture, 0).fontUnderline() ||
                         ShownFormat(picture, 0).fontStrikeOut());
            EXPECT_NE(ShownFormat(picture, 5).fontWeight(), QFont::Bold);
        }
        EXPECT_EQ(fVarlenc->centralWidget()->size(), QSize(867, 300));
    }
    Trigger("mExerciseNew");
    EXPECT_EQ(gap->text(), "");
    EXPECT_EQ(picture->text(), "");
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
    EXPECT_EQ(cell(0, ColNumber), "1");
    EXPECT_EQ(cell(0, ColMasculine), first);
    EXPECT_EQ(cell(0, ColReply), QString::fromStdString(firstAccepted));
    EXPECT_EQ(cell(0, ColResult), "✓ juste");
    EXPECT_EQ(cell(1, ColNumber), "2");
    EXPECT_EQ(cell(1, ColMasculine), second);
    EXPECT_EQ(cell(1, ColReply), "une faute");
    EXPECT_EQ(cell(1, ColResult), "✗ faux");
    // The accepted replies, what was wrong with "une faute" and the rule of each noun, whichever
    // came first; a right row has no gap.
    struct TExpected {
        QString Accepted;
        QString Gap;
        QString Rule;
    };
    const std::map<QString, TExpected> expected = {
        {"un acteur", {"une actrice", "lettre : plusieurs lettres diffèrent", "-teur → -trice"}},
        {"un roi", {"une reine", "lettre : « faut » au lieu de « rein »", "forme irrégulière"}},
        {"un élève",
         {"une élève", "lettre : « faut » au lieu de « élèv »",
          "même forme, seul l'article change"}},
    };
    EXPECT_EQ(table->horizontalHeaderItem(ColGap)->text(), "Écart");
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        const TExpected& noun = expected.at(cell(row, ColMasculine));
        EXPECT_EQ(cell(row, ColAccepted), noun.Accepted);
        EXPECT_EQ(Plain(cell(row, ColGap)), row == 0 ? QString() : noun.Gap);
        EXPECT_EQ(Plain(cell(row, ColRule)), noun.Rule);
    }
    // A wrong row is marked by a word and a mark and by the verdict's colour.
    EXPECT_EQ(table->item(0, ColResult)->background().color(), QColor(0, 255, 0));
    EXPECT_EQ(table->item(1, ColResult)->background().color(), QColor(255, 0, 0));
    EXPECT_EQ(table->item(1, ColNumber)->background().color(), QColor(255, 0, 0));

    // Closed and opened again, it shows the same; a new exercise empties it.
    review->close();
    Trigger("mExerciseReview");
    EXPECT_EQ(table->rowCount(), 2);
    Trigger("mExerciseNew");
    EXPECT_EQ(table->rowCount(), 0);
    AskAndReply(false);
    EXPECT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, ColNumber)->text(), "1");
}

// The headers the teacher reads, and the two columns of sentences sharing what the others leave.
TEST_F(Teaching, BilanColumnsHaveTheirHeadersAndWidths) {
    StartDrill();
    Trigger("mExerciseReview");
    auto* table = fVarlenc->findChild<TfReview*>()->findChild<QTableWidget*>("tbQuestions");
    ASSERT_NE(table, nullptr);
    struct TColumn {
        int Column;
        const char* Header;
        QHeaderView::ResizeMode Width;
    };
    const TColumn columns[] = {
        {ColNumber, "N°", QHeaderView::ResizeToContents},
        {ColMasculine, "Masculin", QHeaderView::ResizeToContents},
        {ColReply, "Réponse donnée", QHeaderView::ResizeToContents},
        {ColAccepted, "Réponses acceptées", QHeaderView::ResizeToContents},
        {ColResult, "Résultat", QHeaderView::ResizeToContents},
        {ColGap, "Écart", QHeaderView::Stretch},
        {ColRule, "Règle", QHeaderView::Stretch},
        {ColSound, "À l'oral", QHeaderView::ResizeToContents},
    };
    ASSERT_EQ(table->columnCount(), std::size(columns));
    for (const TColumn& column : columns) {
        SCOPED_TRACE(column.Header);
        ASSERT_NE(table->horizontalHeaderItem(column.Column), nullptr);
        EXPECT_EQ(table->horizontalHeaderItem(column.Column)->text(), column.Header);
        EXPECT_EQ(table->horizontalHeader()->sectionResizeMode(column.Column), column.Width);
    }
}

TEST_F(Teaching, BilanMarksWrongRowsInBoldAndKeepsTheNewestInView) {
    StartDrill();
    Trigger("mExerciseReview");
    auto* table = fVarlenc->findChild<TfReview*>()->findChild<QTableWidget*>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(table->window()));
    QScrollBar* bar = table->verticalScrollBar();
    for (int n = 1; n <= 20; ++n) {
        const bool right = n % 3 != 0;
        if (n == 16) {
            // Scrolled up by the learner, it still shows the next reply.
            bar->triggerAction(QAbstractSlider::SliderToMinimum);
        }
        n == 20 ? AskAndReplyLast(right) : AskAndReply(right);
        ASSERT_EQ(table->rowCount(), n);
        // The row just answered comes into view, even once the table is longer than its window
        // and a rule that wraps anew has made the rows taller.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                return table->viewport()->rect().contains(
                    table->visualItemRect(table->item(n - 1, ColNumber)));
            },
            1000))
            << n;
    }
    EXPECT_FALSE(
        table->viewport()->rect().intersects(table->visualItemRect(table->item(0, ColNumber))));
    // Scrolled back up by the learner, it stays there while its rows change their heights.
    bar->triggerAction(QAbstractSlider::SliderToMinimum);
    QWidget* review = table->window();
    review->resize(review->width() - 200, review->height());
    QApplication::processEvents();
    EXPECT_EQ(bar->value(), 0);
    for (int row = 0; row < 20; ++row) {
        const bool wrong = (row + 1) % 3 == 0;
        for (int column : {ColNumber, ColResult}) {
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
    while (row < table->rowCount() && table->item(row, ColMasculine)->text() != "un élève") {
        ++row;
    }
    ASSERT_LT(row, table->rowCount());
    QTableWidgetItem* rule = table->item(row, ColRule);
    EXPECT_EQ(rule->text(), "même forme, seul l'article change");
    // The gap and the rule share the width the other columns leave: narrower than the rule,
    // the columns keep to the window and the row grows to two lines.
    QHeaderView* header = table->horizontalHeader();
    int others = header->sectionPosition(ColGap);
    for (int column = ColRule + 1; column < ColCount; ++column) {
        others += header->sectionSize(column);
    }
    const int ruleWidth = table->fontMetrics().horizontalAdvance(rule->text());
    review->resize(review->width() - table->viewport()->width() + others + ruleWidth,
                   review->height());
    EXPECT_TRUE(QTest::qWaitFor([&] { return header->sectionSize(ColRule) < ruleWidth; }));
    // The columns after it stay in view too.
    EXPECT_EQ(header->sectionPosition(ColRule) + header->sectionSize(ColRule),
              header->sectionPosition(ColRule + 1));
    EXPECT_EQ(header->sectionPosition(ColCount - 1) + header->sectionSize(ColCount - 1),
              table->viewport()->width());
    const int line = table->fontMetrics().lineSpacing();
    EXPECT_TRUE(QTest::qWaitFor([&] { return table->rowHeight(row) >= 2 * line; }))
        << table->rowHeight(row) << " for a line of " << line;
}

// A reply as long as the box takes stays in one cut cell, whole in its tooltip, and the columns
// after it stay in view; the sentences wrap, but never inside « » nor after "→ -".
TEST_F(Teaching, BilanCutsALongReplyAndWrapsItsSentencesBetweenTheirPieces) {
    UseNouns({{"acteur", "R"}, {"chanteur", "R"}});
    StartDrill();
    Trigger("mExerciseReview");
    auto* review = fVarlenc->findChild<TfReview*>();
    auto* table = review->findChild<QTableWidget*>("tbQuestions");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(review));
    const QString reply = "une actrice " + QString(188, QChar('x'));
    Click("btQuestion");
    Find<QLineEdit>("edFem")->setText(reply);
    Click("btQuestion");
    Click("btQuestion");
    TypeText(Find<QLineEdit>("edFem"), "une une chantrice");
    {
        TShownMessage end;
        TModalAnswer modal(end);
        Click("btQuestion");
    }
    ASSERT_EQ(table->rowCount(), 2);
    const int longRow = 0;
    QTableWidgetItem* cut = table->item(longRow, ColReply);
    EXPECT_TRUE(cut->text().contains("…"));
    EXPECT_EQ(cut->toolTip(), reply);
    EXPECT_EQ(table->item(1 - longRow, ColReply)->toolTip(), "");
    QHeaderView* header = table->horizontalHeader();
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return header->sectionPosition(ColSound) + header->sectionSize(ColSound) <=
               table->viewport()->width();
    }));
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    const int line = table->fontMetrics().lineSpacing();
    EXPECT_LE(table->rowHeight(longRow), 3 * line);

    // Laid out as narrow as a word, each sentence breaks only between its pieces.
    for (int row = 0; row < 2; ++row) {
        for (const int column : {ColGap, ColRule}) {
            const QString text = table->item(row, column)->text();
            SCOPED_TRACE(Plain(text).toStdString());
            for (const int start : LineStarts(text, table->font(), 10)) {
                const QString before = text.left(start);
                EXPECT_EQ(before.count(QChar(0x00AB)), before.count(QChar(0x00BB)));
                EXPECT_FALSE(before.trimmed().endsWith(QChar(0x2192)));
                EXPECT_FALSE(before.endsWith('-'));
            }
        }
    }
}

TEST_F(Teaching, RetryAsksTheMistakesOnlyAndEndsAsAnyExercise) {
    UseNouns({{"acteur", "R"}, {"roi", "I"}, {"élève", "C"}, {"ami", "-"}, {"veuf", "R"}});
    StartDrill();
    QAction* retry = Find<QAction>("mExerciseRetry");
    QPushButton* button = Find<QPushButton>("btQuestion");
    EXPECT_FALSE(retry->isEnabled());
    EXPECT_TRUE(retry->shortcut().isEmpty());
    EXPECT_EQ(Find<QAction>("mExerciseReview")->shortcut(), QKeySequence("Ctrl+B"));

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
