// The drill with the keyboard alone: Enter answers and asks, the menus open by their access
// letters, and a judged reply takes no keys.

#include "testing/windowtest.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

namespace varlenc::testing {
namespace {

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

class Keyboard : public TWindowTest {
protected:
    const TExercise& Exercise() const { return fVarlenc->Exercise(); }
    static QWidget* Focus() { return QApplication::focusWidget(); }
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(Focus(), key, modifiers);
    }
};

TEST_F(Keyboard, AWholeExerciseByKeysAlone) {
    StartDrill();
    QPushButton* btQuestion = Find<QPushButton>("btQuestion");
    QLineEdit* edFem = Find<QLineEdit>("edFem");
    Press(Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(Focus(), btQuestion);
    const int questions = Exercise().ExerciseQuestions();
    ASSERT_EQ(questions, 20);
    int right = 0;
    QString endText;
    {
        // The end dialog is closed by Enter as well.
        TModalAnswer modal(
            [&](QWidget* dialog) {
                endText = qobject_cast<QMessageBox*>(dialog)->text();
                QTest::keyClick(dialog, Qt::Key_Return);
            },
            "QMessageBox");
        // Enter on the button asks; the reply box then has the focus.
        Press(Qt::Key_Return);
        for (int n = 1; n <= questions; ++n) {
            SCOPED_TRACE(n);
            ASSERT_EQ(Focus(), edFem);
            ASSERT_EQ(btQuestion->text(), "Réponse");
            const bool correct = n % 3 != 0;
            right += correct ? 1 : 0;
            const QString reply = correct ? Q(Exercise().Answer1()) : QString("une faute");
            TypeText(edFem, reply);
            // Enter in the reply box answers; the judged reply takes no more keys, and the next
            // Enter asks the next question.
            Press(Qt::Key_Return);
            EXPECT_EQ(Text("edQuestions"), QString::number(n));
            EXPECT_EQ(Text("edCorrect"), QString::number(right));
            if (n < questions) {
                TypeText(edFem, "e ");
                EXPECT_EQ(edFem->text(), reply);
                Press(Qt::Key_Return);
            }
        }
        EXPECT_TRUE(modal.Answered());
    }
    EXPECT_EQ(endText, "Fin de l'exercice.");
    EXPECT_FALSE(btQuestion->isEnabled());
    EXPECT_EQ(Text("edFalse"), QString::number(questions - right));
}

// After a verdict the focus is in the judged reply: a menu's access letter opens the menu rather
// than typing, and after Nouveau the focus is on the button, so that Space asks.
TEST_F(Keyboard, TheMenusOpenByTheirLettersAndNouveauLeavesTheFocusOnTheButton) {
    StartDrill();
    QPushButton* btQuestion = Find<QPushButton>("btQuestion");
    QLineEdit* edFem = Find<QLineEdit>("edFem");
    Press(Qt::Key_Return);
    TypeText(edFem, "une faute");
    Press(Qt::Key_Return);
    ASSERT_EQ(Focus(), edFem);
    Press(Qt::Key_E, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->objectName(), "mExercise");
    QTest::keyClick(menu, Qt::Key_N);
    EXPECT_EQ(edFem->text(), "");
    EXPECT_EQ(btQuestion->text(), "Commencer");
    EXPECT_EQ(Focus(), btQuestion);
    Press(Qt::Key_Space);
    EXPECT_EQ(btQuestion->text(), "Réponse");
    EXPECT_EQ(edFem->text(), "");
    EXPECT_EQ(Focus(), edFem);
}

} // namespace
} // namespace varlenc::testing
