/*
 * Drives the main window through clicks, keys, menu items and dialogs, and checks what it then
 * shows: texts, painted colours, focus, spoken names and the state of the exercise behind it.
 * Tests find controls by object name and reach the exercise through fVarlenc, so the window has to
 * be created first. Lists that a test changes are written or removed before StartDrill, because
 * the window reads them as it starts. A dialog holds up the call that opens it, so a TModalAnswer
 * is set up before that call and asked afterwards whether it answered. Options count only from the
 * next Nouveau, which is why changes to them are followed by mExerciseNew where they should apply.
 * The last two tests run their steps in a child process and judge its exit status.
 */
#include "app/guard.h"
#include "testing/windowtest.h"

#include <QAccessible>
#include <QAction>
#include <QFontInfo>
#include <QInputDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

namespace varlenc::testing {
namespace {

// These are compared for equality with painted pixels, so another shade of green, red or yellow
// fails the verdict and success-rate checks.
const QColor Lime(0, 255, 0);
const QColor Red(255, 0, 0);
const QColor Yellow(255, 255, 0);

// fromStdString decodes UTF-8, so accented answers from the exercise compare equal to the text in
// the boxes.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// The colour the box is painted with: the commonest one inside its frame, where the text
// covers only a few pixels.
QColor ShownBackground(QLineEdit* edit) {
    // The box is rendered and its pixels counted, so a colour that is set but never reaches the
    // screen does not pass.
    const QImage image = edit->grab().toImage();
    std::map<QRgb, int> counts;
    // Four pixels are skipped on each side to leave out the frame. An image less than nine pixels
    // high or wide has no pixel left to count, and the invalid QColor returned at the end then
    // equals none of the expected colours.
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    // The map is ordered by colour value and max_element keeps the first maximum, so a tie gives
    // the lowest value and the result does not vary between runs.
    const auto commonest =
        std::max_element(counts.begin(), counts.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
    return commonest == counts.end() ? QColor() : QColor(commonest->first);
}

// This asks for the application's palette for this kind of widget, not for the edit's own palette.
// A box coloured through its own palette therefore differs from it, and one reset to normal equals
// it again.
QColor DefaultBase(QLineEdit* edit) {
    return QApplication::palette(edit).color(QPalette::Base);
}

// Adds to the window fixture the steps that several tests share. Its helpers go through fVarlenc
// or find controls in the window, so they can be used only after CreateWindows or StartDrill.
class MainWindow : public TWindowTest {
protected:
    const TExercise& Exercise() const { return fVarlenc->Exercise(); }

    // clear() empties the box even when it is read-only, but typed keys do not change a read-only
    // box. Call this while a reply can be typed, not once it has been judged, or the box ends up
    // empty.
    void TypeReply(const QString& reply) {
        QLineEdit* edFem = Find<QLineEdit>("edFem");
        edFem->clear();
        TypeText(edFem, reply);
    }

    // Opens the number of questions box and lets `answer` deal with it.
    void AskQuestions(const std::function<void(QInputDialog*)>& answer) {
        // Set up before the menu item is triggered: the trigger returns only once the box is
        // closed, so nothing after it could deal with the box. The ASSERT inside leaves only this
        // lambda, not the test.
        TModalAnswer modal([&](QWidget* widget) {
            auto* box = qobject_cast<QInputDialog*>(widget);
            ASSERT_NE(box, nullptr) << widget->metaObject()->className();
            answer(box);
        });
        Trigger("mOptionsQuestions");
        // Without this check, a menu item that opened no box would go unnoticed, since `answer`
        // would just never run.
        EXPECT_TRUE(modal.Answered());
    }
    // Accepts whatever text is given, valid or not. With letters, a second dialog reports the
    // error before this returns, so the caller must have its own TModalAnswer waiting for that
    // one.
    void TypeQuestions(const QString& text) {
        AskQuestions([&](QInputDialog* box) {
            box->setTextValue(text);
            box->accept();
        });
    }
};

// What the layout promises for one control. `geometry` is relative to the control's parent,
// `pixels` is the font height, and the flag is set for a font that is bold or underlined without
// telling which.
struct TControl {
    const char* name;
    QRect geometry;
    const char* text;
    int pixels;
    bool boldOrUnderlined;
};
// The right edges line up: the score boxes end at 802 + 56 = 858, as does the question button at
// 738 + 120, while edFem (423 + 240), edEval (10 + 653) and btCcedil (623 + 40) end at 663. Moving
// one control means checking the others on its edge.
const TControl LaidOutControls[] = {
    {"StaticText1", {205, 8, 456, 37}, "Le féminin des substantifs.", 22, true},
    {"laQuestion", {10, 56, 73, 23}, "Question:", 17, true},
    {"Label5", {714, 56, 83, 23}, "Evaluation:", 17, true},
    {"Label1", {10, 108, 67, 23}, "Masculin", 17, false},
    {"Label2", {355, 108, 60, 23}, "Féminin", 17, false},
    {"Label6", {714, 108, 76, 23}, "Questions", 17, false},
    {"Label7", {714, 144, 56, 23}, "Correct", 17, false},
    {"Label8", {714, 180, 34, 23}, "Faux", 17, false},
    {"Label9", {714, 217, 51, 23}, "Succès", 17, false},
    {"edMasc", {85, 104, 240, 31}, "", 17, false},
    {"edFem", {423, 104, 240, 31}, "", 17, false},
    {"edQuestions", {802, 104, 56, 31}, "", 17, false},
    {"edCorrect", {802, 140, 56, 31}, "", 17, false},
    {"edFalse", {802, 176, 56, 31}, "", 17, false},
    {"edEval", {10, 213, 653, 31}, "", 17, false},
    {"edSuccess", {802, 213, 56, 31}, "", 17, false},
    {"btAcirc", {10, 152, 40, 31}, "â", 17, false},
    {"btEaigu", {86, 152, 40, 31}, "é", 17, false},
    {"btEgrave", {162, 152, 40, 31}, "è", 17, false},
    {"btEcirc", {238, 152, 40, 31}, "ê", 17, false},
    {"btEtrema", {314, 152, 40, 31}, "ë", 17, false},
    {"btIcirc", {390, 152, 40, 31}, "î", 17, false},
    {"btItrema", {466, 152, 40, 31}, "ï", 17, false},
    {"btUcirc", {542, 152, 40, 31}, "û", 17, false},
    {"btCcedil", {623, 152, 40, 31}, "ç", 17, false},
    {"btQuestion", {738, 264, 120, 31}, "Commencer", 17, false},
};

// A control as laid out: its place, its font, its text, and how it takes the focus.
void ExpectAsLaidOut(QWidget* widget, const TControl& c) {
    // pixelSize() is -1 for a font set in points, so this also fails if a control's font stops
    // being given in pixels and starts to depend on the screen's resolution.
    EXPECT_EQ(widget->font().pixelSize(), c.pixels);
    EXPECT_EQ(widget->font().bold() || widget->font().underline(), c.boldOrUnderlined);
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A caption keeps its place and is never cut: it grows to its text if need be.
        EXPECT_EQ(label->pos(), c.geometry.topLeft());
        EXPECT_EQ(label->height(), c.geometry.height());
        EXPECT_GE(label->width(), c.geometry.width());
        // The laid-out width is only a minimum. The label must also be as wide as its own size
        // hint, which depends on the font found on the machine, and that is why the width is not
        // compared for equality.
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_EQ(label->text(), c.text);
    } else {
        EXPECT_EQ(widget->geometry(), c.geometry);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        EXPECT_EQ(edit->text(), c.text);
        // edFem is the one box a learner types in. The others are read-only and take the focus by
        // click only, which keeps them out of the Tab order.
        const bool reply = edit->objectName() == "edFem";
        EXPECT_EQ(edit->isReadOnly(), !reply);
        EXPECT_EQ(edit->focusPolicy(), reply ? Qt::StrongFocus : Qt::ClickFocus);
        // The four score boxes are recognised by their shared left edge at 802, and they alone are
        // right-aligned. If that column moves in the table, this number has to move with it.
        const bool score = edit->x() == 802;
        EXPECT_EQ(bool(edit->alignment() & Qt::AlignRight), score);
        EXPECT_EQ(ShownBackground(edit), DefaultBase(edit));
    } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
        EXPECT_EQ(button->text(), c.text);
        EXPECT_TRUE(button->isEnabled());
        const bool question = button->objectName() == "btQuestion";
        // Enter on the focused question button presses it; no other button takes Enter.
        EXPECT_EQ(button->autoDefault(), question);
        // An implication: a button other than btQuestion must not be the default one. Whether
        // btQuestion itself is the default is left open here.
        EXPECT_TRUE(question || !button->isDefault());
        // The letter buttons take no focus, so a click on one leaves the caret and the selection
        // of the reply box alone.
        EXPECT_EQ(button->focusPolicy(), question ? Qt::StrongFocus : Qt::NoFocus);
    }
}

// The window's own focusWidget() is known before the window is shown, while
// QApplication::focusWidget() needs an active window. The focus is therefore checked the first way
// before ShowDrill and the second way at the end.
TEST_F(MainWindow, StartsWithTheLayoutAndAReadyExercise) {
    CreateWindows();
    // The focus is set at start-up, not left to whichever control the platform picks first.
    EXPECT_EQ(fVarlenc->focusWidget(), Find<QPushButton>("btQuestion"));
    ShowDrill();
    EXPECT_EQ(fVarlenc->windowTitle(), "Grammaire français.e");
    EXPECT_EQ(fVarlenc->pos(), QPoint(301, 77));
    // The size is taken from the central widget because the window also holds the menu bar and the
    // rows under the laid-out area.
    EXPECT_EQ(fVarlenc->centralWidget()->size(), QSize(867, 300));
    const Qt::WindowFlags flags = fVarlenc->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    for (const TControl& c : LaidOutControls) {
        SCOPED_TRACE(c.name);
        QWidget* widget = Find<QWidget>(c.name);
        ASSERT_NE(widget, nullptr);
        ExpectAsLaidOut(widget, c);
    }
    // The table's flag accepts bold or underlined for either caption, so these two lines settle
    // which one has which.
    EXPECT_TRUE(Find<QLabel>("StaticText1")->font().bold());
    EXPECT_TRUE(Find<QLabel>("laQuestion")->font().underline());
    EXPECT_EQ(Find<QLabel>("StaticText1")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(QApplication::focusWidget(), Find<QPushButton>("btQuestion"));
}

// The access letter of a caption: the letter after its "&".
QChar AccessLetter(const QString& caption) {
    // "Re&prendre les erreurs" gives 'p' and "&Quitter" gives 'q', lowered so that letters
    // differing only in case count as the same. A caption with no "&", or with one at its end,
    // gives a null character, and two of those in one menu fail the uniqueness check as well.
    const qsizetype at = caption.indexOf('&');
    return at < 0 || at + 1 >= caption.size() ? QChar() : caption[at + 1].toLower();
}

TEST_F(MainWindow, TheMenuHasItsItemsWithAccessLettersAndShortcuts) {
    StartDrill();
    // Order matters here: items are compared by position within their menu. The captions and
    // shortcuts are kept apart, in `items`, keyed by object name, so a new menu item needs an
    // entry in both.
    const std::vector<std::pair<const char*, std::vector<const char*>>> menus = {
        {"&Exercice",
         {"mExerciseNew", "mExerciseOpen", "mExerciseReload", "mExerciseCheck", "mExerciseReview",
          "mExerciseRetry", "mExerciseExit"}},
        {"&Options", {"mOptionsQuestions", "mOptionsRegExclude", "mOptionsRule"}},
        {"&Aide", {"mHelpGrammar", "mHelpHelp", "mHelpAbout"}},
    };
    const QList<QAction*> bar = fVarlenc->menuBar()->actions();
    // An assertion rather than an expectation, because the loop below indexes the bar with 0 to 2.
    ASSERT_EQ(bar.size(), 3);
    const std::map<QString, std::pair<QString, QString>> items = {
        {"mExerciseNew", {"&Nouveau", "Ctrl+N"}},
        {"mExerciseOpen", {"&Ouvrir un dossier de listes…", "Ctrl+O"}},
        {"mExerciseReload", {"&Recharger les listes", "F5"}},
        {"mExerciseCheck", {"&Vérifier les listes…", ""}},
        {"mExerciseReview", {"&Bilan…", "Ctrl+B"}},
        {"mExerciseRetry", {"Re&prendre les erreurs", ""}},
        {"mExerciseExit", {"&Quitter", "Ctrl+Q"}},
        {"mOptionsQuestions", {"&Nombre de questions ...", ""}},
        {"mOptionsRegExclude", {"&Exclure substantifs réguliers", ""}},
        {"mOptionsRule", {"Règle à &travailler", ""}},
        {"mHelpGrammar", {"Aide &grammaire", "F1"}},
        {"mHelpHelp", {"Aide &programme", ""}},
        {"mHelpAbout", {"&Info programme", ""}},
    };
    // insert() reports false in `second` when the letter is already there, so a letter used twice
    // in the bar shows up as a failure. Each menu gets a set of its own further down, since
    // letters may repeat between menus.
    std::set<QChar> barLetters;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(menus[i].first);
        EXPECT_EQ(bar[i]->text(), menus[i].first);
        EXPECT_TRUE(barLetters.insert(AccessLetter(bar[i]->text())).second);
        QList<QAction*> actions = bar[i]->menu()->actions();
        // The progress items are the progress tests' (a build without progress has none).
        actions.removeIf([](const QAction* item) {
            return item->isSeparator() || item->objectName().contains(QStringLiteral("Progress"));
        });
        // The sizes must agree before the loop, which uses one index for both the actions and the
        // expected names.
        ASSERT_EQ(actions.size(), static_cast<qsizetype>(menus[i].second.size()));
        // Within a menu, each letter opens one item.
        std::set<QChar> letters;
        for (qsizetype j = 0; j < actions.size(); ++j) {
            // A submenu is named by its menu.
            const QString name =
                actions[j]->menu() ? actions[j]->menu()->objectName() : actions[j]->objectName();
            EXPECT_EQ(name, menus[i].second[j]);
            // at() throws for a name that is not in the table, so an unknown item ends the test
            // here.
            const auto& [text, shortcut] = items.at(name);
            EXPECT_EQ(actions[j]->text(), text);
            // An empty string makes an empty key sequence, so the entries with "" check that the
            // item has no shortcut.
            EXPECT_EQ(actions[j]->shortcut(), QKeySequence(shortcut)) << name.toStdString();
            EXPECT_TRUE(letters.insert(AccessLetter(actions[j]->text())).second)
                << name.toStdString();
        }
    }
    EXPECT_FALSE(Find<QAction>("mOptionsRegExclude")->isChecked());
}

// The boxes are empty at this point, so their spoken names cannot come from their contents. Note
// "Évaluation" with its accent, while the caption beside the box is written "Evaluation:".
TEST_F(MainWindow, EveryBoxAndButtonHasASpokenName) {
    StartDrill();
    const std::vector<std::pair<const char*, const char*>> names = {
        {"edMasc", "Masculin"},
        {"edFem", "Féminin"},
        {"edEval", "Évaluation"},
        {"edQuestions", "Questions"},
        {"edCorrect", "Correct"},
        {"edFalse", "Faux"},
        {"edSuccess", "Succès"},
        {"btAcirc", "â"},
        {"btEaigu", "é"},
        {"btEgrave", "è"},
        {"btEcirc", "ê"},
        {"btEtrema", "ë"},
        {"btIcirc", "î"},
        {"btItrema", "ï"},
        {"btUcirc", "û"},
        {"btCcedil", "ç"},
        {"btQuestion", "Commencer"},
    };
    for (const auto& [control, name] : names) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(Find<QWidget>(control));
        ASSERT_NE(accessible, nullptr) << control;
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(name)) << control;
    }
    // The question button is spoken by its current caption.
    Click("btQuestion");
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(Find<QWidget>("btQuestion"))->text(QAccessible::Name),
        "Réponse");
}

