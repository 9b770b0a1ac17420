#include "exercise/exercise.h"

#include "feminine/feminine.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace varlenc {

TRandomPick SeededPick(std::uint64_t seed) {
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine](std::int32_t bound) {
        return std::uniform_int_distribution<std::int32_t>(0, bound - 1)(*engine);
    };
}

TRandomPick ClockSeededPick() {
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    return SeededPick(static_cast<std::uint64_t>(ticks));
}

std::int32_t SuccessRate(std::int32_t correctCount, std::int32_t questionNumber) {
    // Dividing first matters: 23/40 x 100 is 57.49999999999999, not 57.5. nearbyint rounds
    // halves to even in the default rounding mode.
    const double quotient = static_cast<double>(correctCount) / questionNumber;
    return static_cast<std::int32_t>(std::nearbyint(quotient * 100.0));
}

TColour SuccessColour(std::int32_t rate) {
    if (rate >= 60) {
        return TColour::Lime;
    }
    if (rate >= 50) {
        return TColour::Yellow;
    }
    return TColour::Red;
}

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

[[noreturn]] void ThrowInvalidInteger(std::string_view text) {
    throw EConvertError("\"" + std::string(text) + "\" is an invalid integer");
}

} // namespace

std::int32_t StrToInt(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin])) {
        ++begin;
    }
    while (end > begin && IsBlank(text[end - 1])) {
        --end;
    }
    std::size_t at = begin;
    bool negative = false;
    if (at < end && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    if (at == end) {
        ThrowInvalidInteger(text);
    }
    // Accumulated as a negative number, whose range holds INT32_MIN.
    constexpr std::int64_t Lowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; at < end; ++at) {
        const char c = text[at];
        if (c < '0' || c > '9') {
            ThrowInvalidInteger(text);
        }
        value = value * 10 - (c - '0');
        if (value < Lowest) {
            ThrowInvalidInteger(text);
        }
    }
    if (!negative) {
        if (value == Lowest) {
            ThrowInvalidInteger(text);
        }
        value = -value;
    }
    return static_cast<std::int32_t>(value);
}

TExercise::TExercise(TRandomPick pick) : Pick_(std::move(pick)) {
    UpdateButtonHint();
}

TExercise::~TExercise() = default;

void TExercise::StartUp(const std::filesystem::path& dir) {
    if (!Pick_) {
        Pick_ = ClockSeededPick();
    }
    ReadNouns(dir / NounFileName, Nouns, NounCount, NonRegularCount);
    NounsDone.assign(static_cast<std::size_t>(NounCount), false);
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
    NounsDone.assign(Nouns.size(), false);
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
    View_.laRule.clear();
    Review_.Clear();
    View_.mExerciseRetryEnabled = false;
    RetryPool_.clear();

    ExerciseQuestions = QuestionsSetting;
    ExcludeRegular = ExcludeRegularSetting;
    // The draw cannot end once the eligible nouns are used up, so the count never exceeds them.
    const std::int32_t eligible = ExcludeRegular ? NonRegularCount : NounCount;
    if (ExerciseQuestions > eligible) {
        ExerciseQuestions = eligible;
    }

    QuestionNumber = 0;
    CorrectCount = 0;
    std::fill(NounsDone.begin(), NounsDone.end(), false);
    PoolDrawn_ = 0;

    View_.btQuestionCaption = CaptionStart;
    View_.btQuestionEnabled = ListsRead_ && ExerciseQuestions > 0;
    UpdateButtonHint();
}

TQuestionResult TExercise::QuestionClick(std::string_view reply) {
    if (View_.btQuestionCaption == CaptionStart || View_.btQuestionCaption == CaptionQuestion) {
        return Ask();
    }
    return Evaluate(reply);
}

std::int32_t TExercise::Draw() {
    // A partial shuffle: a uniform pick among the nouns not drawn yet, as many tries at random
    // positions would give, in constant time however few nouns are eligible.
    std::vector<std::int32_t>& pool = DrawPool();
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
    View_.laRule.clear();

    const std::int32_t pos = Draw();
    NounsDone[static_cast<std::size_t>(pos)] = true;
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
    View_.btQuestionCaption = CaptionReply;
    return TQuestionResult::Asked;
}

TQuestionResult TExercise::Evaluate(std::string_view reply) {
    View_.edFem = reply;
    const bool correct = reply == Answer1 || reply == Answer2;
    if (correct) {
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
    RecordReply(reply, correct);

    View_.btQuestionCaption = CaptionQuestion;
    return QuestionNumber == ExerciseQuestions ? TQuestionResult::Finished
                                               : TQuestionResult::Evaluated;
}

void TExercise::EndDialogClosed() {
    View_.btQuestionEnabled = false;
    UpdateButtonHint();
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
