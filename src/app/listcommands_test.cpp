// Opening, rereading and checking the teacher's lists from the Exercice menu.

#include "app/checkrun.h"
#include "app/listwarning.h"
#include "app/qtext.h"
#include "app/reviewwindow.h"
#include "check/dictionary.h"
#include "testing/windowtest.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#ifdef _WIN32
#include "testing/heldfile.h"
#else
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <vector>

namespace varlenc::testing {
namespace {

QString Q(const std::filesystem::path& path) {
    return QPath(path);
}

// Twelve nouns none of which is in the fixture's list, two of them regular.
std::string OtherNouns() {
    std::string text;
    for (const char* noun : {"lion", "chat", "époux", "loup", "acteur", "musicien", "jumeau",
                             "criminel", "orphelin", "veuf"}) {
        text += NounLine(noun, "R") + "\n";
    }
    // The code "-" marks a regular noun. Ten nouns coded "R" and these two make twelve, and ten
    // remain once regular nouns are excluded.
    return text + NounLine("ours", "-") + "\n" + NounLine("marquis", "-") + "\n";
}

// Starts with a second folder of valid lists, ready to be opened in place of the fixture's own.
// Open and Reload trigger the real menu actions and return the message box that appeared, with an
// empty text when there was none. The Chooser fields keep what the last folder request was given.
class ListCommands : public TWindowTest {
protected:
    ListCommands() {
        Other.Write("substantifs.txt", OtherNouns());
        // No noun above has the code "I", so the irregular list may be empty. The file must still
        // exist, since a missing one makes the reading fail.
        Other.Write("irreguliers.txt", "");
    }

    const TExercise& Exercise() const { return fVarlenc->Exercise(); }
    QPushButton* Button() const { return Find<QPushButton>("btQuestion"); }

    // "Ouvrir un dossier de listes…" answered with `folder` (empty: Cancel); gives the message
    // shown, if any.
    TShownMessage Open(const std::filesystem::path& folder) {
        // The window keeps this chooser after Open returns, so the folder is captured by value.
        // The fields it writes belong to the fixture.
        fVarlenc->SetFolderChooser(
            [this, folder](QWidget* parent, const QString& caption, const QString& start) {
                ChooserParent = parent;
                ChooserCaption = caption;
                ChooserStart = start;
                return folder.empty() ? QString() : Q(folder);
            });
        TShownMessage shown;
        // Set up before the trigger, because a message box blocks inside Trigger until something
        // answers it. The message is declared first so that it outlives the object that fills it.
        TModalAnswer modal(shown);
        Trigger("mExerciseOpen");
        return shown;
    }
    TShownMessage Reload() {
        TShownMessage shown;
        TModalAnswer modal(shown);
        Trigger("mExerciseReload");
        return shown;
    }
    // Asks one question and leaves it waiting for its reply.
    void AskOne() {
        // One click asks a question and the next one judges the reply; "Réponse" on the button
        // means that a question is waiting.
        Click("btQuestion");
        ASSERT_EQ(Button()->text(), "Réponse");
    }

    // The state of an exercise that is ready but not begun: no question shown, the button enabled,
    // no tooltip left from a failed read. The argument is the length of the exercise, which can be
    // lower than the number of nouns.
    void ExpectReady(std::int32_t questions) {
        EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question:");
        EXPECT_EQ(Text("edMasc"), "");
        EXPECT_EQ(Button()->text(), "Commencer");
        EXPECT_TRUE(Button()->isEnabled());
        EXPECT_EQ(Button()->toolTip(), "");
        EXPECT_EQ(Exercise().ExerciseQuestions(), questions);
    }