// Right and wrong replies in an order whose success rate passes through every colour, and the
// rate after each reply, rounded half to even (5 of 8 is 62 %).
constexpr std::string_view RightOrWrong = "RWWRRRWRWRRRRR";
// One entry for each letter of RightOrWrong, so the two change together. For instance 4 right of 7
// is 57.1, shown as 57, and 10 of 14 is 71.4, shown as 71. Only the third, 1 of 3, falls below 50
// and turns the box red.
constexpr int Rates[] = {100, 50, 33, 50, 60, 67, 57, 62, 56, 60, 64, 67, 69, 71};

// One whole exercise of 14 questions, the regular nouns left out, answered by clicks and typing.
TEST_F(MainWindow, AWholeExerciseByClicksAndTyping) {
    // The exclusion is a setting that the running exercise ignores, so it is switched on before
    // Nouveau. The new exercise then has 14 questions instead of 20.
    StartDrill();
    Trigger("mOptionsRegExclude");
    Trigger("mExerciseNew");
    QLineEdit* edFem = Find<QLineEdit>("edFem");
    QLineEdit* edEval = Find<QLineEdit>("edEval");
    QLineEdit* edSuccess = Find<QLineEdit>("edSuccess");
    QPushButton* btQuestion = Find<QPushButton>("btQuestion");
    std::set<QString> asked;
    int correct = 0;
    int yellows = 0;
    for (int n = 1; n <= 14; ++n) {
        SCOPED_TRACE(n);
        // Each question takes two clicks on the same button: this one asks, and the one after the
        // typing judges. The caption shows which comes next, "Réponse" now and "Question" after
        // the verdict.
        Click("btQuestion");
        QLabel* laQuestion = Find<QLabel>("laQuestion");
        EXPECT_EQ(laQuestion->text(), QString("Question %1 / 14").arg(n));
        // The caption starts as "Question:" in 73 pixels and grows to texts such as "Question 14 /
        // 14", so its width is checked again for each question.
        EXPECT_GE(laQuestion->width(), laQuestion->sizeHint().width());
        EXPECT_EQ(btQuestion->text(), "Réponse");
        EXPECT_EQ(QApplication::focusWidget(), edFem);
        EXPECT_EQ(edFem->text(), "");
        EXPECT_EQ(edEval->text(), "");
        // The verdict's colour has to go along with its text, or the new question would start
        // under the green or red of the last one.
        EXPECT_EQ(ShownBackground(edEval), DefaultBase(edEval));
        const QString masculine = Text("edMasc");
        EXPECT_TRUE(masculine.startsWith("un "));
        asked.insert(masculine);

        // The right replies are typed as the second accepted reply.
        const bool right = RightOrWrong[static_cast<std::size_t>(n - 1)] == 'R';
        // Answer2() belongs to the question just asked, so it is read after the first click. The
        // wrong replies are checked against Answer1(), the form the verdict prints, so both
        // accepted forms are used in the run.
        TypeText(edFem, right ? Q(Exercise().Answer2()) : QString("une erreur"));
        TShownMessage end;
        bool enabledDuringEnd = false;
        // Declared outside the `if` so that it is still alive for the click below. It stays empty
        // for the first 13 questions, where no dialog is expected.
        std::optional<TModalAnswer> endAnswer;
        if (n == 14) {
            endAnswer.emplace(
                [&](QWidget* modal) {
                    // Read before OK is pressed: once the dialog closes, the program goes on and
                    // disables the button.
                    enabledDuringEnd = btQuestion->isEnabled();
                    PressOk(modal, end);
                },
                "QMessageBox");
        }
        // For the last question this returns only after the end dialog has been closed, so the
        // checks below see the window in its final state.
        Click("btQuestion");
        if (right) {
            ++correct;
            EXPECT_EQ(edEval->text(), "Réponse correcte");
            EXPECT_EQ(ShownBackground(edEval), Lime);
        } else {
            // Only the beginning is compared, because the verdict may go on after the correct
            // form.
            EXPECT_TRUE(
                edEval->text().startsWith("Faux! Réponse correcte: " + Q(Exercise().Answer1())));
            EXPECT_EQ(ShownBackground(edEval), Red);
        }
        EXPECT_EQ(edFem->text(), right ? Q(Exercise().Answer2()) : QString("une erreur"));
        EXPECT_EQ(Text("edQuestions"), QString::number(n));
        EXPECT_EQ(Text("edCorrect"), QString::number(correct));
        EXPECT_EQ(Text("edFalse"), QString::number(n - correct));
        const int rate = Rates[n - 1];
        EXPECT_EQ(edSuccess->text(), QString("%1%").arg(rate));
        // The bounds are inclusive from below: 60 is already green and 50 already yellow. The
        // rates 60 and 50 both occur in the run, so both edges are tried.
        EXPECT_EQ(ShownBackground(edSuccess), rate >= 60   ? Lime
                                              : rate >= 50 ? Yellow
                                                           : Red)
            << rate << "%";
        yellows += rate >= 50 && rate < 60 ? 1 : 0;
        EXPECT_EQ(btQuestion->text(), "Question");
        EXPECT_EQ(btQuestion->isEnabled(), n < 14);
        if (n == 14) {
            // The end dialog comes with the last verdict; the button goes off once it closes.
            EXPECT_TRUE(endAnswer->Answered());
            EXPECT_TRUE(enabledDuringEnd);
            EXPECT_EQ(end.Caption, "Substantifs français");
            EXPECT_EQ(end.Text, "Fin de l'exercice.");
            EXPECT_EQ(end.Icon, QMessageBox::Information);
        }
    }
    EXPECT_EQ(Text("edSuccess"), "71%");
    // Checks the table as much as the window: the yellow rates are those of replies 2, 4, 7 and 9
    // (50, 50, 57 and 56). A change to RightOrWrong that no longer passes through yellow is
    // noticed here.
    EXPECT_EQ(yellows, 4);
    // The set drops duplicates, so 14 entries mean that no noun was asked twice.
    EXPECT_EQ(asked.size(), 14u);
    // A disabled button takes no click.
    Click("btQuestion");
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 14 / 14");
}

