#pragma once
// What the exercise's steps decide for each control of the main window; the window only copies
// it onto its controls.

#include "exercise/texts.h"
#include "text/textdiff.h"

#include <string>
#include <vector>

namespace varlenc {

// Background colours of the verdict and the success rate; Default is the box's normal colour.
enum class TColour { Default, Lime, Red, Yellow };

// What each control of the main window shows, named after the control.
struct TView {
    std::string laQuestion{QuestionHeading};
    std::string edMasc;
    std::string edFem;
    // From a verdict until the next question: the judged reply takes no typing.
    bool edFemReadOnly = false;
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
    // Why the button is off; empty while it is on.
    std::string btQuestionToolTip;
    // The rule behind the last evaluated reply, for the status bar; empty while a question waits.
    std::string laRule;
    // What was wrong with the last reply, "Écart : " and the diagnosis, and the reply aligned
    // with the accepted reply it is nearest to; empty when no wrong reply is shown, as laRule.
    std::string laGap;
    std::vector<TDiffSegment> laGapDifference;
    bool mExerciseRetryEnabled = false;
    bool operator==(const TView&) const = default;
};

} // namespace varlenc