    TTempDir Other;
    QWidget* ChooserParent = nullptr;
    QString ChooserCaption;
    QString ChooserStart;
};

TEST_F(ListCommands, OpeningAFolderReadsItsListsAndStartsANewExerciseWithTheSettings) {
    StartDrill();
    // Set before the other folder is opened, to show that the option outlives the change of lists.
    Trigger("mOptionsRegExclude");
    // Leaves a question open, so that the new exercise has something to clear away.
    AskOne();
    const TShownMessage shown = Open(Other.Path());
    EXPECT_EQ(shown.Text, "");
    EXPECT_EQ(ChooserParent, fVarlenc);
    EXPECT_EQ(ChooserCaption, "Ouvrir un dossier de listes");
    // The dialog is offered the working directory, which is still the fixture's folder at that
    // moment.
    EXPECT_EQ(ChooserStart, Q(Dir.Path()));
    EXPECT_EQ(std::filesystem::current_path(), Other.Path());
    EXPECT_EQ(Exercise().NounCount(), 12);
    // The exclusion stays on, so the count comes down to the ten nouns that are not regular.
    EXPECT_TRUE(Find<QAction>("mOptionsRegExclude")->isChecked());
    ExpectReady(10);
    Click("btQuestion");
    EXPECT_EQ(Find<QLabel>("laQuestion")->text(), "Question 1 / 10");
    const QString asked = Text("edMasc");
    // Dropping the first three characters removes the article, as in "un lion". The space added
    // after the noun makes the whole word match, not just the beginning of a longer one.
    EXPECT_TRUE(OtherNouns().find(asked.mid(3).toStdString() + " ") != std::string::npos)
        << asked.toStdString();
}

TEST_F(ListCommands, CancelAndAFolderWithoutANounListChangeNothing) {
    StartDrill();
    AskOne();
    const QString asked = Text("edMasc");
    const TShownMessage cancelled = Open({});
    EXPECT_EQ(cancelled.Text, "");

    TTempDir empty;
    empty.Write("irreguliers.txt", "roi - reine\n");
    const TShownMessage refused = Open(empty.Path());
    EXPECT_EQ(refused.Caption, "Ouvrir un dossier de listes");
    EXPECT_EQ(refused.Icon, QMessageBox::Warning);
    EXPECT_EQ(refused.Text, "Le dossier «\u00a0" + Q(empty.Path()) +
                                "\u00a0» ne contient pas de fichier substantifs.txt. Les listes en "
                                "cours restent en place.");

    for (const char* step : {"cancel", "refused"}) {
        SCOPED_TRACE(step);
        EXPECT_EQ(std::filesystem::current_path(), Dir.Path());
        EXPECT_EQ(Exercise().NounCount(), 24);
        EXPECT_EQ(Text("edMasc"), asked);
        EXPECT_EQ(Button()->text(), "Réponse");
    }
}

// A folder's name reaches the messages as it is, but what in it would reverse the rest of the
// line shows as a mark.
TEST_F(ListCommands, AFolderNameThatWouldReorderTheMessageShowsAsAMark) {
    StartDrill();
    TTempDir base;
    const std::filesystem::path folder = base.Path() / u8"\u202Eselitsil";
    std::filesystem::create_directory(folder);
    const QString shown = QDir::toNativeSeparators(Q(base.Path()) + "/⟨U+202E⟩selitsil");
    EXPECT_EQ(Open(folder).Text, "Le dossier «\u00a0" + shown +
                                     "\u00a0» ne contient pas de fichier substantifs.txt. Les "
                                     "listes en cours restent en place.");

    base.Write("\u202Eselitsil/substantifs.txt", OtherNouns());
    base.Write("\u202Eselitsil/irreguliers.txt", "");
    EXPECT_EQ(Open(folder).Text, "");
#ifndef _WIN32
    // Windows renames no folder that a program works in.
    std::filesystem::rename(folder, base.Path() / "ailleurs");
    EXPECT_EQ(Reload().Text, "Le dossier de listes «\u00a0" + shown +
                                 "\u00a0» n'existe plus\u00a0: choisissez Exercice > Ouvrir un "
                                 "dossier de listes….");
#endif
}

TEST_F(ListCommands, AFailedOpenKeepsTheListsAndTheExercise) {
    StartDrill();
    Trigger("mExerciseReview");
    auto* bilan = fVarlenc->findChild<QTableWidget*>("tbQuestions");
    ASSERT_NE(bilan, nullptr);
    // A mistake, a right reply, and a question waiting for its reply.
    Click("btQuestion");
    TypeText(Find<QLineEdit>("edFem"), "une faute");
    Click("btQuestion");
    Click("btQuestion");
    TypeText(Find<QLineEdit>("edFem"), QString::fromStdString(Exercise().Answer1()));
    Click("btQuestion");
    AskOne();
    const QString asked = Text("edMasc");
    const std::vector<QString> score{Text("edQuestions"), Text("edCorrect"), Text("edFalse"),
                                     Text("edSuccess")};
    ASSERT_EQ(bilan->rowCount(), 2);
    const QString firstRow = bilan->item(0, ColMasculine)->text();

    // The new folder's noun list reads well; its irregular list is a folder.
    std::filesystem::remove(Other.Path() / "irreguliers.txt");
    std::filesystem::create_directory(Other.Path() / "irreguliers.txt");
    const TShownMessage error = Open(Other.Path());
    EXPECT_EQ(error.Caption, "window_tests");
    EXPECT_EQ(error.Text, "File \"irreguliers.txt\" is not a regular file.");
    EXPECT_EQ(error.Icon, QMessageBox::Critical);

    EXPECT_EQ(std::filesystem::current_path(), Dir.Path());
    EXPECT_EQ(Exercise().NounCount(), 24);
    EXPECT_EQ(Text("edMasc"), asked);
    EXPECT_EQ((std::vector<QString>{Text("edQuestions"), Text("edCorrect"), Text("edFalse"),
                                    Text("edSuccess")}),
              score);
    EXPECT_EQ(Button()->text(), "Réponse");
    EXPECT_TRUE(Button()->isEnabled());
    EXPECT_EQ(Button()->toolTip(), "");
    EXPECT_EQ(bilan->rowCount(), 2);
    EXPECT_EQ(bilan->item(0, ColMasculine)->text(), firstRow);
    EXPECT_TRUE(Find<QAction>("mExerciseRetry")->isEnabled());

    // The exercise goes on where it was.
    TypeText(Find<QLineEdit>("edFem"), QString::fromStdString(Exercise().Answer1()));
    Click("btQuestion");
    EXPECT_EQ(Text("edEval"), "Réponse correcte");
    EXPECT_EQ(Text("edCorrect"), "2");
    EXPECT_EQ(bilan->rowCount(), 3);
}

// Without lists in use there is nothing to keep: the folder chosen becomes the working one, and
// the grey button names the file and says what to do about it.
TEST_F(ListCommands, WithoutListsAFailedOpenSaysWhichFileAndWhy) {
    // A pipe with no writer: the start-up must not wait on it.
    std::filesystem::remove(Dir.Path() / "substantifs.txt");
#ifdef _WIN32
    // Windows has no pipes among the files; a folder is not a regular file either.
    std::filesystem::create_directory(Dir.Path() / "substantifs.txt");
#else
    ASSERT_EQ(::mkfifo((Dir.Path() / "substantifs.txt").c_str(), 0600), 0);
#endif
    {
        TShownMessage startUp;
        TModalAnswer modal(startUp);
        StartDrill();
        EXPECT_EQ(startUp.Text, "File \"substantifs.txt\" is not a regular file.");
    }
    EXPECT_FALSE(Button()->isEnabled());
    EXPECT_EQ(Button()->toolTip(),
              "Les listes de mots n'ont pas pu être lues\u00a0: substantifs.txt "
              "n'est pas un fichier ordinaire (un dossier, un tube ou un "
              "périphérique porte son nom). Mettez la liste elle-même à sa "
              "place, puis choisissez Exercice > Recharger les listes.");
    std::filesystem::remove(Other.Path() / "irreguliers.txt");
    std::filesystem::create_directory(Other.Path() / "irreguliers.txt");
    EXPECT_EQ(Open(Other.Path()).Text, "File \"irreguliers.txt\" is not a regular file.");
    EXPECT_EQ(std::filesystem::current_path(), Other.Path());
    EXPECT_FALSE(Button()->isEnabled());
    const QString tooltip = Button()->toolTip();
    EXPECT_EQ(tooltip,
              "Les listes du dossier «\u00a0" + Q(Other.Path()) +
                  "\u00a0» n'ont pas pu être lues\u00a0: irreguliers.txt n'est pas un fichier "
                  "ordinaire (un dossier, un tube ou un périphérique porte son nom). "
                  "Mettez la liste elle-même à sa place, puis choisissez Exercice > "
                  "Recharger les listes.");
    Trigger("mExerciseNew");
    EXPECT_FALSE(Button()->isEnabled());

    std::filesystem::remove(Other.Path() / "irreguliers.txt");
    EXPECT_EQ(Reload().Text, "File not found.");
    EXPECT_EQ(Button()->toolTip(), "Les listes du dossier «\u00a0" + Q(Other.Path()) +
                                       "\u00a0» n'ont pas pu être lues\u00a0: irreguliers.txt est "
                                       "introuvable. Placez-le dans ce dossier, puis choisissez "
                                       "Exercice > Recharger les listes, ou ouvrez un autre "
                                       "dossier (Exercice > Ouvrir un dossier de listes…).");
    const std::filesystem::path irregulars = Other.Path() / "irreguliers.txt";
#ifndef _WIN32
    // Two links that lead to each other: the system's words name no file and say nothing of a
    // loop, and the disk is not to blame. (Symbolic links need a privilege on Windows.)
    std::filesystem::create_symlink(Other.Path() / "lien", irregulars);
    std::filesystem::create_symlink(irregulars, Other.Path() / "lien");
    EXPECT_EQ(Reload().Text, "Le lien symbolique irreguliers.txt renvoie à lui-même, directement "
                             "ou par d'autres liens\u00a0: aucune liste ne peut être lue par lui.");
    EXPECT_EQ(Button()->toolTip(),
              "Les listes du dossier «\u00a0" + Q(Other.Path()) +
                  "\u00a0» n'ont pas pu être lues\u00a0: irreguliers.txt est un lien "
                  "symbolique qui renvoie à lui-même, directement ou par "
                  "d'autres liens. Mettez la liste elle-même à sa place, "
                  "puis choisissez Exercice > Recharger les listes.");
    std::filesystem::remove(irregulars);
#endif
    Other.Write("irreguliers.txt", "");
    EXPECT_EQ(Reload().Text, "");
    ExpectReady(12);
}

// A working folder deleted before the start, or a list folder deleted while the drill runs, is
// named and told as gone, not as the system's "cannot get current path".
TEST_F(ListCommands, AListFolderThatIsGoneIsNamed) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows deletes no folder that a program works in";
#endif
    const std::filesystem::path gone = Dir.Path() / "parti";
    std::filesystem::create_directory(gone);
    std::filesystem::current_path(gone);
    std::filesystem::remove(gone);
    const QString text =
        "Le dossier de listes «\u00a0" + Q(gone) +
        "\u00a0» n'existe plus\u00a0: choisissez Exercice > Ouvrir un dossier de listes….";
    {
        TShownMessage startUp;
        TModalAnswer modal(startUp);
        StartDrill();
        EXPECT_EQ(startUp.Text, text);
    }
    EXPECT_FALSE(Button()->isEnabled());
    EXPECT_EQ(Button()->toolTip(),
              "Les listes de mots n'ont pas pu être lues\u00a0: le dossier «\u00a0" + Q(gone) +
                  "\u00a0» n'existe plus. Choisissez un autre dossier "
                  "(Exercice > Ouvrir un dossier de listes…).");