// Nouveau is tried from two states: first with one judged reply on the score and a second question
// half answered, then after the last question, when the button is disabled.
TEST_F(MainWindow, NouveauDropsAWaitingQuestionAndRestartsAFinishedExercise) {
    StartDrill();
    Click("btQuestion");
    TypeText(Find<QLineEdit>("edFem"), "une erreur");
    Click("btQuestion");
    Click("btQuestion");
    TypeText(Find<QLineEdit>("edFem"), "une");
    Trigger("mExerciseNew");
    // Used after both restarts, so a finished exercise must come back to the same state as an
    // interrupted one. It looks at colours as well as texts, since a cleared box could keep the
    // colour of its last verdict.
    auto expectReady = [&] {
        EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question:");
        for (const char* edit :
             {"edMasc", "edFem", "edEval", "edQuestions", "edCorrect", "edFalse", "edSuccess"}) {
            EXPECT_EQ(Text(edit), "") << edit;
        }
        EXPECT_EQ(ShownBackground(Find<QLineEdit>("edEval")),
                  DefaultBase(Find<QLineEdit>("edEval")));
        EXPECT_EQ(ShownBackground(Find<QLineEdit>("edSuccess")),
                  DefaultBase(Find<QLineEdit>("edSuccess")));
        EXPECT_EQ(Find<QPushButton>("btQuestion")->text(), "Commencer");
        EXPECT_TRUE(Find<QPushButton>("btQuestion")->isEnabled());
    };
    expectReady();
    EXPECT_EQ(Exercise().QuestionNumber(), 0);

    // Ten questions, then the end.
    TypeQuestions("10");
    // The count typed just above is only a setting until now. Without this, the running exercise
    // would keep its 20 questions and the ten rounds below would not reach the end.
    Trigger("mExerciseNew");
    {
        TShownMessage end;
        TModalAnswer modal(end);
        // An empty reply is judged like any other, so two clicks complete a question and 20 clicks
        // complete the ten. The end dialog opens inside the last one.
        for (int n = 0; n < 10; ++n) {
            Click("btQuestion");
            Click("btQuestion");
        }
        EXPECT_TRUE(modal.Answered());
    }
    // Makes sure the exercise really ended before Nouveau is tried; otherwise the restart below
    // would prove nothing new.
    ASSERT_FALSE(Find<QPushButton>("btQuestion")->isEnabled());
    Trigger("mExerciseNew");
    expectReady();
    Click("btQuestion");
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 1 / 10");
}

