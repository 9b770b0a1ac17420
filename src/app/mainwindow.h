#pragma once
// The main window: it copies what the exercise's steps decide onto its controls.

#include "app/listcommands.h"
#include "exercise/exercise.h"
#include "speech/player.h"
#include "speech/speech.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ui {
class TfVarlenc;
}
class QGridLayout;
class QActionGroup;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace varlenc {

class TfReview;
class TSecondClickFilter;

class TfVarlenc : public QMainWindow, private TListsUser {
    Q_OBJECT

public:
    // Builds the window from its layout, then runs FormCreate. `pick` replaces the clock-seeded
    // draw, for tests.
    explicit TfVarlenc(TRandomPick pick = {}, QWidget* parent = nullptr);
    ~TfVarlenc() override;

    const TExercise& Exercise() const { return Exercise_; }
    // Replaces the folder dialog of "Ouvrir un dossier de listes…".
    void SetFolderChooser(TFolderChooser chooser);
    // Replaces the sound output (a recorder in tests); call it before the window is painted.
    void SetSoundPlayer(std::unique_ptr<TPlayer> player);

    void FormCreate();
    void mExerciseNewClick();
    void mExerciseOpenClick();
    void mExerciseReloadClick();
    void mExerciseCheckClick();
    void mExerciseReviewClick();
    void mExerciseRetryClick();
    void mExerciseExitClick();
    void btQuestionClick();
    void mOptionsQuestionsClick();
    void mOptionsRegExcludeClick();
    void mOptionsRuleClick(TRuleChoice group);
    // "Exercer cette règle" of the Bilan: that group in Options > "Règle à travailler", then
    // Nouveau.
    void PractiseRule(TRule group);
    void mHelpGrammarClick();
    void mHelpHelpClick();
    void mHelpAboutClick();
    void btAcircClick();
    void btEaiguClick();
    void btEgraveClick();
    void btEcircClick();
    void btEtremaClick();
    void btIcircClick();
    void btItremaClick();
    void btUcircClick();
    void btCcedilClick();
    void btListenClick();

protected:
    bool event(QEvent* event) override;

private:
    friend void AddLetter(std::string_view letter);

    void ApplyFonts();
    void AddStatusArea();
    void AddSoundLine(QWidget* area, QGridLayout* lines);
    // Made on first use, once the window is painted: the speech module and the voice load then,
    // not at start-up.
    TSpeech& Speech();
    void StartSpeech();
    void RenderSound(const TView& view);
    QHBoxLayout* MakeGapLine(QWidget* area);
    void Connect();
    // Copies the view onto the controls; the only code that writes to them.
    void Render(const TView& view);
    void Render() { Render(Exercise_.View()); }
    // The items of Options > "Règle à travailler", remade only when the groups or counts change.
    void RenderRuleMenu();

    void ReadLists(const std::filesystem::path& folder) override;
    bool ListsInUse() const override;
    void ShowListsUnread(const std::string& reason) override;
    void StartNewExercise() override;
    void ShowListWarning(const std::string& warning) override;

    std::unique_ptr<Ui::TfVarlenc> ui;
    TExercise Exercise_;
    QLabel* laRule = nullptr;
    QLabel* laSound = nullptr;
    QPushButton* btListen = nullptr;
    std::unique_ptr<TPlayer> Player_; // the test's, until the speech is made
    std::unique_ptr<TSpeech> Speech_;
    bool SpeechStarted_ = false;
    // Why nothing can be heard (no sound device): in the sound line until the first verdict.
    std::string SoundNote_;
    QActionGroup* RuleItemGroup_ = nullptr;
    std::vector<TRuleItem> RuleItemsShown_;
    QLabel* laGap = nullptr;
    QLabel* laGapReply = nullptr;
    QLabel* laWarning = nullptr;
    TSecondClickFilter* SecondClick_ = nullptr;
    // Made when first asked for; a child window, so it goes with the main window.
    TfReview* Review_ = nullptr;
    TListCommands ListCommands_;
};

// Appends one letter at the end of the reply box of fVarlenc and gives the box the focus back.
void AddLetter(std::string_view letter);

// The one main window; it refers to the window from the start of its construction.
extern TfVarlenc* fVarlenc;

} // namespace varlenc
