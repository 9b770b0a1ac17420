// French typography in every French text the drill shows: the core's texts, the help texts, and
// what the windows show once some replies are in. The drill's menu caption "Nombre de questions
// ..." and its verdicts are written as they have always been, and the checks leave them so.

#include "app/mainwindow.h"
#include "check/drillwarning.h"
#include "check/finding.h"
#include "exercise/buttonhint.h"
#include "exercise/ruleline.h"
#include "exercise/texts.h"
#include "feminine/diagnosis.h"
#include "feminine/feminine.h"
#include "feminine/spelling1990.h"
#include "speech/player.h"
#include "speech/soundline.h"
#include "testing/nounline.h"
#include "testing/readfile.h"
#include "testing/windowtest.h"
#include "text/frenchtypography.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace varlenc {
namespace {

using testing::TWindowTest;

// The folder comes from a macro that the build has to define as a string. The tests read the
// bundled lists and help texts there, and the window test copies the lists from it.
const std::filesystem::path DataDir(VARLENC_DATA_DIR);

// A fault fails the test without ending it, so one run reports each faulty text. The offset counts
// bytes, not characters: an "é" before the fault adds two.
void ExpectFrenchTypography(std::string_view text, std::string_view where) {
    const std::optional<std::size_t> fault = FrenchTypographyFault(text);
    EXPECT_FALSE(fault.has_value())
        << where << ": \"" << text << "\" at byte " << fault.value_or(0);
}

TEST(FrenchTexts, TheCoresTextsKeepFrenchTypography) {
    // The texts are gathered first as strings of their own, because the functions below return
    // different string types, and then go through one check.
    std::vector<std::string> texts = {
        std::string(RuleLinePrefix),      std::string(GapLinePrefix),
        std::string(SoundLineHeard),      std::string(SoundLineSame),
        std::string(SoundLineNoFeminine), std::string(NoVoiceText),
        std::string(NoSoundOutputText),   std::string(Spelling1990Note)};
    // The cast relies on the rules being numbered from 0 to RuleCount - 1 without gaps.
    for (std::size_t i = 0; i < RuleCount; ++i) {
        const auto rule = static_cast<TRule>(i);
        texts.emplace_back(RuleWording(rule));
        texts.push_back(AppliedRuleWording(rule));
        texts.emplace_back(RuleText(rule)); // the check window's column
    }
    // FinishedWithMistakes serves as the last reason, hence "<=" here where the other loops stop
    // before a count. A reason added after it needs a new bound.
    for (int reason = 0; reason <= static_cast<int>(TButtonOff::FinishedWithMistakes); ++reason) {
        texts.emplace_back(ButtonOffText(static_cast<TButtonOff>(reason)));
    }
    // The error codes are passed in directly, so no file has to fail to open. The path is only a
    // sample to fill the sentence.
    for (const int code : {ENOENT, EACCES, EMFILE, EISDIR, ELOOP, ENOMEM, EIO}) {
        texts.push_back(UnreadListText("dossier/substantifs.txt", code));
    }
    for (int kind = 0; kind < FindingKindCount; ++kind) {
        texts.push_back(
            FindingText(TFinding(static_cast<TFindingKind>(kind), "x"), TLanguage::French));
    }
    for (const std::string& text : texts) {
        ExpectFrenchTypography(text, "core");
    }
}

// The rule line of every bundled noun, and the Écart line of slips of each kind on them.
TEST(FrenchTexts, TheRuleAndEcartLinesOfTheBundledNounsKeepFrenchTypography) {
    TNouns nouns;
    std::int32_t count = 0;
    std::int32_t nonRegular = 0;
    ReadNouns(DataDir / NounFileName, nouns, count, nonRegular);
    TIrregulars irregulars;
    ReadIrregulars(DataDir / IrregularFileName, irregulars);
    // Made once the irregulars are read. The expected answers and the diagnoses below go through
    // this same lookup, so they agree on the irregular nouns.
    const TIrregularLookup lookup(irregulars);
    for (const TNoun& noun : nouns) {
        std::string answer1;
        std::string answer2;
        GetFeminine(noun, lookup, answer1, answer2);
        ExpectFrenchTypography(RuleLine(noun, answer1, answer2), noun.Masculine);
        const std::string bare(BareNoun(noun.Masculine));
        // For "acteur" with the answer "une actrice", the replies are "une acteurx", "un actrice",
        // "une acteur", "une une acteur", the answer with a space after it, an empty reply and
        // "une actric".
        for (const std::string& reply : std::vector<std::string>{
                 "une " + bare + "x", "un " + answer1.substr(answer1.find(' ') + 1), "une " + bare,
                 "une une " + bare, answer1 + " ", "", answer1.substr(0, answer1.size() - 1)}) {
            // A reply can get no diagnosis, and then there is no sentence to check.
            if (const std::optional<TDiagnosis> gap = Diagnose(noun, lookup, reply)) {
                ExpectFrenchTypography(gap->Sentence, noun.Masculine + " / " + reply);
            }
        }
    }
}

TEST(FrenchTexts, TheHelpTextsKeepFrenchTypography) {
    for (const char* name : {"help1.txt", "help2.txt"}) {
        std::istringstream lines(testing::ReadFile(DataDir / name));
        std::string line;
        int number = 0;
        while (std::getline(lines, line)) {
            // Counted before the skip below, so that the number in a failure is the line's place
            // in the help file.
            ++number;
            // The menu caption the help quotes as it is, and the command line of a shell.
            if (line.find("Nombre de questions ...") != std::string::npos ||
                line.find("2>/dev/null") != std::string::npos) {
                continue;
            }
            ExpectFrenchTypography(line, std::string(name) + ":" + std::to_string(number));
        }
    }
}

// Adds nothing to TWindowTest. TEST_F names the suite after the class, which keeps this test apart
// from the other window tests.
class FrenchWindowTexts : public TWindowTest {};

// Goes through all descendants of the root, hidden ones included, since findChildren is recursive.
// A failure is labelled with the widget's object name.
void ExpectWidgetTexts(const QWidget* root) {
    const auto check = [](const QString& text, const QObject* object) {
        if (text.contains(QStringLiteral("Nombre de questions ..."))) {
            return;
        }
        ExpectFrenchTypography(text.toStdString(), object->objectName().toStdString());
    };
    check(root->windowTitle(), root);
    for (const QWidget* widget : root->findChildren<QWidget*>()) {
        check(widget->toolTip(), widget);
        check(widget->accessibleName(), widget);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            check(label->text(), label);
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            check(button->text(), button);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            // Table cells are read from their items. The check window's table draws from a model
            // instead, and the wordings of its rule column are checked with the core's texts.
            check(edit->text(), edit);
        } else if (const auto* table = qobject_cast<const QTableWidget*>(widget)) {
            for (int r = 0; r < table->rowCount(); ++r) {
                for (int c = 0; c < table->columnCount(); ++c) {
                    // A cell that was never filled has no item, and item() gives null for it.
                    if (const QTableWidgetItem* item = table->item(r, c)) {
                        check(item->text(), table);
                    }
                }
            }
        }
    }
    // Actions are not widgets, so the loop above does not meet them. An action without a tooltip
    // of its own gives one made from its text.
    for (const QAction* action : root->findChildren<QAction*>()) {
        check(action->text(), action);
        check(action->toolTip(), action);
    }
}

// The bundled lists, some wrong replies, the Bilan and the check window open.
TEST_F(FrenchWindowTexts, WhatTheWindowsShowKeepsFrenchTypography) {
    Dir.CopyIn(DataDir / NounFileName);
    Dir.CopyIn(DataDir / IrregularFileName);
    StartDrill();
    // The first click brings the question and the second judges the reply, so the texts are
    // checked with the verdict showing. Turns 0, 2 and 4 type "une faute", turns 1 and 3 a lone
    // "un".
    for (int n = 0; n < 5; ++n) {
        Click("btQuestion");
        testing::TypeText(Find<QLineEdit>("edFem"), n % 2 == 0 ? "une faute" : "un");
        Click("btQuestion");
        ExpectWidgetTexts(fVarlenc);
    }
    Trigger("mExerciseReview");
    Trigger("mExerciseCheck");
    for (const QWidget* window : QApplication::topLevelWidgets()) {
        // Qt also lists top-level widgets that are hidden, and those are passed over here.
        if (window->isVisible()) {
            ExpectWidgetTexts(window);
        }
    }
}

} // namespace
} // namespace varlenc