// Where a letter button types, in "une employ": at the caret, in place of a selection, and the
// caret then stands after it.
struct TCaretCase {
    const char* Name;
    QString Before;
    int Caret;
    int SelectionLength; // from Caret on; 0: none
    QString BeforeLetter;
    QString AfterLetter;
};
// In "une snatrice" a caret at 5 stands after the first "s", giving "une s" + letter + "natrice".
// In the last case the selection covers positions 4 to 6, "emp", so the letter takes its place
// between "une " and "loy".
const TCaretCase CaretCases[] = {
    {"empty box", "", 0, 0, "", ""},
    {"caret at the end", "une employ", 10, 0, "une employ", ""},
    {"caret in the middle", "une snatrice", 5, 0, "une s", "natrice"},
    {"caret at the start", "une", 0, 0, "", "une"},
    {"selection", "une employ", 4, 3, "une ", "loy"},
};

// Clicks `button` in each case of CaretCases. The caret stays where it is when the focus moves
// elsewhere before the click; a selection does not (the box drops it), and the letter buttons
// take no focus, so that it stays while the reply box keeps the focus.
void ExpectTypedAtTheCaret(QLineEdit* edFem, QPushButton* button, QWidget* elsewhere) {
    // The expected letter is read from the button itself, so this does not notice a wrong caption.
    // The callers compare the caption with a literal first.
    const QString letter = button->text();
    for (const TCaretCase& c : CaretCases) {
        SCOPED_TRACE(c.Name);
        edFem->setText(c.Before);
        edFem->setFocus();
        if (c.SelectionLength > 0) {
            edFem->setSelection(c.Caret, c.SelectionLength);
        } else {
            edFem->setCursorPosition(c.Caret);
        }
        // Moving the focus away first makes the focus check after the click meaningful: the button
        // has to bring it back to the reply box.
        if (c.SelectionLength == 0) {
            elsewhere->setFocus();
        }
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(edFem->text(), c.BeforeLetter + letter + c.AfterLetter);
        EXPECT_EQ(QApplication::focusWidget(), edFem);
        // The next keystroke goes on after the letter.
        TypeText(edFem, "e");
        EXPECT_EQ(edFem->text(), c.BeforeLetter + letter + "e" + c.AfterLetter);
    }
}

