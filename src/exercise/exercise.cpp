#include "exercise/exercise.h"

#include "exercise/strtoint.h"
#include "exercise/successrate.h"
#include "feminine/feminine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace varlenc {

TExercise::TExercise(TRandomPick pick) : Pick_(std::move(pick)) {}

TExercise::~TExercise() = default;

void TExercise::StartUp(const std::filesystem::path& dir) {
    if (!Pick_) {
        Pick_ = ClockSeededPick();
    }
    ReadNouns(dir / NounFileName, Nouns, NounCount, NonRegularCount);
    ReadIrregulars(dir / IrregularFileName, Irregulars);
    FinishStartUp();
}

void TExercise::StartUp(TNouns nouns, TIrregulars irregulars) {
    if (!Pick_) {
        Pick_ = ClockSeededPick();
    }
    Nouns = std::move(nouns);
    NounCount = static_cast<std::int32_t>(Nouns.size());
    NonRegularCount = static_cast<std::int32_t>(std::count_if(
        Nouns.begin(), Nouns.end(), [](const TNoun& noun) { return noun.Code != RegularCode; }));
    Irregulars = std::move(irregulars);
    FinishStartUp();
}

void TExercise::FinishStartUp() {
    Lookup_ = std::make_unique<TIrregularLookup>(Irregulars);
    AllPool_.clear();
    NonRegularPool_.clear();
    AllPool_.reserve(Nouns.size());
    NonRegularPool_.reserve(static_cast<std::size_t>(NonRegularCount));
    for (std::size_t i = 0; i < Nouns.size(); ++i) {
        AllPool_.push_back(static_cast<std::int32_t>(i));
        if (Nouns[i].Code != RegularCode) {
            NonRegularPool_.push_back(static_cast<std::int32_t>(i));
        }
    }
    ListsRead_ = true;
    QuestionsSetting = DefaultQuestions;
    ExcludeRegularSetting = false;
}

void TExercise::NewExercise() {
    View_.laQuestion = QuestionHeading;
    View_.edMasc.clear();
    View_.edFem.clear();
    View_.edEval.clear();
    View_.edEvalColour = TColour::Default;
    View_.edQuestions.clear();
    View_.edCorrect.clear();
    View_.edFalse.clear();
    View_.edSuccess.clear();
    View_.edSuccessColour = TColour::Default;

    ExerciseQuestions = QuestionsSetting;
    ExcludeRegular = ExcludeRegularSetting;
    // The draw cannot end once the eligible nouns are used up, so the count never exceeds them.
    const std::int32_t eligible = ExcludeRegular ? NonRegularCount : NounCount;
    if (ExerciseQuestions > eligible) {
        ExerciseQuestions = eligible;
    }

    QuestionNumber = 0;
    CorrectCount = 0;
    PoolDrawn_ = 0;

    SetStep(TStep::Ready);
    View_.btQuestionEnabled = ListsRead_ && ExerciseQuestions > 0;
}

void TExercise::SetStep(TStep step) {
    Step_ = step;
    switch (step) {
    case TStep::Ready:
        View_.btQuestionCaption = CaptionStart;
        break;
    case TStep::AwaitingReply:
        View_.btQuestionCaption = CaptionReply;
        break;
    case TStep::Evaluated:
    case TStep::Finished:
        View_.btQuestionCaption = CaptionQuestion;
        break;
    }
}

TQuestionResult TExercise::QuestionClick(std::string_view reply) {
    if (Step_ == TStep::AwaitingReply) {
        return Evaluate(reply);
    }
    return Ask();
}

const std::vector<std::int32_t>& TExercise::PoolInUse() const {
    return ExcludeRegular ? NonRegularPool_ : AllPool_;
}

TNounsDone TExercise::NounsDone() const {
    TNounsDone done(Nouns.size(), false);
    const std::vector<std::int32_t>& pool = PoolInUse();
    for (std::size_t i = 0; i < PoolDrawn_; ++i) {
        done[static_cast<std::size_t>(pool[i])] = true;
    }
    return done;
}