    // Opened, then deleted: the lists in use stay, and the reload says why it cannot read.
    EXPECT_EQ(Open(Other.Path()).Text, "");
    ExpectReady(12);
    const std::filesystem::path moved = Dir.Path() / "ailleurs";
    std::filesystem::rename(Other.Path(), moved);
    EXPECT_EQ(Reload().Text,
              "Le dossier de listes «\u00a0" + Q(Other.Path()) +
                  "\u00a0» n'existe plus\u00a0: choisissez Exercice > Ouvrir un dossier de "
                  "listes….");
    EXPECT_TRUE(Button()->isEnabled());
    std::filesystem::rename(moved, Other.Path());
}

TEST_F(ListCommands, ReloadingAfterAnEditReadsTheNewListAndKeepsTheCount) {
    StartDrill();
    TModalAnswer count([](QWidget* modal) {
        auto* box = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(box, nullptr);
        // Twelve is below the thirteen nouns written further down, so an exercise of twelve shows
        // that the setting was kept and not replaced by the size of the new list.
        box->setTextValue("12");
        box->accept();
    });
    Trigger("mOptionsQuestions");
    ASSERT_TRUE(count.Answered());
    AskOne();
    // Twelve nouns and "roi" make thirteen. "roi" has the code "I", and the irregular list of the
    // fixture's folder is left as it was.
    Dir.Write("substantifs.txt", OtherNouns() + NounLine("roi", "I") + "\n");
    EXPECT_EQ(Reload().Text, "");
    EXPECT_EQ(Exercise().NounCount(), 13);
    ExpectReady(12);
    // The irregular list was reread too.
    EXPECT_EQ(Exercise().Irregulars().size(), 2U);

    // A failed reload keeps the lists just read.
    std::filesystem::remove(Dir.Path() / "substantifs.txt");
    // The read throws before a new exercise is started, so both the thirteen nouns and the length
    // of twelve remain.
    EXPECT_EQ(Reload().Text, "File not found.");
    EXPECT_EQ(Exercise().NounCount(), 13);
    ExpectReady(12);
}

TEST_F(ListCommands, TheFolderDialogStartsInTheWorkingDirectory) {
    StartDrill();
    QString start;
    TModalAnswer modal(
        [&](QWidget* widget) {
            auto* dialog = qobject_cast<QFileDialog*>(widget);
            ASSERT_NE(dialog, nullptr);
            start = dialog->directory().absolutePath();
            dialog->setDirectory(Q(Other.Path()));
            static_cast<QDialog*>(dialog)->accept();
        },
        "QFileDialog");
    Trigger("mExerciseOpen");
    ASSERT_TRUE(modal.Answered());
    // Qt gives its paths with slashes on every system.
    EXPECT_EQ(QDir::toNativeSeparators(start), Q(Dir.Path()));
    EXPECT_EQ(std::filesystem::current_path(), Other.Path());
    EXPECT_EQ(Exercise().NounCount(), 12);
}

class CheckWindow : public ListCommands {
protected:
    QWidget* Window() const {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (widget->isVisible() && widget->windowTitle() == "Vérification des listes") {
                return widget;
            }
        }
        return nullptr;
    }
    std::vector<std::vector<QString>> Rows() const {
        const QAbstractItemModel* cells = Window()->findChild<QTableView*>("tbProblems")->model();
        std::vector<std::vector<QString>> rows;
        for (int i = 0; i < cells->rowCount(); ++i) {
            rows.emplace_back();
            for (int j = 0; j < cells->columnCount(); ++j) {
                rows.back().push_back(cells->index(i, j).data().toString());
            }
        }
        return rows;
    }
    // "Vérifier les listes…", and its report once the worker is done.
    void CheckLists() {
        Trigger("mExerciseCheck");
        WaitForReport();
    }
    void WaitForReport() {
        auto* run = fVarlenc->findChild<TCheckRun*>("checkRun");
        ASSERT_NE(run, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([run] { return !run->Running(); }, 60'000));
    }
    QString Summary() const { return Window()->findChild<QLabel*>("laSummary")->text(); }
    // The summary as a build without a dictionary (the Windows one) says it: the spelling line
    // comes after the counts.
    static QString Unspelled(const QString& summary) {
        if (HaveDictionarySupport()) {
            return summary;
        }
        const QString line =
            "Orthographe des féminins non vérifiée\u00a0: ce programme est construit "
            "sans dictionnaire.";
        const qsizetype end = summary.indexOf('\n');
        return end < 0 ? summary + "\n" + line : summary.left(end) + "\n" + line + summary.mid(end);
    }
};

// The drill keeps the folder it opened: the help, the reload and the check read it, whatever the
// working directory has become since.
TEST_F(CheckWindow, TheOpenedFolderIsReadWhateverTheWorkingDirectory) {
    StartDrill();
    Other.Write("help1.txt", "Aide du dossier ouvert.\n");
    EXPECT_EQ(Open(Other.Path()).Text, "");
    std::filesystem::current_path(Dir.Path());

    Trigger("mHelpGrammar");
    EXPECT_EQ(fHelp->findChild<QPlainTextEdit*>("edHelp")->toPlainText(),
              "Aide du dossier ouvert.");
    CheckLists();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->findChild<QLabel*>("laFolder")->text(),
              "Dossier\u00a0: " + Q(Other.Path()));
    EXPECT_TRUE(Summary().startsWith("12 substantifs (10 non réguliers)\u00a0: aucun problème."));
    Other.Write("substantifs.txt", OtherNouns() + NounLine("ami", "-") + "\n");
    EXPECT_EQ(Reload().Text, "");
    EXPECT_EQ(Exercise().NounCount(), 13);
}

TEST_F(CheckWindow, ShowsOneRowPerProblemBesideTheDrill) {
    // A wrong code, the same noun listed twice with another code, a line too short for a noun,
    // and an irregular entry no noun uses; none of them stops the drill.
    Dir.Write("substantifs.txt", FixtureNouns() + NounLine("étudiant", "R") + "\nchat  R\n");
    Dir.Write("irreguliers.txt", FixtureIrregulars() + "duc - duchesse\n");
    StartDrill();
    CheckLists();
    QWidget* window = Window();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(window->findChild<QLabel*>("laFolder")->text(), "Dossier\u00a0: " + Q(Dir.Path()));
    const bool spelled = HaveDictionarySupport();
    EXPECT_EQ(
        Summary(),
        Unspelled(spelled
                      ? "25 substantifs (15 non réguliers)\u00a0: 1 problème, 3 remarques."
                      : "25 substantifs (15 non réguliers)\u00a0: aucun problème, 3 remarques."));
    auto* table = window->findChild<QTableView*>("tbProblems");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->isVisible());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(table)->text(QAccessible::Name), "Problèmes");
    const QAbstractItemModel* cells = table->model();
    std::vector<QString> headers;
    for (int j = 0; j < cells->columnCount(); ++j) {
        headers.push_back(cells->headerData(j, Qt::Horizontal).toString());
    }
    EXPECT_EQ(headers,
              (std::vector<QString>{"Fichier", "Ligne", "Substantif", "Problème", "Règle"}));
    // By file, then by line, whatever order the checker found them in.
    std::vector<std::vector<QString>> expected = {
        {"substantifs.txt", "26", "étudiant", "substantif déjà dans la liste (ligne 18)", ""},
        {"substantifs.txt", "27", "", "ligne trop courte\u00a0: le code doit être en colonne 31",
         ""},
        {"irreguliers.txt", "3", "duc", "entrée qu'aucun substantif irrégulier n'utilise", ""},
    };
    if (spelled) {
        expected.insert(expected.begin(),
                        {"substantifs.txt", "26", "étudiant",
                         "mot inconnu du dictionnaire\u00a0: étudiantte", "-t → -tte"});
    }
    EXPECT_EQ(Rows(), expected);

    // Line numbers read as numbers, the problem takes the width the other columns leave, the
    // cells are the checker's words and cannot be edited, and the focus waits on "Fermer".
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    for (int i = 0; i < cells->rowCount(); ++i) {
        EXPECT_EQ(cells->index(i, 1).data(Qt::TextAlignmentRole).toInt(),
                  Qt::AlignRight | Qt::AlignVCenter)
            << i;
    }
    QHeaderView* header = table->horizontalHeader();
    int widths = 0;
    for (int j = 0; j < cells->columnCount(); ++j) {
        widths += header->sectionSize(j);
    }
    EXPECT_EQ(widths, table->viewport()->width());
    for (int j : {0, 1, 2, 4}) {
        EXPECT_GT(header->sectionSize(3), header->sectionSize(j)) << j;
    }
    // A wider window widens the problem column alone.
    std::vector<int> sizes;
    sizes.reserve(static_cast<std::size_t>(cells->columnCount()));
    for (int j = 0; j < cells->columnCount(); ++j) {
        sizes.push_back(header->sectionSize(j));
    }
    window->resize(window->width() + 200, window->height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return header->sectionSize(3) > sizes[3]; }, 5'000));
    for (int j : {0, 1, 2, 4}) {
        EXPECT_EQ(header->sectionSize(j), sizes[static_cast<std::size_t>(j)]) << j;
    }
    // Neither a double click, F2 nor typing opens an editor on a cell.
    table->setCurrentIndex(cells->index(0, 3));
    const QPoint cell = table->visualRect(cells->index(0, 3)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
    QTest::keyClick(table->viewport(), Qt::Key_F2);
    QTest::keyClicks(table->viewport(), "x");
    EXPECT_EQ(table->findChild<QLineEdit*>(), nullptr);
    EXPECT_EQ(cells->index(0, 3).data().toString(), expected[0][3]);
    auto* close = window->findChild<QPushButton*>("btClose");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), "Fermer");
    table->setFocus();
    CheckLists();
    EXPECT_EQ(window->focusWidget(), close);

    // It stands beside the drill, which goes on.
    Click("btQuestion");
    EXPECT_EQ(Button()->text(), "Réponse");
    EXPECT_TRUE(window->isVisible());
}