TEST_F(MainWindow, AccentButtonsTypeAtTheCaretAndGiveTheFocusBack) {
    StartDrill();
    QLineEdit* edFem = Find<QLineEdit>("edFem");
    QPushButton* btQuestion = Find<QPushButton>("btQuestion");
    const std::pair<const char*, const char*> buttons[] = {
        {"btAcirc", "â"},  {"btEaigu", "é"},  {"btEgrave", "è"},
        {"btEcirc", "ê"},  {"btEtrema", "ë"}, {"btIcirc", "î"},
        {"btItrema", "ï"}, {"btUcirc", "û"},  {"btCcedil", "ç"},
    };
    // This whole loop runs before any question is asked. The reply box already takes letters then,
    // and nothing else in the window may react.
    for (const auto& [name, letter] : buttons) {
        SCOPED_TRACE(name);
        QPushButton* button = Find<QPushButton>(name);
        EXPECT_EQ(button->text(), QString::fromUtf8(letter));
        ExpectTypedAtTheCaret(edFem, button, btQuestion);
    }
    // Only the reply box changes, before a question as while a reply is awaited.
    EXPECT_EQ(btQuestion->text(), "Commencer");
    EXPECT_EQ(Text("edMasc"), "");
    Click("btQuestion");
    const QString masculine = Text("edMasc");
    edFem->clear();
    Click("btEaigu");
    EXPECT_EQ(edFem->text(), "é");
    EXPECT_EQ(Text("edMasc"), masculine);
    EXPECT_EQ(btQuestion->text(), "Réponse");
    // A judged reply takes no letter and no key until the next question.
    TypeReply("une faute");
    Click("btQuestion");
    Click("btEaigu");
    TypeText(edFem, "x");
    EXPECT_EQ(edFem->text(), "une faute");
    EXPECT_TRUE(edFem->isReadOnly());
    // The next question empties the box and unlocks it, so the letter that follows stands alone in
    // it.
    Click("btQuestion");
    EXPECT_FALSE(edFem->isReadOnly());
    Click("btEaigu");
    EXPECT_EQ(edFem->text(), "é");
}

// The names a screen reader finds for the buttons anywhere in the window.
void CollectButtonNames(QAccessibleInterface* node, std::set<QString>& names) {
    if (node->role() == QAccessible::Button) {
        names.insert(node->text(QAccessible::Name));
    }
    // Goes through the accessibility tree depth first. The names end up in a set, so two buttons
    // with the same name count once, and a later count of 1 means "found", not "found exactly
    // once".
    for (int i = 0; i < node->childCount(); ++i) {
        CollectButtonNames(node->child(i), names);
    }
}

TEST_F(MainWindow, TheLettersNoAccentButtonTypesAreARowUnderTheClientArea) {
    // One noun makes an exercise of one question. Marked "I", it takes its feminine from
    // irreguliers.txt, where "sœur" needs a letter that none of the nine laid-out buttons types.
    // Both files are written before StartDrill reads them.
    Dir.Write("substantifs.txt", NounLine("frère", "I") + "\n");
    Dir.Write("irreguliers.txt", "frère - sœur\n");
    StartDrill();
    QLineEdit* edFem = Find<QLineEdit>("edFem");
    std::set<QString> spoken;
    CollectButtonNames(QAccessible::queryAccessibleInterface(fVarlenc), spoken);
    const std::pair<const char*, const char*> letters[] = {
        {"btOcirc", "ô"},     {"btOelig", "œ"},    {"btAgrave", "à"},    {"btUgrave", "ù"},
        {"btUtrema", "ü"},    {"btYtrema", "ÿ"},   {"btAelig", "æ"},     {"btEaiguMaj", "É"},
        {"btEgraveMaj", "È"}, {"btEcircMaj", "Ê"}, {"btAgraveMaj", "À"}, {"btCcedilMaj", "Ç"},
        {"btOeligMaj", "Œ"},
    };
    int left = 0;
    for (const auto& [name, text] : letters) {
        SCOPED_TRACE(name);
        const QString letter = QString::fromUtf8(text);
        auto* button = Find<QPushButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), letter);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), letter);
        EXPECT_EQ(spoken.count(letter), 1u);
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
        EXPECT_FALSE(button->autoDefault() || button->isDefault());
        // One row, left to right, under the laid-out area and inside the window.
        const QRect at(button->mapTo(fVarlenc, QPoint(0, 0)), button->size());
        EXPECT_TRUE(button->isVisible());
        // QRect's bottom() is the last row inside the rectangle, top + height - 1, so a button
        // starting directly below the laid-out area passes.
        EXPECT_GE(at.top(), fVarlenc->centralWidget()->geometry().bottom());
        EXPECT_LE(at.bottom(), fVarlenc->height());
        // `left` holds the right edge of the button before, so this checks both the order and that
        // neighbours do not overlap. For the first button it is 0.
        EXPECT_GT(at.left(), left);
        EXPECT_LE(at.right(), 867);
        left = at.right();
        ExpectTypedAtTheCaret(edFem, button, Find<QPushButton>("btQuestion"));
    }
    // The extra row must be added to the window's height, not taken from the 867 by 300 pixels of
    // the laid-out area.
    EXPECT_EQ(fVarlenc->centralWidget()->size(), QSize(867, 300));

    // "sœur" can now be typed as the list spells it.
    Click("btQuestion");
    edFem->clear();
    // The word is put together in three parts, "une s", "œ" and "ur". The last part lands in the
    // right place only if the button gave back the focus with the caret after its letter.
    TypeText(edFem, "une s");
    Click("btOelig");
    TypeText(edFem, "ur");
    TShownMessage end;
    // With a single noun, the first verdict is also the last, so the click below opens the end
    // dialog before it returns.
    TModalAnswer modal(end);
    Click("btQuestion");
    EXPECT_EQ(Text("edEval"), "Réponse correcte");
    EXPECT_EQ(end.Text, "Fin de l'exercice.");
}

