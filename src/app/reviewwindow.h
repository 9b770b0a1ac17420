#pragma once
// The Bilan window: the questions of the running or last exercise, one row each, kept up to date
// by the main window. Modeless, like the help window.

#include "exercise/review.h"
#include "feminine/rule.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TfReview;
}

namespace varlenc {

inline constexpr std::string_view ReviewRight = "✓ juste";
inline constexpr std::string_view ReviewWrong = "✗ faux";

// The columns of "Questions posées" (tbQuestions), in their order; each has one row of
// QuestionColumns in reviewwindow.cpp, with its header, its width and its text.
enum TQuestionColumn {
    ColNumber,
    ColMasculine,
    ColReply,
    ColAccepted,
    ColResult,
    ColGap,
    ColRule,
    ColSound,
    ColCount
};
// The columns of "Par règle" (tbRules), each with its row of RuleColumns in reviewwindow.cpp.
enum TRuleColumn { ColRuleWording, ColRuleQuestions, ColRuleCorrect, ColRuleSuccess, ColRuleCount };

class TfReview : public QWidget {
    Q_OBJECT

public:
    // Whether a row's masculine and feminine sound the same, for the column "À l'oral"; nothing
    // (an empty cell) when it is not known.
    using THeardSame = std::function<std::optional<bool>(const TReviewRow&)>;

    explicit TfReview(QWidget* parent = nullptr, THeardSame heardSame = {});
    ~TfReview() override;

    // Brings the table in line with the review: new rows are appended, and a review that got
    // shorter (a new exercise) refills it.
    void ShowReview(const TReview& review);

    void btPractiseRuleClick();

signals:
    // "Exercer cette règle" on the selected row of "Par règle".
    void RuleChosen(varlenc::TRule group);

private:
    // One row per rule group met, the worst first; the selected group stays selected.
    void ShowRuleScores(const TReview& review);

    std::unique_ptr<Ui::TfReview> ui;
    THeardSame HeardSame_;
    bool FollowNewest_ = true;
};

} // namespace varlenc
