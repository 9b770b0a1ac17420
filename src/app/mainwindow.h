#pragma once
// The main window: it copies what the exercise's steps decide onto its controls; the lines under
// them are the status area's (statusarea.h), the sound among them the sound line's (speechline.h).

#include "app/listcommands.h"
#include "exercise/exercise.h"
#include "speech/player.h"
#include "speech/voice.h"

#include <QMainWindow>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ui {
class TfVarlenc;
}
class QActionGroup;
class QLabel;

namespace varlenc {

class TfReview;
class TProgressControl;
class TSecondClickFilter;
class TStatusArea;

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
    // Replaces the check of "Vérifier les listes…" (tests).
    void SetCheckJob(TCheckJob job);
    // Replaces the sound output (a recorder in tests); call it before the window is painted.
    void SetSoundPlayer(std::unique_ptr<TPlayer> player);
    // Replaces the speech module's voice (one that is missing, or a table, in tests), the same way.
    void SetVoice(TVoice& voice);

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

    void KeepOnScreen();
    void ApplyFonts();
    void AddMarkedReply();
    void RenderMarkedReply(const TView& view);
    void AddStatusArea();
    void Connect();
    // Copies the view onto the controls, the status area's lines and the menu items. The only
    // other writers: AddLetter (the reply box), mOptionsRegExcludeClick (its check mark),
    // ShowListWarning (the warning line, when its check is done), the sound line's own Start
    // (its note and tooltip, once the voice loads) and the progress controls (progresscontrol.h:
    // their menu items and the line of what today holds).
    void Render(const TView& view);
    void Render() { Render(Exercise_.View()); }
    // The items of Options > "Règle à travailler", remade only when the groups or counts change.
    void RenderRuleMenu();

    void ReadLists(const std::filesystem::path& folder) override;
    bool ListsInUse() const override;
    void ShowListsUnread(const std::string& reason) override;
    void StartNewExercise() override;
    void ShowListWarning(const std::string& warning) override;
    // Beside the drill, never over its question area, before it is shown.
    void PlaceSideWindow(QWidget& window) const override;

    std::unique_ptr<Ui::TfVarlenc> ui;
    QLabel* laGapReply = nullptr;
    bool PlacedOnScreen_ = false;
    TExercise Exercise_;
    TStatusArea* StatusArea_ = nullptr;
    bool SpeechStarted_ = false;
    QActionGroup* RuleItemGroup_ = nullptr;
    std::vector<TRuleItem> RuleItemsShown_;
    TSecondClickFilter* SecondClick_ = nullptr;
    // Made when first asked for; a child window, so it goes with the main window.
    TfReview* Review_ = nullptr;
    TListCommands ListCommands_;
    // The learner's store and its items; a child of the window.
    TProgressControl* Progress_ = nullptr;
};

// Types one letter into the reply box of fVarlenc at its caret, replacing a selection, unless the
// box holds a judged reply; gives the box the focus back.
void AddLetter(std::string_view letter);

// The one main window; it refers to the window from the start of its construction.
extern TfVarlenc* fVarlenc;

} // namespace varlenc