TEST_F(CheckWindow, SaysWhenTheListsAreCleanAndFollowsTheListsInUse) {
    StartDrill();
    CheckLists();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(
        Summary(),
        Unspelled("24 substantifs (14 non réguliers)\u00a0: aucun problème.\n"
                  "Les listes sont sans problème\u00a0: elles peuvent être données aux élèves."));
    EXPECT_TRUE(Rows().empty());
    EXPECT_FALSE(Window()->findChild<QTableView*>("tbProblems")->isVisible());

    // Opening another folder while it is shown checks the new lists.
    Other.Write("substantifs.txt", OtherNouns() + NounLine("neveu", "I") + "\n");
    Open(Other.Path());
    {
        // The drill warns of neveu in a message of its own once its check is done.
        TShownMessage warned;
        TModalAnswer modal(warned);
        auto* warning = fVarlenc->findChild<TListWarning*>("listWarning");
        ASSERT_NE(warning, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([warning] { return !warning->Running(); }, 20'000));
        EXPECT_EQ(warned.Text,
                  "Attention\u00a0: 1 substantif laissé de côté par l'exercice (neveu) — "
                  "voir Exercice > Vérifier les listes…");
    }
    WaitForReport();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->findChild<QLabel*>("laFolder")->text(),
              "Dossier\u00a0: " + Q(Other.Path()));
    EXPECT_EQ(Summary(), Unspelled("13 substantifs (11 non réguliers)\u00a0: 1 problème."));
    EXPECT_EQ(Rows(), (std::vector<std::vector<QString>>{{"substantifs.txt", "13", "neveu",
                                                          "entrée manquante dans irreguliers.txt",
                                                          "irrégulier"}}));

    // A list that cannot be read is said so, and the close button hides the window.
    std::filesystem::remove(Other.Path() / "irreguliers.txt");
    CheckLists();
    EXPECT_EQ(Summary(),
              "Lecture impossible\u00a0: irreguliers.txt est introuvable. Placez-le dans ce "
              "dossier, puis choisissez Exercice > Recharger les listes, ou ouvrez un "
              "autre dossier (Exercice > Ouvrir un dossier de listes…).");
    EXPECT_TRUE(Rows().empty());
    QWidget* window = Window();
    QTest::mouseClick(window->findChild<QPushButton*>("btClose"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(fVarlenc->isVisible());
}

TEST_F(CheckWindow, CountsUpToOneInTheSingularAndCallsCleanOnlyListsWithoutRows) {
    struct TCase {
        const char* Name;
        std::string Nouns;
        std::string Irregulars;
        QString Summary;
        std::size_t Rows;
    };
    const TCase cases[] = {
        {"one regular noun", NounLine("ami", "-") + "\n", "",
         "1 substantif (0 non régulier)\u00a0: aucun problème.\n"
         "Les listes sont sans problème\u00a0: elles peuvent être données aux élèves.",
         0},
        {"one non-regular noun", NounLine("roi", "I") + "\n", "roi - reine\n",
         "1 substantif (1 non régulier)\u00a0: aucun problème.\n"
         "Les listes sont sans problème\u00a0: elles peuvent être données aux élèves.",
         0},
        {"a remark only", FixtureNouns(), FixtureIrregulars() + "duc - duchesse\n",
         "24 substantifs (14 non réguliers)\u00a0: aucun problème, 1 remarque.", 1},
    };
    StartDrill();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Dir.Write("substantifs.txt", c.Nouns);
        Dir.Write("irreguliers.txt", c.Irregulars);
        CheckLists();
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Summary(), Unspelled(c.Summary));
        EXPECT_EQ(Rows().size(), c.Rows);
    }
}

TEST_F(CheckWindow, OnceClosedItStaysClosedOnAReload) {
    StartDrill();
    CheckLists();
    QWidget* window = Window();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->findChild<QPushButton*>("btClose"), Qt::LeftButton);
    ASSERT_EQ(Window(), nullptr);
    EXPECT_EQ(Reload().Text, "");
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Open(Other.Path()).Text, "");
    EXPECT_EQ(Window(), nullptr);
}