std::int32_t TExercise::Draw() {
    // A partial shuffle: a uniform pick among the nouns not drawn yet, as many tries at random
    // positions would give, in constant time however few nouns are eligible.
    std::vector<std::int32_t>& pool = ExcludeRegular ? NonRegularPool_ : AllPool_;
    const auto remaining = static_cast<std::int32_t>(pool.size() - PoolDrawn_);
    if (remaining <= 0) {
        // New exercises keep the count within the eligible nouns, so this is a fault of ours.
        throw std::logic_error("No noun left to draw");
    }
    const auto pick = PoolDrawn_ + static_cast<std::size_t>(Pick_(remaining));
    std::swap(pool[PoolDrawn_], pool[pick]);
    return pool[PoolDrawn_++];
}

TQuestionResult TExercise::Ask() {
    ++QuestionNumber;
    View_.laQuestion = std::string(CaptionQuestion) + " " + std::to_string(QuestionNumber) + " / " +
                       std::to_string(ExerciseQuestions);
    View_.edFem.clear();
    View_.edEval.clear();
    View_.edEvalColour = TColour::Default;

    const std::int32_t pos = Draw();
    DrawnIndex_ = pos;
    const TNoun& noun = Nouns[static_cast<std::size_t>(pos)];
    View_.edMasc = std::string(ArticleMasculine) + noun.Masculine;

    Answer1.clear();
    Answer2.clear();
    GetFeminine(noun, *Lookup_, Answer1, Answer2);
    // Empty replies come from an irregular noun that the irregular list lacks: no reply could
    // be judged right, so it stops the drill like an article alone.
    if (Answer1.empty() || IsNoFeminine(Answer1)) {
        return TQuestionResult::ProgramError;
    }
    SetStep(TStep::AwaitingReply);
    return TQuestionResult::Asked;
}

TQuestionResult TExercise::Evaluate(std::string_view reply) {
    View_.edFem = reply;
    if (reply == Answer1 || reply == Answer2) {
        ++CorrectCount;
        View_.edEval = VerdictCorrect;
        View_.edEvalColour = TColour::Lime;
    } else {
        View_.edEval = std::string(VerdictWrong) + Answer1;
        View_.edEvalColour = TColour::Red;
        if (Answer2 != Answer1) {
            View_.edEval += " / " + Answer2;
        }
    }
    View_.edQuestions = std::to_string(QuestionNumber);
    View_.edCorrect = std::to_string(CorrectCount);
    View_.edFalse = std::to_string(QuestionNumber - CorrectCount);

    const std::int32_t rate = SuccessRate(CorrectCount, QuestionNumber);
    View_.edSuccess = std::to_string(rate) + "%";
    View_.edSuccessColour = SuccessColour(rate);

    if (QuestionNumber == ExerciseQuestions) {
        SetStep(TStep::Finished);
        return TQuestionResult::Finished;
    }
    SetStep(TStep::Evaluated);
    return TQuestionResult::Evaluated;
}

void TExercise::EndDialogClosed() {
    View_.btQuestionEnabled = false;
}

std::string TExercise::ProgramErrorText() const {
    const std::string& masculine =
        DrawnIndex_ < 0 ? std::string() : Nouns[static_cast<std::size_t>(DrawnIndex_)].Masculine;
    return "Could not determine feminine of " + masculine + "!";
}

std::string TExercise::QuestionsDefaultText() const {
    return std::to_string(ExerciseQuestions);
}

void TExercise::SetQuestionsFromText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    std::int32_t n = StrToInt(text);
    if (n < MinQuestions) {
        n = MinQuestions;
    } else if (n > NounCount) {
        n = NounCount;
    }
    QuestionsSetting = n;
}

bool TExercise::ToggleExcludeRegular() {
    ExcludeRegularSetting = !ExcludeRegularSetting;
    return ExcludeRegularSetting;
}

} // namespace varlenc
