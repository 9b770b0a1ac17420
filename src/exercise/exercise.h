#pragma once
// The drill's state and its steps: start-up, new exercise, ask, evaluate, and the two options.
// The steps fill a TView with what every control of the main window shows; the window only
// copies it onto its controls.

#include "feminine/irregularlookup.h"
#include "wordlists/irregularlist.h"
#include "wordlists/nounlist.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace varlenc {

inline constexpr std::string_view CaptionStart = "Commencer";
inline constexpr std::string_view CaptionReply = "Réponse";
inline constexpr std::string_view CaptionQuestion = "Question";
inline constexpr std::string_view QuestionHeading = "Question:";
inline constexpr std::string_view VerdictCorrect = "Réponse correcte";
inline constexpr std::string_view VerdictWrong = "Faux! Réponse correcte: ";
inline constexpr std::string_view EndCaption = "Substantifs français";
inline constexpr std::string_view EndText = "Fin de l'exercice.";
inline constexpr std::string_view ProgramErrorCaption = "Program error";
inline constexpr std::string_view QuestionsBoxCaption = "Substantifs français.";
inline constexpr std::string_view QuestionsBoxPrompt = "Nombre de questions";

inline constexpr std::int32_t DefaultQuestions = 20;
inline constexpr std::int32_t MinQuestions = 10;

// Background colours of the verdict and the success rate; Default is the box's normal colour.
enum class TColour { Default, Lime, Red, Yellow };

// What each control of the main window shows, named after the control.
struct TView {
    std::string laQuestion{QuestionHeading};
    std::string edMasc;
    std::string edFem;
    std::string edEval;
    TColour edEvalColour = TColour::Default;
    std::string edQuestions;
    std::string edCorrect;
    std::string edFalse;
    std::string edSuccess;
    TColour edSuccessColour = TColour::Default;
    std::string btQuestionCaption{CaptionStart};
    // Off until both lists have been read, so a failed start-up leaves nothing to click.
    bool btQuestionEnabled = false;
};

using TNounsDone = std::vector<bool>;

// A uniform integer in 0 .. bound-1 (bound > 0).
using TRandomPick = std::function<std::int32_t(std::int32_t bound)>;
TRandomPick SeededPick(std::uint64_t seed);
// Seeded from the millisecond tick count, so that every run draws a different sequence.
TRandomPick ClockSeededPick();

// The percentage of correct replies: the quotient first, then x100, halves to even.
std::int32_t SuccessRate(std::int32_t correctCount, std::int32_t questionNumber);
TColour SuccessColour(std::int32_t rate);

// A typed number of questions that is no 32-bit integer.
class EConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Optional blanks around, an optional sign, decimal digits, within 32 bits; anything else
// throws EConvertError with the message "TEXT" is an invalid integer.
std::int32_t StrToInt(std::string_view text);

// What a click of the question button led to, for the window to act on.
enum class TQuestionResult {
    Asked,       // a question waits for its reply: the reply box takes the focus
    Evaluated,   // the verdict is shown
    Finished,    // the last verdict is shown: show the end dialog, then call EndDialogClosed
    ProgramError // no feminine for the drawn noun: show ProgramErrorText, then stop the program
};

class TExercise {
public:
    // Without a pick, start-up seeds one from the clock.
    explicit TExercise(TRandomPick pick = {});
    TExercise(const TExercise&) = delete;
    TExercise& operator=(const TExercise&) = delete;
    ~TExercise();

    // The start-up steps up to the first new exercise, which the caller triggers: reads both
    // lists from `dir` (the working directory when empty) and sets the defaults. A list that
    // cannot be read throws EInOutError; the question button then stays off for the run.
    void StartUp(const std::filesystem::path& dir = {});
    // The same with lists already in memory.
    void StartUp(TNouns nouns, TIrregulars irregulars);
    // Reads both lists again from `dir` as start-up does, keeping the two settings (a count of
    // 0, which only a list never read or an empty one leaves, becomes the default); the caller
    // then starts a new exercise. Until the read succeeds the window shows its first layout and
    // the question button is off.
    void ReloadLists(const std::filesystem::path& dir = {});

    void NewExercise();
    // Runs the ask step or the evaluation step, chosen by the button's caption; `reply` is the
    // reply box's text, read only by the evaluation step.
    TQuestionResult QuestionClick(std::string_view reply);
    void EndDialogClosed();
    std::string ProgramErrorText() const;

    // The number of questions option: the input box's default text, then what it returned.
    std::string QuestionsDefaultText() const;
    void SetQuestionsFromText(std::string_view text);
    // Flips the exclusion of regular nouns and gives the new state of the check mark.
    bool ToggleExcludeRegular();

    const TView& View() const { return View_; }

    std::int32_t NounCount = 0;
    std::int32_t NonRegularCount = 0;
    std::int32_t QuestionsSetting = 0;
    std::int32_t ExerciseQuestions = 0;
    std::int32_t QuestionNumber = 0;
    std::int32_t CorrectCount = 0;
    std::string Answer1;
    std::string Answer2;
    bool ExcludeRegular = false;
    bool ExcludeRegularSetting = false;
    TNouns Nouns;
    TNounsDone NounsDone;
    TIrregulars Irregulars;

private:
    void FinishStartUp();
    TQuestionResult Ask();
    TQuestionResult Evaluate(std::string_view reply);
    std::int32_t Draw();

    TRandomPick Pick_;
    std::unique_ptr<TIrregularLookup> Lookup_;
    bool ListsRead_ = false;
    // Draw pools: every noun, and the non-regular ones. The first PoolDrawn_ entries of the pool
    // in use were drawn in this exercise; drawing swaps the pick into that prefix, so a pool
    // stays a permutation of its nouns and a new exercise only resets the count.
    std::vector<std::int32_t> AllPool_;
    std::vector<std::int32_t> NonRegularPool_;
    std::size_t PoolDrawn_ = 0;
    std::int32_t DrawnIndex_ = -1;
    TView View_;
};

} // namespace varlenc
