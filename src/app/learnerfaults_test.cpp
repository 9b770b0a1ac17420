// Faults a learner met in the window: long texts, double clicks, cut captions and a grey
// button that said nothing.

#include "app/dialogwidth.h"
#include "testing/windowtest.h"

#include <QAccessible>
#include <QAction>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <optional>

namespace varlenc::testing {
namespace {

const char* const ReadOnlyBoxes[] = {"edMasc",    "edEval",  "edQuestions",
                                     "edCorrect", "edFalse", "edSuccess"};

class LearnerFaults : public TWindowTest {
protected:
    const TExercise& Exercise() const { return fVarlenc->Exercise(); }

    void ReplyWrong() {
        Click("btQuestion");
        TypeText(Find<QLineEdit>("edFem"), "une faute");
        Click("btQuestion");
    }
};

TEST_F(LearnerFaults, ALongVerdictShowsItsStart) {
    Dir.Write("substantifs.txt",
              NounLine("directeur général adjoint", "I") + "\n" + NounLine("ami", "-") + "\n");
    Dir.Write("irreguliers.txt", "directeur général adjoint - directrice générale adjointe, "
                                 "directrice générale et adjointe\n");
    StartDrill();
    do {
        Trigger("mExerciseNew");
        ReplyWrong();
    } while (Text("edMasc") != "un directeur général adjoint");
    QLineEdit* edEval = Find<QLineEdit>("edEval");
    ASSERT_GT(edEval->fontMetrics().horizontalAdvance(edEval->text()), edEval->width());
    EXPECT_TRUE(edEval->text().startsWith("Faux! Réponse correcte: une directrice"));
    for (const char* name : ReadOnlyBoxes) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Find<QLineEdit>(name)->cursorPosition(), 0);
    }
    // The caret, and so the view, is at the left edge of the box.
    EXPECT_LT(edEval->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 12);
}

// The boxes the program fills have no length limit; the reply box takes 200 characters, far
// beyond any feminine, so that a reply cannot grow without end, by keys or by the letter buttons.
TEST_F(LearnerFaults, OnlyTheReplyBoxHasALengthLimit) {
    const QString feminine(40000, QChar('e'));
    Dir.Write("substantifs.txt", NounLine("roi", "I") + "\n");
    Dir.Write("irreguliers.txt", "roi - " + feminine.toStdString() + "\n");
    StartDrill();
    Click("btQuestion");
    QLineEdit* edFem = Find<QLineEdit>("edFem");
    EXPECT_EQ(edFem->maxLength(), 200);
    edFem->setText(QString(199, QChar('a')));
    Click("btEaigu");
    EXPECT_EQ(edFem->text(), QString(199, QChar('a')) + "é");
    Click("btEgrave");
    QTest::keyClick(edFem, Qt::Key_B);
    EXPECT_EQ(edFem->text().size(), 200);
    {
        TShownMessage end;
        TModalAnswer modal(end);
        Click("btQuestion");
    }
    EXPECT_EQ(Text("edEval"), "Faux! Réponse correcte: une " + feminine);
}

