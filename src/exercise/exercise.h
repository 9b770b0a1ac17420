#pragma once
// The drill's state and its steps: start-up, new exercise, ask, evaluate, and the two options.
// The steps fill a TView with what every control of the main window shows.

#include "exercise/buttonhint.h"
#include "exercise/drawrank.h"
#include "exercise/randompick.h"
#include "exercise/review.h"
#include "exercise/rulegroups.h"
#include "exercise/view.h"
#include "feminine/irregularlookup.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

inline constexpr std::int32_t DefaultQuestions = 20;
inline constexpr std::int32_t MinQuestions = 10;

// One flag per noun of the list, true once the noun was asked in the running exercise.
using TNounsDone = std::vector<bool>;

// What a click of the question button led to, for the window to act on.
enum class TQuestionResult {
    Asked,     // a question waits for its reply: the reply box takes the focus
    Evaluated, // the verdict is shown
    Finished   // the last verdict is shown: show the end dialog, then call EndDialogClosed
};

class TExercise {
public:
    // Without a pick, start-up seeds one from the clock.
    explicit TExercise(TRandomPick pick = {});
    TExercise(const TExercise&) = delete;
    TExercise& operator=(const TExercise&) = delete;
    ~TExercise();

    // The start-up steps up to the first new exercise, which the caller triggers: reads both
    // lists from the folder `dir` and sets the defaults. A list that cannot be read throws
    // EInOutError; the question button then stays off for the run.
    void StartUp(const std::filesystem::path& dir);
    // The same with lists already in memory.
    void StartUp(TNouns nouns, TIrregulars irregulars);
    // Reads both lists again from `dir`, keeping the two settings (a count of 0, which only a
    // list never read or an empty one leaves, becomes the default); the caller then starts a new
    // exercise. Both lists are read whole before anything changes: when either read fails it
    // throws EInOutError, and the lists, the exercise, its review and its retry stay as they were.
    void ReloadLists(const std::filesystem::path& dir);
    // False until a start-up or a reload has read both lists.
    bool ListsRead() const { return ListsRead_; }

    void NewExercise();
    // The ask step, or the evaluation step while a question waits for its reply; `reply` is the
    // reply box's text, read only by the evaluation step.
    TQuestionResult QuestionClick(std::string_view reply);
    void EndDialogClosed();

    // The number of questions option: the input box's default text, then what it returned.
    std::string QuestionsDefaultText() const;
    void SetQuestionsFromText(std::string_view text);
    // Flips the exclusion of regular nouns and gives the new state of the check mark.
    bool ToggleExcludeRegular();
    // The rule group of Options > "Règle à travailler" for the next exercise; none: every rule.
    void ChooseRule(TRuleChoice group);
    // That submenu's items, with the counts of the nouns the next exercise could draw.
    std::vector<TRuleItem> RuleItems() const;
    // The rule group of a noun of the list.
    TRule GroupOf(std::int32_t noun) const { return Groups_.GroupOf(noun); }
    // False for a noun left out of every draw: no feminine can be formed for it, or its line is
    // not UTF-8 (CanBeAsked).
    bool Askable(std::int32_t noun) const {
        return Groups_.Askable(static_cast<std::size_t>(noun));
    }

    // The ranks that the next new exercises draw in, one per noun of the list: the nouns of each
    // tier in turn, the due ones by retrievability and the others at random, within the rule
    // chosen and the exclusion. Empty ranks, or ranks of another list, leave the draw at random.
    // The retry of mistakes keeps its own draw.
    void SetDrawRanks(TDrawRanks ranks) { DrawRanks_ = std::move(ranks); }

    // A new exercise of the nouns answered wrong in the review, each once, in a fresh order;
    // nothing happens when there is none.
    void RetryMistakes();

    const TView& View() const { return View_; }
    // The evaluated questions of the running or last exercise.
    const TReview& Review() const { return Review_; }
    TButtonOff QuestionButtonOff() const;