TEST_F(MainWindow, TabMovesOnlyBetweenTheQuestionButtonAndTheReplyAndEnterAsks) {
    StartDrill();
    QPushButton* btQuestion = Find<QPushButton>("btQuestion");
    QLineEdit* edFem = Find<QLineEdit>("edFem");
    ASSERT_EQ(QApplication::focusWidget(), btQuestion);
    // Tab has two stops, so two presses come back to the button. Repeating the round shows that no
    // other control joins in later.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), edFem);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), btQuestion);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), edFem);

    // A read-only box takes the focus by a click only, so its text can be selected.
    QLineEdit* edMasc = Find<QLineEdit>("edMasc");
    QTest::mouseClick(edMasc, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), edMasc);

    // Escape presses nothing; Enter, in the reply box or on the button, presses the button.
    for (QWidget* target : {static_cast<QWidget*>(edFem), static_cast<QWidget*>(btQuestion)}) {
        // Key_Return is the main Enter key and Key_Enter the one on the keypad; Qt reports them as
        // different keys, so each is tried on both targets.
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            SCOPED_TRACE(target->objectName().toStdString() + " " + std::to_string(key));
            // Puts the button back to "Commencer" with an empty edMasc for each of the four
            // combinations. Without it, the second round would start with a question already
            // asked.
            Trigger("mExerciseNew");
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Escape);
            EXPECT_EQ(btQuestion->text(), "Commencer");
            EXPECT_EQ(Text("edMasc"), "");
            QTest::keyClick(target, key);
            EXPECT_EQ(btQuestion->text(), "Réponse");
            EXPECT_NE(Text("edMasc"), "");
        }
    }
}

TEST_F(MainWindow, TheNumberOfQuestionsBox) {
    StartDrill();
    QString caption, prompt, offered;
    AskQuestions([&](QInputDialog* box) {
        caption = box->windowTitle();
        prompt = box->labelText();
        offered = box->textValue();
        box->setTextValue("15");
        box->accept();
    });
    EXPECT_EQ(caption, "Substantifs français.");
    EXPECT_EQ(prompt, "Nombre de questions");
    EXPECT_EQ(offered, "20");
    // The setting changes as soon as the box is accepted, while the running exercise still has 20
    // questions.
    EXPECT_EQ(Exercise().QuestionsSetting(), 15);

    // The box offers the running exercise's count; Cancel and the close box change nothing.
    TypeQuestions("22");
    AskQuestions([&](QInputDialog* box) {
        offered = box->textValue();
        box->setTextValue("12");
        box->reject();
    });
    EXPECT_EQ(offered, "20");
    EXPECT_EQ(Exercise().QuestionsSetting(), 22);
    AskQuestions([](QInputDialog* box) { box->close(); });
    EXPECT_EQ(Exercise().QuestionsSetting(), 22);

    // An empty text on OK changes nothing; bounds apply silently.
    TypeQuestions("");
    EXPECT_EQ(Exercise().QuestionsSetting(), 22);
    // The accepted range here is 10 to 24: 3 is raised to 10 and 100 is lowered to 24, with no
    // message in either case.
    TypeQuestions("3");
    EXPECT_EQ(Exercise().QuestionsSetting(), 10);
    TypeQuestions("100");
    EXPECT_EQ(Exercise().QuestionsSetting(), 24);

    // Letters: the error dialog, and the setting keeps its value.
    TShownMessage error;
    {
        // Two dialogs follow each other inside TypeQuestions: the input box, which AskQuestions
        // answers, and then the error. The answer to the second must therefore be waiting before
        // the first is opened.
        TModalAnswer errorAnswer(error);
        TypeQuestions("vingt");
        EXPECT_TRUE(errorAnswer.Answered());
    }
    EXPECT_EQ(error.Caption, "window_tests");
    EXPECT_EQ(error.Text, "\"vingt\" is an invalid integer.");
    EXPECT_EQ(error.Icon, QMessageBox::Critical);
    // Still the 24 left by the typed 100, so the failed conversion stored nothing.
    EXPECT_EQ(Exercise().QuestionsSetting(), 24);

    // The running exercise keeps its count until Nouveau.
    Click("btQuestion");
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 1 / 20");
    TypeQuestions("15");
    Trigger("mExerciseNew");
    Click("btQuestion");
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 1 / 15");
}

TEST_F(MainWindow, TheExclusionToggleShowsItsStateAndWaitsForNouveau) {
    StartDrill();
    QAction* toggle = Find<QAction>("mOptionsRegExclude");
    Trigger("mOptionsRegExclude");
    EXPECT_TRUE(toggle->isChecked());
    // The setting and the value the exercise runs with are two separate things. They differ from
    // the toggle until Nouveau, which is checked here in one direction and, after the second
    // toggle, in the other.
    EXPECT_TRUE(Exercise().ExcludeRegularSetting());
    EXPECT_FALSE(Exercise().ExcludeRegular());
    Trigger("mExerciseNew");
    // Fewer nouns are left once the regular ones are out, so the exercise is cut to 14 questions,
    // although the setting stays at 20.
    EXPECT_EQ(Exercise().ExerciseQuestions(), 14);
    Trigger("mOptionsRegExclude");
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_FALSE(Exercise().ExcludeRegularSetting());
    EXPECT_TRUE(Exercise().ExcludeRegular());
    // The box offers the count that the exclusion lowered; Cancel keeps the setting at 20.
    AskQuestions([](QInputDialog* box) {
        EXPECT_EQ(box->textValue(), "14");
        box->reject();
    });
    EXPECT_EQ(Exercise().QuestionsSetting(), 20);
}

