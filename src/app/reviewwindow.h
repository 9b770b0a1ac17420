#pragma once
// The Bilan window: the questions of the running or last exercise, one row each, kept up to date
// by the main window. Modeless, like the help window.

#include "exercise/review.h"

#include <QWidget>

#include <memory>

namespace Ui {
class TfReview;
}

namespace varlenc {

inline constexpr std::string_view ReviewRight = "✓ juste";
inline constexpr std::string_view ReviewWrong = "✗ faux";

class TfReview : public QWidget {
    Q_OBJECT

public:
    explicit TfReview(QWidget* parent = nullptr);
    ~TfReview() override;

    // Brings the table in line with the review: new rows are appended, and a review that got
    // shorter (a new exercise) refills it.
    void ShowReview(const TReview& review);

private:
    std::unique_ptr<Ui::TfReview> ui;
    bool FollowNewest_ = true;
};

} // namespace varlenc