// The reply as compared sits right under the verdict, in the reply box's font, and a screen
// reader says it plainly rather than as one garbled word.
TEST_F(LearnerFaults, TheMarkedReplyIsUnderTheVerdictAndSaidPlainly) {
    Dir.Write("substantifs.txt", NounLine("protecteur", "R") + "\n" + NounLine("ami", "-") + "\n");
    StartDrill();
    Click("btQuestion");
    if (Text("edMasc") != "un protecteur") {
        TypeText(Find<QLineEdit>("edFem"), "une amie");
        Click("btQuestion");
        Click("btQuestion");
    }
    ASSERT_EQ(Text("edMasc"), "un protecteur");
    TypeText(Find<QLineEdit>("edFem"), "une protecteuse");
    {
        TShownMessage end;
        TModalAnswer modal(end);
        Click("btQuestion");
    }
    auto* marked = Find<QLabel>("laGapReply");
    QLineEdit* edEval = Find<QLineEdit>("edEval");
    EXPECT_EQ(marked->parentWidget(), edEval->parentWidget());
    EXPECT_EQ(marked->x(), edEval->x());
    EXPECT_EQ(marked->width(), edEval->width());
    EXPECT_GE(marked->y(), edEval->geometry().bottom());
    EXPECT_LE(marked->y(), edEval->geometry().bottom() + 10);
    EXPECT_LE(marked->geometry().bottom(), 300);
    EXPECT_EQ(marked->font().pixelSize(), Find<QLineEdit>("edFem")->font().pixelSize());
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(marked);
    EXPECT_EQ(spoken->text(QAccessible::Description),
              "tapé\u00a0: une protecteuse\u00a0; attendu\u00a0: une protectrice");
    // The next question leaves nothing of it.
    Trigger("mExerciseNew");
    EXPECT_EQ(marked->text(), "");
    EXPECT_EQ(spoken->text(QAccessible::Description), "");
}

// A reply as long as the box takes hides neither the Écart sentence nor the ends of the reply.
TEST_F(LearnerFaults, ALongReplyHidesNothing) {
    Dir.Write("substantifs.txt", NounLine("acteur", "R") + "\n");
    StartDrill();
    Click("btQuestion");
    const QString reply = "une actrice " + QString(188, QChar('x'));
    QLineEdit* edFem = Find<QLineEdit>("edFem");
    edFem->setText(reply + "yyy");
    ASSERT_EQ(edFem->text(), reply);
    {
        TShownMessage end;
        TModalAnswer modal(end);
        Click("btQuestion");
    }
    auto* gap = Find<QLabel>("laGap");
    ASSERT_TRUE(gap->text().startsWith("Écart\u00a0: "));
    // The whole sentence in its label, and nothing over it.
    EXPECT_LE(gap->fontMetrics().horizontalAdvance(gap->text()), gap->contentsRect().width());
    const QRect gapAt(gap->mapTo(fVarlenc, QPoint(0, 0)), gap->size());
    for (const char* other : {"btListen", "laGapReply"}) {
        auto* widget = Find<QWidget>(other);
        EXPECT_FALSE(gapAt.intersects(QRect(widget->mapTo(fVarlenc, QPoint(0, 0)), widget->size())))
            << other;
    }
    // The marked reply keeps both ends, the middle left out, and the whole in its tooltip.
    auto* marked = Find<QLabel>("laGapReply");
    QTextDocument shown;
    shown.setDefaultFont(marked->font());
    shown.setDocumentMargin(0);
    shown.setHtml(marked->text());
    EXPECT_LE(shown.idealWidth(), marked->contentsRect().width());
    EXPECT_TRUE(shown.toPlainText().startsWith("une actrice")) << shown.toPlainText().toStdString();
    EXPECT_TRUE(shown.toPlainText().contains("…"));
    EXPECT_TRUE(shown.toPlainText().endsWith("x"));
    QTextDocument tip;
    tip.setHtml(marked->toolTip());
    EXPECT_EQ(tip.toPlainText().count('x'), 188);
}