TEST_F(MainWindow, TheAboutBox) {
    StartDrill();
    TShownMessage about;
    {
        TModalAnswer modal(about);
        Trigger("mHelpAbout");
        EXPECT_TRUE(modal.Answered());
    }
    EXPECT_EQ(about.Caption, "Info \"Varlenc\"");
    EXPECT_EQ(about.Icon, QMessageBox::Information);
    // The message separates its lines with "\r\n"; splitting on both characters keeps a stray "\r"
    // from ending up in the compared texts.
    const QStringList lines = about.Text.split("\r\n");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Grammaire française.");
    EXPECT_EQ(lines[1], "Le féminin des substantifs.");
    EXPECT_EQ(lines[2], "");
    EXPECT_TRUE(lines[3].contains("1.0"));
    EXPECT_TRUE(lines[3].contains("juillet 2020"));
    // Opening the box must leave the exercise as it was, still waiting to begin.
    EXPECT_EQ(Find<QPushButton>("btQuestion")->text(), "Commencer");
}

// The error dialog shows a message as typed, and every way of closing it but its second button,
// « Quitter le programme », goes on.
TEST_F(MainWindow, TheErrorDialogShowsTheMessageAsTypedAndGoesOn) {
    struct TCase {
        const char* name;
        QString typed;
        std::function<void(QMessageBox*)> close;
    };
    // Each case pairs a way of closing with a text. The markup and the "&amp;" would look
    // different if the dialog took its message for rich text, so they must appear character for
    // character.
    const TCase cases[] = {
        {"Ok", "vingt", [](QMessageBox* box) { box->button(QMessageBox::Ok)->click(); }},
        {"Escape", "<b>vingt</b>", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"Enter", "a &amp; b", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); }},
        {"CloseBox", "<i>x", [](QMessageBox* box) { box->close(); }},
    };
    StartDrill();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        QString caption, text;
        QStringList buttons;
        bool asTyped = false;
        {
            TModalAnswer answer(
                [&](QWidget* widget) {
                    auto* box = qobject_cast<QMessageBox*>(widget);
                    ASSERT_NE(box, nullptr);
                    caption = box->windowTitle();
                    text = box->text();
                    for (QAbstractButton* button : box->buttons()) {
                        buttons << button->text();
                    }
                    // Everything is read from the box before it is closed, because the box may no
                    // longer exist once control returns to the program.
                    asTyped = ShowsTextAsTyped(box);
                    c.close(box);
                },
                "QMessageBox");
            TypeQuestions(c.typed);
            EXPECT_TRUE(answer.Answered());
        }
        EXPECT_EQ(caption, "window_tests");
        EXPECT_EQ(text, "\"" + c.typed + "\" is an invalid integer.");
        // The order of a message box's buttons depends on the platform's style, so they are sorted
        // before the comparison.
        buttons.sort();
        EXPECT_EQ(buttons, (QStringList{"OK", "Quitter le programme"}));
        EXPECT_TRUE(asTyped);
        // Still running, the setting as it was.
        EXPECT_EQ(Exercise().QuestionsSetting(), 20);
        EXPECT_TRUE(fVarlenc->isVisible());
    }
}

TEST_F(MainWindow, AMissingListIsReportedAndTheWindowOpensWithNothingToAsk) {
    for (const char* missing : {"substantifs.txt", "irreguliers.txt"}) {
        SCOPED_TRACE(missing);
        // Both lists are written again in each round, since the round before removed one of them.
        // Exactly one is then missing when the window starts.
        Dir.Write("substantifs.txt", FixtureNouns());
        Dir.Write("irreguliers.txt", FixtureIrregulars());
        std::filesystem::remove(Dir.Path() / missing);
        TShownMessage error;
        {
            // The missing list is reported while StartDrill is still running, so the answer has to
            // be ready before it.
            TModalAnswer modal(error);
            StartDrill();
            EXPECT_TRUE(modal.Answered());
        }
        EXPECT_EQ(error.Caption, "window_tests");
        EXPECT_EQ(error.Text, "File not found.");
        EXPECT_TRUE(fVarlenc->isVisible());
        QPushButton* btQuestion = Find<QPushButton>("btQuestion");
        EXPECT_EQ(btQuestion->text(), "Commencer");
        EXPECT_FALSE(btQuestion->isEnabled());
        Trigger("mExerciseNew");
        EXPECT_FALSE(btQuestion->isEnabled());
        // Whatever the options, the button stays off for the run.
        for (const char* questions : {"15", "5"}) {
            TypeQuestions(questions);
            Trigger("mExerciseNew");
            EXPECT_FALSE(btQuestion->isEnabled()) << questions;
            // The window is new in each round and starts with the exclusion off, so this toggle
            // tries it on with "15" and off again with "5".
            Trigger("mOptionsRegExclude");
            Trigger("mExerciseNew");
            EXPECT_FALSE(btQuestion->isEnabled()) << questions << ", exclusion toggled";
        }
        // The menus still work.
        TShownMessage about;
        {
            TModalAnswer modal(about);
            Trigger("mHelpAbout");
            EXPECT_TRUE(modal.Answered());
        }
        EXPECT_EQ(about.Caption, "Info \"Varlenc\"");
        TShownMessage helpError;
        {
            // Here the dialog is not expected. The answer is set up all the same, so that an error
            // from the help would be closed and reported instead of holding up the test.
            TModalAnswer modal(helpError);
            Trigger("mHelpGrammar");
            EXPECT_FALSE(modal.Answered()) << helpError.Text.toStdString();
        }
        ASSERT_NE(fHelp, nullptr);
        EXPECT_TRUE(fHelp->isVisible());
        // The next round starts the drill afresh with the other list missing, so the windows of
        // this one have to go first.
        DestroyWindows();
    }
}

