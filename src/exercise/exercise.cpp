#include "exercise/exercise.h"

#include "exercise/ruleline.h"
#include "exercise/strtoint.h"
#include "exercise/successrate.h"
#include "feminine/diagnosis.h"
#include "feminine/feminine.h"
#include "feminine/spelling1990.h"

#include <algorithm>
#include <cerrno>
#include <new>
#include <optional>
#include <stdexcept>
#include <utility>

namespace varlenc {

TExercise::TExercise(TRandomPick pick) : Pick_(std::move(pick)) {
    UpdateButtonHint();
}

TExercise::~TExercise() = default;

void TExercise::StartUp(const std::filesystem::path& dir) {
    if (!Pick_) {
        Pick_ = ClockSeededPick();
    }
    try {
        ReadNouns(dir / NounFileName, Nouns_, NounCount_, NonRegularCount_);
        ReadIrregulars(dir / IrregularFileName, Irregulars_);
    } catch (const EInOutError& error) {
        FailedFile_ = error.File();
        FailedCode_ = error.ErrorCode();
        UpdateButtonHint();
        throw;
    }
    FinishStartUp();
}

void TExercise::StartUp(TNouns nouns, TIrregulars irregulars) {
    if (!Pick_) {
        Pick_ = ClockSeededPick();
    }
    Nouns_ = std::move(nouns);
    NounCount_ = static_cast<std::int32_t>(Nouns_.size());
    NonRegularCount_ = static_cast<std::int32_t>(std::count_if(
        Nouns_.begin(), Nouns_.end(), [](const TNoun& noun) { return noun.Code != RegularCode; }));
    Irregulars_ = std::move(irregulars);
    FinishStartUp();
}

void TExercise::ReloadLists(const std::filesystem::path& dir) {
    if (!Pick_) {
        Pick_ = ClockSeededPick();
    }
    // Into lists of their own: until both are read whole, nothing of the exercise changes.
    TNouns nouns;
    std::int32_t nounCount = 0;
    std::int32_t nonRegularCount = 0;
    ReadNouns(dir / NounFileName, nouns, nounCount, nonRegularCount);
    TIrregulars irregulars;
    ReadIrregulars(dir / IrregularFileName, irregulars);
    // The lookup and the pools are built on the lists in their place; should that fail, the
    // current lists go back to theirs, under their own lookup and pools.
    Nouns_.swap(nouns);
    Irregulars_.swap(irregulars);
    try {
        IndexLists(static_cast<std::size_t>(nonRegularCount));
    } catch (const std::bad_alloc&) {
        Nouns_.swap(nouns);
        Irregulars_.swap(irregulars);
        throw EInOutError(ENOMEM, OutOfMemoryMessage(dir / NounFileName), dir / NounFileName);
    }
    NounCount_ = nounCount;
    NonRegularCount_ = nonRegularCount;
    ListsRead_ = true;
    GroupPool_.clear();
    DrawRanks_.clear();
    // The review and the retry name nouns of the old list.
    PoolDrawn_ = 0;
    DrawnIndex_ = -1;
    Review_.Clear();
    RetryPool_.clear();
    View_ = TView{};
    Step_ = TStep::Ready;
    if (QuestionsSetting_ <= 0) {
        QuestionsSetting_ = DefaultQuestions;
    }
    // A group the new lists lack leaves every rule to practise.
    if (PractisedRuleSetting_ && Groups_.Count(*PractisedRuleSetting_, false) == 0) {
        PractisedRuleSetting_.reset();
    }
}

void TExercise::FinishStartUp() {
    IndexLists(static_cast<std::size_t>(NonRegularCount_));
    ListsRead_ = true;
    QuestionsSetting_ = DefaultQuestions;
    ExcludeRegularSetting_ = false;
    PractisedRuleSetting_.reset();
}

// Built aside and then moved in, so that a failure leaves the current ones in place. A noun the
// drill cannot ask goes into no pool: the exercise goes on with the others.
void TExercise::IndexLists(std::size_t nonRegularCount) {
    auto lookup = std::make_unique<TIrregularLookup>(Irregulars_);
    TRuleGroups groups;
    groups.Build(Nouns_, *lookup);
    std::vector<std::int32_t> all;
    std::vector<std::int32_t> nonRegular;
    all.reserve(Nouns_.size());
    nonRegular.reserve(nonRegularCount);
    for (std::size_t i = 0; i < Nouns_.size(); ++i) {
        if (!groups.Askable(i)) {
            continue;
        }
        all.push_back(static_cast<std::int32_t>(i));
        if (Nouns_[i].Code != RegularCode) {
            nonRegular.push_back(static_cast<std::int32_t>(i));
        }
    }
    Lookup_ = std::move(lookup);
    AllPool_ = std::move(all);
    NonRegularPool_ = std::move(nonRegular);
    Groups_ = std::move(groups);
}

void TExercise::NewExercise() {
    View_.laQuestion = QuestionHeading;
    View_.edMasc.clear();
    View_.edFem.clear();
    View_.edFemReadOnly = false;
    View_.edEval.clear();
    View_.edEvalColour = TColour::Default;
    View_.edQuestions.clear();
    View_.edCorrect.clear();
    View_.edFalse.clear();
    View_.edSuccess.clear();
    View_.edSuccessColour = TColour::Default;
    ClearReplyLines();
    Review_.Clear();
    View_.mExerciseRetryEnabled = false;
    RetryPool_.clear();

    ExerciseQuestions_ = QuestionsSetting_;
    ExcludeRegular_ = ExcludeRegularSetting_;
    PractisedRule_ = PractisedRuleSetting_;
    // The draw cannot end once the eligible nouns are used up, so the count never exceeds them.
    auto eligible =
        static_cast<std::int32_t>((ExcludeRegular_ ? NonRegularPool_ : AllPool_).size());
    GroupPool_.clear();
    if (PractisedRule_) {
        Groups_.FillPool(*PractisedRule_, ExcludeRegular_, Nouns_, GroupPool_);
        eligible = static_cast<std::int32_t>(GroupPool_.size());
    }
    if (ExerciseQuestions_ > eligible) {
        ExerciseQuestions_ = eligible;
    }

    QuestionNumber_ = 0;
    CorrectCount_ = 0;
    PoolDrawn_ = 0;
    OrderByRanks();

    SetStep(TStep::Ready);
    View_.btQuestionEnabled = ListsRead_ && ExerciseQuestions_ > 0;
    UpdateButtonHint();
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
    if (!RetryPool_.empty()) {
        return RetryPool_;
    }
    if (PractisedRule_) {
        return GroupPool_;
    }
    return ExcludeRegular_ ? NonRegularPool_ : AllPool_;
}

std::vector<std::int32_t>& TExercise::DrawPool() {
    // The draw swaps within the pool in use; the choice of it stays in PoolInUse alone.
    return const_cast<std::vector<std::int32_t>&>(std::as_const(*this).PoolInUse());
}

TNounsDone TExercise::NounsDone() const {
    TNounsDone done(Nouns_.size(), false);
    const std::vector<std::int32_t>& pool = PoolInUse();
    for (std::size_t i = 0; i < PoolDrawn_; ++i) {
        done[static_cast<std::size_t>(pool[i])] = true;
    }
    return done;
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
    if (DrawInOrder_) {
        return pool[PoolDrawn_++];
    }
    const auto pick = PoolDrawn_ + static_cast<std::size_t>(Pick_(remaining));
    std::swap(pool[PoolDrawn_], pool[pick]);
    return pool[PoolDrawn_++];
}

void TExercise::OrderByRanks() {
    DrawInOrder_ = !DrawRanks_.empty() && DrawRanks_.size() == Nouns_.size();
    if (!DrawInOrder_) {
        return;
    }
    std::vector<std::int32_t>& pool = DrawPool();
    // Shuffled first, so that the nouns of a tier, and due ones equally likely to be recalled,
    // come in a fresh order; the stable sort keeps it.
    for (std::size_t i = pool.size(); i > 1; --i) {
        std::swap(pool[i - 1], pool[static_cast<std::size_t>(Pick_(static_cast<std::int32_t>(i)))]);
    }
    std::stable_sort(pool.begin(), pool.end(), [this](std::int32_t a, std::int32_t b) {
        const TDrawRank& first = DrawRanks_[static_cast<std::size_t>(a)];
        const TDrawRank& second = DrawRanks_[static_cast<std::size_t>(b)];
        if (first.Tier != second.Tier) {
            return first.Tier < second.Tier;
        }
        return first.Tier == TDrawTier::Due && first.Retrievability < second.Retrievability;
    });
}

TQuestionResult TExercise::Ask() {
    ++QuestionNumber_;
    View_.laQuestion = std::string(CaptionQuestion) + " " + std::to_string(QuestionNumber_) +
                       " / " + std::to_string(ExerciseQuestions_);
    View_.edFem.clear();
    View_.edFemReadOnly = false;
    View_.edEval.clear();
    View_.edEvalColour = TColour::Default;
    ClearReplyLines();

    const std::int32_t pos = Draw();
    DrawnIndex_ = pos;
    const TNoun& noun = Nouns_[static_cast<std::size_t>(pos)];
    View_.edMasc = std::string(ArticleMasculine) + noun.Masculine;

    Answer1_.clear();
    Answer2_.clear();
    MatchedReply_.clear();
    Spelling1990_ = false;
    GetFeminine(noun, *Lookup_, Answer1_, Answer2_);
    SetStep(TStep::AwaitingReply);
    return TQuestionResult::Asked;
}

TQuestionResult TExercise::Evaluate(std::string_view reply) {
    View_.edFem = reply;
    View_.edFemReadOnly = true;
    // Byte for byte as the list spells it, or as the 1990 rectifications do.
    const TReplyMatch match = MatchReply(reply, Answer1_, Answer2_);
    const bool correct = !match.Accepted.empty();
    MatchedReply_ = match.Accepted;
    Spelling1990_ = match.Spelling1990;
    if (correct) {
        ++CorrectCount_;
        View_.edEval = VerdictCorrect;
        View_.edEvalColour = TColour::Lime;
    } else {
        View_.edEval = std::string(VerdictWrong) + Answer1_;
        View_.edEvalColour = TColour::Red;
        if (Answer2_ != Answer1_) {
            View_.edEval += " / " + Answer2_;
        }
    }
    View_.edQuestions = std::to_string(QuestionNumber_);
    View_.edCorrect = std::to_string(CorrectCount_);
    View_.edFalse = std::to_string(QuestionNumber_ - CorrectCount_);

    const std::int32_t rate = SuccessRate(CorrectCount_, QuestionNumber_);
    View_.edSuccess = std::to_string(rate) + "%";
    View_.edSuccessColour = SuccessColour(rate);
    RecordReply(reply, correct);

    if (QuestionNumber_ == ExerciseQuestions_) {
        SetStep(TStep::Finished);
        return TQuestionResult::Finished;
    }
    SetStep(TStep::Evaluated);
    return TQuestionResult::Evaluated;
}

const std::string& TExercise::SpokenReply() const {
    if (!MatchedReply_.empty()) {
        return MatchedReply_;
    }
    const bool onlySecondFeminine =
        !Answer1_.starts_with(ArticleFeminine) && Answer2_.starts_with(ArticleFeminine);
    return onlySecondFeminine ? Answer2_ : Answer1_;
}

void TExercise::EndDialogClosed() {
    View_.btQuestionEnabled = false;
    UpdateButtonHint();
}

std::string TExercise::QuestionsDefaultText() const {
    return std::to_string(ExerciseQuestions_);
}

void TExercise::SetQuestionsFromText(std::string_view text) {
    if (text.empty()) {
        return;
    }
    std::int32_t n = StrToInt(text);
    if (n < MinQuestions) {
        n = MinQuestions;
    } else if (n > NounCount_) {
        n = NounCount_;
    }
    QuestionsSetting_ = n;
}

bool TExercise::ToggleExcludeRegular() {
    ExcludeRegularSetting_ = !ExcludeRegularSetting_;
    return ExcludeRegularSetting_;
}

void TExercise::ChooseRule(TRuleChoice group) {
    PractisedRuleSetting_ = group;
}

std::vector<TRuleItem> TExercise::RuleItems() const {
    // The counts are of the nouns the next Nouveau can draw, so they follow the exclusion.
    return Groups_.Items(PractisedRuleSetting_, ExcludeRegularSetting_);
}

// The lines under the window speak of the last evaluated reply only.
void TExercise::ClearReplyLines() {
    View_.laRule.clear();
    View_.laGap.clear();
    View_.laGapDifference.clear();
}

void TExercise::RecordReply(std::string_view reply, bool correct) {
    const TNoun& noun = Nouns_[static_cast<std::size_t>(DrawnIndex_)];
    View_.laRule = RuleLine(noun, Answer1_, Answer2_);
    if (Spelling1990_) {
        View_.laRule += Spelling1990Note;
    }
    TReviewRow row;
    row.Number = QuestionNumber_;
    row.NounIndex = DrawnIndex_;
    row.Masculine = View_.edMasc;
    row.Reply = reply;
    row.Answer1 = Answer1_;
    row.Spoken = SpokenReply();
    row.Answer2 = Answer2_;
    row.Correct = correct;
    row.Rule = NounRuleWording(noun, Answer1_, Answer2_);
    row.Group = Groups_.GroupOf(DrawnIndex_);
    row.RuleExpected = NounRuleWording(noun, Answer1_, Answer2_);
    if (!correct) {
        if (std::optional<TDiagnosis> gap = Diagnose(noun, *Lookup_, reply)) {
            View_.laGap = std::string(GapLinePrefix) + gap->Sentence;
            View_.laGapDifference = std::move(gap->Difference);
            row.Gap = std::move(gap->Sentence);
            row.Slip = MistakeWord(gap->Kind);
            row.RuleApplied = std::move(gap->AppliedRule);
        }
    }
    Review_.Add(std::move(row));
    View_.mExerciseRetryEnabled = Review_.HasMistakes();
}

void TExercise::RetryMistakes() {
    std::vector<std::int32_t> wrong = Review_.WrongNouns();
    if (wrong.empty()) {
        return;
    }
    NewExercise();
    // Every one of them was drawn under the exclusion in force then, so the count is theirs
    // whatever the settings say now; QuestionsSetting is kept for the next Nouveau. They may
    // come from any rule.
    ExerciseQuestions_ = static_cast<std::int32_t>(wrong.size());
    PractisedRule_.reset();
    RetryPool_ = std::move(wrong);
    DrawInOrder_ = false;
    View_.btQuestionEnabled = true;
    UpdateButtonHint();
}

TButtonOff TExercise::QuestionButtonOff() const {
    if (View_.btQuestionEnabled) {
        return TButtonOff::No;
    }
    if (!ListsRead_) {
        return TButtonOff::ListsNotRead;
    }
    if (NounCount_ == 0) {
        return TButtonOff::EmptyList;
    }
    if (AllPool_.empty()) {
        return TButtonOff::NoAskableNoun;
    }
    if (ExerciseQuestions_ == 0) {
        return PractisedRule_ ? TButtonOff::RuleAllRegular : TButtonOff::NoEligibleNoun;
    }
    return Review_.HasMistakes() ? TButtonOff::FinishedWithMistakes : TButtonOff::Finished;
}

void TExercise::UpdateButtonHint() {
    const TButtonOff reason = QuestionButtonOff();
    View_.btQuestionToolTip = reason == TButtonOff::ListsNotRead && FailedCode_ != 0
                                  ? ListsNotReadText(FailedFile_, FailedCode_)
                                  : std::string(ButtonOffText(reason));
}

} // namespace varlenc