    // The asked flags of the running exercise, NounCount entries once the noun list was read
    // (none before). They are read off the draw pool, which is what the draw itself uses.
    TNounsDone NounsDone() const;

    std::int32_t NounCount() const { return NounCount_; }
    std::int32_t NonRegularCount() const { return NonRegularCount_; }
    std::int32_t QuestionsSetting() const { return QuestionsSetting_; }
    std::int32_t ExerciseQuestions() const { return ExerciseQuestions_; }
    std::int32_t QuestionNumber() const { return QuestionNumber_; }
    std::int32_t CorrectCount() const { return CorrectCount_; }
    const std::string& Answer1() const { return Answer1_; }
    const std::string& Answer2() const { return Answer2_; }
    // The accepted reply that the sound line and "Écouter" speak of: the one the last evaluated
    // reply was, or when it was wrong the first, unless only the second is a feminine
    // ("un pompier / une femme pompier").
    const std::string& SpokenReply() const;
    bool ExcludeRegular() const { return ExcludeRegular_; }
    bool ExcludeRegularSetting() const { return ExcludeRegularSetting_; }
    TRuleChoice PractisedRule() const { return PractisedRule_; }
    TRuleChoice PractisedRuleSetting() const { return PractisedRuleSetting_; }
    const TNouns& Nouns() const { return Nouns_; }
    const TIrregulars& Irregulars() const { return Irregulars_; }

private:
    // Where the cycle stands; the question button's caption is shown from it.
    enum class TStep { Ready, AwaitingReply, Evaluated, Finished };

    void FinishStartUp();
    void IndexLists(std::size_t nonRegularCount);
    void SetStep(TStep step);
    TQuestionResult Ask();
    TQuestionResult Evaluate(std::string_view reply);
    std::int32_t Draw();
    void OrderByRanks();
    std::vector<std::int32_t>& DrawPool();
    const std::vector<std::int32_t>& PoolInUse() const;
    void ClearReplyLines();
    void RecordReply(std::string_view reply, bool correct);
    void UpdateButtonHint();

    std::int32_t NounCount_ = 0;
    std::int32_t NonRegularCount_ = 0;
    std::int32_t QuestionsSetting_ = 0;
    std::int32_t ExerciseQuestions_ = 0;
    std::int32_t QuestionNumber_ = 0;
    std::int32_t CorrectCount_ = 0;
    std::string Answer1_;
    std::string Answer2_;
    std::string MatchedReply_; // the accepted reply the last reply was; empty when wrong
    bool Spelling1990_ = false;
    bool ExcludeRegular_ = false;
    bool ExcludeRegularSetting_ = false;
    TNouns Nouns_;
    TIrregulars Irregulars_;
    TRandomPick Pick_;
    std::unique_ptr<TIrregularLookup> Lookup_;
    bool ListsRead_ = false;
    // The file and the error code of the failed start-up, for the tooltip; 0 after none.
    std::filesystem::path FailedFile_;
    int FailedCode_ = 0;
    TStep Step_ = TStep::Ready;
    // Draw pools: every noun, and the non-regular ones. The first PoolDrawn_ entries of the pool
    // in use were drawn in this exercise; drawing swaps the pick into that prefix, so a pool
    // stays a permutation of its nouns and a new exercise only resets the count.
    std::vector<std::int32_t> AllPool_;
    std::vector<std::int32_t> NonRegularPool_;
    std::size_t PoolDrawn_ = 0;
    // The nouns by rule group, and the pool of the practised group, made at each new exercise.
    TRuleGroups Groups_;
    TRuleChoice PractisedRule_;
    TRuleChoice PractisedRuleSetting_;
    std::vector<std::int32_t> GroupPool_;
    // The nouns of a retry exercise; empty in an ordinary one.
    std::vector<std::int32_t> RetryPool_;
    TDrawRanks DrawRanks_;
    // The pool in use was put in the ranks' order by the new exercise: the draw takes it in turn.
    bool DrawInOrder_ = false;
    std::int32_t DrawnIndex_ = -1;
    TView View_;
    TReview Review_;
};

} // namespace varlenc