TEST_F(MainWindow, QuitterEndsTheEventLoopWithTheHelpWindowOpen) {
    StartDrill();
    Trigger("mHelpGrammar");
    ASSERT_TRUE(fHelp->isVisible());
    // A zero timer fires only once an event loop runs, so Quitter is triggered inside exec() below
    // and not before it.
    QTimer::singleShot(0, [] { fVarlenc->findChild<QAction*>("mExerciseExit")->trigger(); });
    // A loop that outlives the main window would be stopped here with status 1. The timer ends
    // with the test: left running, it would stop the event loop of a later test.
    QTimer stop;
    stop.setSingleShot(true);
    QObject::connect(&stop, &QTimer::timeout, [] { QApplication::exit(1); });
    stop.start(10000);
    // By default Qt ends the loop when the last visible window closes, and the help window is
    // still open here. Status 0 therefore shows that Quitter ended the loop itself; the timer's
    // way out would give 1.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(fVarlenc->isVisible());
}

// A noun with no feminine, one missing from the irregular list and a line in Latin-1 are left out
// of the draw: the exercise runs to its end with the others, and no dialog but the end's opens.
TEST_F(MainWindow, NounsLeftOutOfTheDrawAreNeverAskedAndNoDialogStopsTheExercise) {
    // The Latin-1 literal is split after "\xE9" because "c" is a hexadecimal digit and would be
    // read as part of the escape. The single byte E9 followed by "c" is not valid UTF-8. Of the
    // five nouns, only "ami" and "roi" can be asked.
    Dir.Write("substantifs.txt",
              NounLine("artiste (peintre)", "R") + "\n" + NounLine("ami", "-") + "\n" +
                  NounLine("\xE9"
                           "colier",
                           "-") +
                  "\n" + NounLine("dieu", "I") + "\n" + NounLine("roi", "I") + "\n");
    StartDrill();
    std::set<QString> asked;
    TShownMessage end;
    {
        TModalAnswer modal(end);
        // The button is disabled after the last question, which ends the loop without a number of
        // questions written here. The end dialog opens inside the last judging click, so the one
        // TModalAnswer around the loop is enough.
        while (Find<QPushButton>("btQuestion")->isEnabled()) {
            Click("btQuestion");
            asked.insert(Text("edMasc"));
            TypeReply(Q(Exercise().Answer1()));
            Click("btQuestion");
        }
        EXPECT_TRUE(modal.Answered());
    }
    EXPECT_EQ(end.Text, "Fin de l'exercice.");
    // Both nouns must appear and nothing else. A set is used because they are drawn in no fixed
    // order.
    EXPECT_EQ(asked, (std::set<QString>{"un ami", "un roi"}));
    EXPECT_EQ(Text("edCorrect"), "2");
    EXPECT_TRUE(fVarlenc->isVisible());
}

TEST_F(MainWindow, WhenEveryNounIsLeftOutTheButtonStaysGreyAndSaysWhy) {
    // Two different reasons leave nothing to ask: "artiste" has no feminine to give, and "dieu" is
    // marked "I" but missing from the irregular list.
    Dir.Write("substantifs.txt", NounLine("artiste", "R") + "\n" + NounLine("dieu", "I") + "\n");
    StartDrill();
    QPushButton* btQuestion = Find<QPushButton>("btQuestion");
    EXPECT_FALSE(btQuestion->isEnabled());
    // A grey button cannot be clicked to learn more, so the reason is given in its tooltip. Only
    // the beginning of the sentence is compared.
    EXPECT_TRUE(btQuestion->toolTip().startsWith("Aucun substantif de la liste ne peut être "
                                                 "demandé"))
        << btQuestion->toolTip().toStdString();
    Trigger("mExerciseNew");
    EXPECT_FALSE(btQuestion->isEnabled());
}

// The child process of a death test ends without its destructors, so it removes its fixture
// directory itself once the lists are read.
using MainWindowDeathTest = MainWindow;

// Qt's own scaling would draw the laid-out pixels larger on a screen of more than 96 dpi.
TEST_F(MainWindowDeathTest, HighDpiScalingIsOff) {
    // The screen reports 192 dpi on a base of 96, which Qt's scaling would turn into a ratio of
    // 192 / 96 = 2. The test wants 1, so that one laid-out pixel stays one pixel on the screen.
    Dir.Write("screens.json", R"({"screens": [{"name": "Dense", "x": 0, "y": 0, "width": 1920,
        "height": 1080, "logicalDpi": 192, "logicalBaseDpi": 96, "dpr": 1}]})");
    // The variable is changed for the whole process so that the child inherits it. It is kept here
    // and put back at the end, or later child processes would start on the dense screen.
    const QByteArray previous = qgetenv("QT_QPA_PLATFORM");
    // The child of the death test makes its application object afresh, on this screen.
    qputenv("QT_QPA_PLATFORM", OffscreenPlatform(Dir.Path() / "screens.json").c_str());
    // The block runs in the child, which exits with 0 for a ratio of 1 and with 6 otherwise. The
    // empty pattern matches whatever is written to stderr, so the printed ratio is there only to
    // explain a failure.
    EXPECT_EXIT(
        {
            StartDrill();
            RemoveOwnDir();
            std::fprintf(stderr, "device pixel ratio %g\n", fVarlenc->devicePixelRatioF());
            EndChild(fVarlenc->devicePixelRatioF() == 1.0 ? 0 : 6);
        },
        ::testing::ExitedWithCode(0), "");
    qputenv("QT_QPA_PLATFORM", previous);
}

TEST_F(MainWindowDeathTest, EndingTheProgramFromTheErrorDialogGivesStatusZero) {
    std::filesystem::remove(Dir.Path() / "substantifs.txt");
    // The exit status tells the outcomes apart: 0 when the dialog's button ends the program, 3
    // when StartDrill returns because the program went on, and 4 when some other dialog came up
    // first.
    EXPECT_EXIT(
        {
            TModalAnswer modal([this](QWidget* widget) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                if (!box || box->text() != "File not found.") {
                    std::_Exit(4);
                }
                // Must come before the click: the click ends the process, and nothing after it in
                // the child would run.
                RemoveOwnDir();
                box->findChild<QPushButton*>("btQuitProgram")->click();
            });
            StartDrill();
            std::exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace varlenc::testing