TEST_F(CheckWindow, AnUnreadableListOfAcceptedWordsLeavesOnlyTheSpellingOut) {
    if (!HaveDictionarySupport()) {
        GTEST_SKIP() << "built without a dictionary, which never reads the accepted words";
    }
    Dir.Write("substantifs.txt",
              FixtureNouns() + NounLine("étudiant", "R") + "\n" + NounLine("neveu", "I") + "\n");
    const std::filesystem::path accepted = Dir.Path() / "mots-acceptes.txt";
#ifdef _WIN32
    // A file another program holds open without sharing it cannot be opened.
    Dir.Write("mots-acceptes.txt", "étudiante\n");
    {
        const THeldFile held(accepted);
        ASSERT_TRUE(held.Held());
        StartDrill();
        Trigger("mExerciseCheck");
    }
#else
    // A socket exists but cannot be opened, even by root.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(accepted.string().size(), sizeof address.sun_path);
    std::strncpy(address.sun_path, accepted.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    StartDrill();
    CheckLists();
    ::close(socket);
#endif
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Summary(), "26 substantifs (16 non réguliers)\u00a0: 1 problème, 1 remarque.\n"
                         "Orthographe des féminins non vérifiée\u00a0: la liste de mots acceptés " +
                             Q(accepted) + " ne peut pas être lue.");
    // The unknown word is no longer found; the rest of the check still is.
    EXPECT_EQ(Rows(), (std::vector<std::vector<QString>>{
                          {"substantifs.txt", "26", "étudiant",
                           "substantif déjà dans la liste (ligne 18)", ""},
                          {"substantifs.txt", "27", "neveu",
                           "entrée manquante dans irreguliers.txt", "irrégulier"}}));
}