// Mouse events with their own time stamps, as the platform sends them for a double click.
class TMouse {
public:
    explicit TMouse(QWidget* target)
        : Target_(target), Time_(static_cast<quint64>(QTest::lastMouseTimestamp) + 100000) {}
    void Press(quint64 after, QEvent::Type type = QEvent::MouseButtonPress) {
        Send(type, after, Qt::LeftButton);
    }
    void Release(quint64 after) { Send(QEvent::MouseButtonRelease, after, Qt::NoButton); }
    // The pointer left the button before the release: no click.
    void ReleaseOutside(quint64 after) {
        Send(QEvent::MouseButtonRelease, after, Qt::NoButton,
             QPointF(Target_->width() + 20, Target_->height() + 20));
    }
    // Press, release, press and double click, release, the presses `gap` milliseconds apart.
    void DoubleClick(quint64 after, quint64 gap) {
        Press(after);
        Release(gap / 3);
        Press(gap - gap / 3);
        Press(0, QEvent::MouseButtonDblClick);
        Release(gap / 3);
    }

private:
    void Send(QEvent::Type type, quint64 after, Qt::MouseButtons buttons,
              std::optional<QPointF> where = {}) {
        Time_ += after;
        const QPointF at = where.value_or(QRectF(Target_->rect()).center());
        QMouseEvent event(type, at, Target_->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        event.setTimestamp(Time_);
        QApplication::sendEvent(Target_, &event);
    }
    QWidget* Target_;
    quint64 Time_;
};

TEST_F(LearnerFaults, ADoubleClickOnReponseLeavesTheCorrectionInView) {
    StartDrill();
    QPushButton* button = Find<QPushButton>("btQuestion");
    const auto interval =
        static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    ASSERT_GT(interval, 100u);
    TMouse mouse(button);

    Click("btQuestion");
    TypeText(Find<QLineEdit>("edFem"), "une faute");
    mouse.DoubleClick(0, interval / 2);
    EXPECT_EQ(button->text(), "Question");
    EXPECT_TRUE(Text("edEval").startsWith("Faux!"));
    EXPECT_EQ(Exercise().QuestionNumber(), 1);

    // A deliberate click after the interval asks the next question.
    mouse.Press(interval);
    mouse.Release(30);
    EXPECT_EQ(button->text(), "Réponse");
    EXPECT_EQ(Exercise().QuestionNumber(), 2);

    // A double click on "Question" asks and then evaluates, as it always did: only the
    // correction is protected.
    TypeText(Find<QLineEdit>("edFem"), "une faute");
    mouse.Press(interval * 2);
    mouse.Release(30);
    ASSERT_EQ(button->text(), "Question");
    mouse.Press(interval + 1);
    mouse.Release(30);
    EXPECT_EQ(button->text(), "Réponse");
    EXPECT_EQ(Exercise().QuestionNumber(), 3);

    // An evaluation by the keyboard leaves the next click alone.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    ASSERT_EQ(button->text(), "Question");
    mouse.Press(10);
    mouse.Release(10);
    EXPECT_EQ(Exercise().QuestionNumber(), 4);

    // So does one made after a press that gave no click, the pointer having left the button.
    TypeText(Find<QLineEdit>("edFem"), "une faute");
    mouse.Press(interval);
    mouse.ReleaseOutside(10);
    ASSERT_EQ(button->text(), "Réponse");
    QTest::keyClick(button, Qt::Key_Space);
    ASSERT_EQ(button->text(), "Question");
    mouse.Press(10);
    mouse.Release(10);
    EXPECT_EQ(button->text(), "Réponse");
    EXPECT_EQ(Exercise().QuestionNumber(), 5);
}

TEST_F(LearnerFaults, DialogsAreWideEnoughForTheirCaption) {
    Dir.Write("substantifs.txt", NounLine("ami", "-") + "\n");
    StartDrill();
    // A title bar holds the caption, an icon and three buttons: at least 120 pixels beside it.
    auto expectWide = [](QWidget* dialog) {
        QFont title = dialog->font();
        title.setBold(true);
        EXPECT_GE(dialog->width(),
                  QFontMetrics(title).horizontalAdvance(dialog->windowTitle()) + 120)
            << dialog->windowTitle().toStdString();
    };
    bool seen = false;
    {
        TModalAnswer modal([&](QWidget* box) {
            expectWide(box);
            seen = box->windowTitle() == "Substantifs français.";
            qobject_cast<QInputDialog*>(box)->reject();
        });
        Trigger("mOptionsQuestions");
    }
    EXPECT_TRUE(seen);
    seen = false;
    {
        TModalAnswer modal([&](QWidget* box) {
            expectWide(box);
            seen = box->windowTitle() == "Substantifs français";
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        Click("btQuestion");
        Click("btQuestion");
    }
    EXPECT_TRUE(seen);
}

// The title bar writes the caption in bold, which is wider: a long caption shows the difference,
// which is more than the room left for the icon and the buttons.
TEST_F(LearnerFaults, ACaptionIsMeasuredInTheBoldTitleFont) {
    const QString caption =
        "Substantifs français\u00a0: nombre de questions de l'exercice suivant, "
        "entre dix et le nombre de substantifs de la liste";
    const QMessageBox box;
    const QInputDialog dialog;
    for (const QWidget* window :
         {static_cast<const QWidget*>(&box), static_cast<const QWidget*>(&dialog)}) {
        SCOPED_TRACE(window->metaObject()->className());
        QFont title = window->font();
        title.setBold(true);
        EXPECT_GE(CaptionWidth(*window, caption),
                  QFontMetrics(title).horizontalAdvance(caption) + 120);
    }
}

TEST_F(LearnerFaults, TheGreyQuestionButtonSaysWhy) {
    struct TCase {
        const char* Name;
        std::string Nouns; // empty: no noun file
        bool Exclude;
        QString ToolTip;
    };
    const TCase cases[] = {
        {"failed read", "", false,
         "Les listes de mots n'ont pas pu être lues\u00a0: placez substantifs.txt et "
         "irreguliers.txt "
         "dans le dossier de travail, puis choisissez Exercice > Recharger les listes, ou "
         "ouvrez un autre dossier (Exercice > Ouvrir un dossier de listes…)."},
        {"empty list", "# aucun nom\n", false,
         "La liste des substantifs est vide\u00a0: ajoutez des noms à substantifs.txt, puis "
         "choisissez "
         "Exercice > Recharger les listes."},
        {"only regular nouns", NounLine("ami", "-") + "\n", true,
         "Tous les substantifs de la liste sont réguliers\u00a0: décochez Options > Exclure "
         "substantifs réguliers, puis choisissez Exercice > Nouveau."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.Nouns.empty()) {
            std::filesystem::remove(Dir.Path() / "substantifs.txt");
        } else {
            Dir.Write("substantifs.txt", c.Nouns);
        }
        {
            TShownMessage error;
            TModalAnswer modal(error);
            StartDrill();
        }
        if (c.Exclude) {
            Trigger("mOptionsRegExclude");
            Trigger("mExerciseNew");
        }
        QPushButton* button = Find<QPushButton>("btQuestion");
        EXPECT_FALSE(button->isEnabled());
        EXPECT_EQ(button->toolTip(), c.ToolTip);
        // Shown when the pointer rests on the grey button.
        QHelpEvent rest(QEvent::ToolTip, button->rect().center(),
                        button->mapToGlobal(button->rect().center()));
        QApplication::sendEvent(button, &rest);
        EXPECT_TRUE(QToolTip::isVisible());
        EXPECT_EQ(QToolTip::text(), button->toolTip());
        QToolTip::hideText();
        DestroyWindows();
    }

    // At the end of an exercise, with a mistake to retry; nothing while the button is on.
    Dir.Write("substantifs.txt", NounLine("ami", "-") + "\n");
    StartDrill();
    QPushButton* button = Find<QPushButton>("btQuestion");
    EXPECT_EQ(button->toolTip(), "");
    {
        TShownMessage end;
        TModalAnswer modal(end);
        ReplyWrong();
    }
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(
        button->toolTip(),
        "L'exercice est terminé\u00a0: choisissez Exercice > Nouveau pour en commencer un autre, "
        "ou Exercice > Reprendre les erreurs pour revoir les noms manqués.");
    Trigger("mExerciseNew");
    EXPECT_EQ(button->toolTip(), "");
}

} // namespace
} // namespace varlenc::testing