// Checks that wait until the test lets each go, the n-th giving the summary "rapport n": what the
// window does meanwhile is then a matter of order, not of speed.
class TGatedChecks {
public:
    TCheckJob Job() {
        return [this](const std::filesystem::path&, TCheckProgress& progress) {
            const int call = Calls_++;
            progress.Nouns = 1234;
            Gates_[call].get_future().wait_for(std::chrono::seconds(30));
            Abandoned_[call] = progress.Abandoned.load();
            TCheckReport report;
            report.Summary = "rapport " + std::to_string(call);
            return report;
        };
    }
    void Let(int call) { Gates_[call].set_value(); }
    int Calls() const { return Calls_; }
    bool Abandoned(int call) const { return Abandoned_[call]; }

private:
    std::array<std::promise<void>, 2> Gates_;
    std::array<std::atomic<bool>, 2> Abandoned_{};
    std::atomic<int> Calls_{0};
};

TEST_F(CheckWindow, TheWindowAnswersWhileTheCheckRunsAndSaysHowFarItGot) {
    StartDrill();
    TGatedChecks checks;
    fVarlenc->SetCheckJob(checks.Job());
    Trigger("mExerciseCheck");
    QWidget* window = Window();
    ASSERT_NE(window, nullptr);
    auto* run = fVarlenc->findChild<TCheckRun*>("checkRun");
    EXPECT_TRUE(run->Running());
    EXPECT_EQ(Summary(), "Vérification en cours…");
    EXPECT_TRUE(window->findChild<QProgressBar*>("pbChecking")->isVisible());
    EXPECT_FALSE(window->findChild<QTableView*>("tbProblems")->isVisible());
    // A timer set after the request fires while the check still runs, the count of nouns shows,
    // and the drill takes clicks.
    bool fired = false;
    QTimer::singleShot(0, [&fired] { fired = true; });
    ASSERT_TRUE(QTest::qWaitFor([&fired] { return fired; }, 5'000));
    EXPECT_TRUE(run->Running());
    auto* count = window->findChild<QLabel*>("laProgress");
    EXPECT_TRUE(QTest::qWaitFor(
        [count] { return count->text() == QString::fromUtf8("1\u202F234 substantifs vérifiés"); },
        5'000))
        << count->text().toStdString();
    Click("btQuestion");
    EXPECT_EQ(Button()->text(), "Réponse");

    checks.Let(0);
    WaitForReport();
    EXPECT_EQ(Summary(), "rapport 0");
    EXPECT_FALSE(window->findChild<QProgressBar*>("pbChecking")->isVisible());
    EXPECT_FALSE(checks.Abandoned(0));
}

// A reload while a check runs checks again, and only the newer report is shown; closing the
// window gives its check up, whose report is never shown.
TEST_F(CheckWindow, TheNewestRequestWinsAndClosingGivesTheCheckUp) {
    StartDrill();
    auto* run = fVarlenc->findChild<TCheckRun*>("checkRun");
    for (const bool close : {false, true}) {
        SCOPED_TRACE(close ? "closed, then asked again" : "reloaded");
        TGatedChecks checks;
        fVarlenc->SetCheckJob(checks.Job());
        Trigger("mExerciseCheck");
        ASSERT_TRUE(QTest::qWaitFor([&checks] { return checks.Calls() == 1; }, 5'000));
        if (close) {
            QTest::mouseClick(Window()->findChild<QPushButton*>("btClose"), Qt::LeftButton);
            EXPECT_FALSE(run->Running());
            EXPECT_EQ(Window(), nullptr);
            Trigger("mExerciseCheck");
        } else {
            EXPECT_EQ(Reload().Text, "");
        }
        // The second check starts once the first has given up, which has then posted its
        // report: handled now, it must change nothing.
        checks.Let(0);
        ASSERT_TRUE(QTest::qWaitFor([&checks] { return checks.Calls() == 2; }, 5'000));
        QCoreApplication::processEvents();
        EXPECT_TRUE(checks.Abandoned(0));
        EXPECT_EQ(Summary(), "Vérification en cours…");
        checks.Let(1);
        WaitForReport();
        EXPECT_FALSE(checks.Abandoned(1));
        EXPECT_EQ(Summary(), "rapport 1");
    }
}

// A right-to-left override would show "chanteur" for a noun no learner can type, and reverse
// the rest of the warning line: every window shows it as a mark instead.
TEST_F(CheckWindow, ControlsThatReorderTextShowAsMarksInEveryWindow) {
    Dir.Write("substantifs.txt",
              NounLine("\u202Eruetnahc", "-") + "\n" + NounLine("\u202Euojib", "R") + "\n");
    Dir.Write("irreguliers.txt", "");
    StartDrill();
    auto* warning = fVarlenc->findChild<TListWarning*>("listWarning");
    ASSERT_TRUE(QTest::qWaitFor([warning] { return !warning->Running(); }, 20'000));
    EXPECT_EQ(Find<QLabel>("laWarning")->text(),
              "Attention\u00a0: 1 substantif laissé de côté par l'exercice (⟨U+202E⟩uojib) — "
              "voir Exercice > Vérifier les listes…");

    CheckLists();
    ASSERT_NE(Window(), nullptr);
    const std::vector<std::vector<QString>> rows = Rows();
    // Both nouns are told; the first also as unknown to the dictionary, where there is one.
    ASSERT_GE(rows.size(), 3U);
    const QString bidi = "caractère de contrôle bidirectionnel U+202E, qui inverse l'ordre du "
                         "texte affiché\u00a0: supprimez-le";
    EXPECT_EQ(rows.front(),
              (std::vector<QString>{"substantifs.txt", "1", "⟨U+202E⟩ruetnahc", bidi, ""}));
    EXPECT_EQ(rows[rows.size() - 2],
              (std::vector<QString>{"substantifs.txt", "2", "⟨U+202E⟩uojib", bidi, ""}));
    EXPECT_EQ(rows.back()[2], "⟨U+202E⟩uojib");
    for (const std::vector<QString>& row : rows) {
        for (const QString& cell : row) {
            EXPECT_FALSE(cell.contains(QChar(0x202E))) << cell.toStdString();
        }
    }
    // Without the noun that stops the drill: the question box, the verdict and the Bilan.
    Dir.Write("substantifs.txt", NounLine("\u202Eruetnahc", "-") + "\n");
    EXPECT_EQ(Reload().Text, "");
    Click("btQuestion");
    EXPECT_EQ(Text("edMasc"), "un ⟨U+202E⟩ruetnahc");
    TypeText(Find<QLineEdit>("edFem"), "une chanteuse");
    {
        // One noun: the exercise ends with it.
        TShownMessage end;
        TModalAnswer modal(end);
        Click("btQuestion");
    }
    EXPECT_EQ(Text("edEval"), "Faux! Réponse correcte: une ⟨U+202E⟩ruetnahce");
    Trigger("mExerciseReview");
    auto* bilan = fVarlenc->findChild<TfReview*>()->findChild<QTableWidget*>();
    ASSERT_NE(bilan, nullptr);
    ASSERT_EQ(bilan->rowCount(), 1);
    EXPECT_EQ(bilan->item(0, ColMasculine)->text(), "un ⟨U+202E⟩ruetnahc");
    EXPECT_EQ(bilan->item(0, ColAccepted)->text(), "une ⟨U+202E⟩ruetnahce");
}

} // namespace
} // namespace varlenc::testing
