#pragma once
// The learner's reply with its difference from the accepted reply marked, for a rich-text label:
// missing letters inserted and underlined on the colour of a right reply, extra letters struck
// through on the colour of a wrong one, a replaced letter as both, and a space that differs shown
// as "␣". The reply and the accepted reply are escaped: no markup comes from them.

#include "text/textdiff.h"

#include <QString>

class QFont;

#include <vector>

namespace varlenc {

QString GapPicture(const std::vector<TDiffSegment>& segments);

// The picture as it fits `width` pixels in `font`: whole when it fits, else with its middle left
// out for "…", so that both ends of the reply stay in view.
QString FittedGapPicture(const std::vector<TDiffSegment>& segments, const QFont& font, int width);

// What a screen reader says for the picture: « tapé : une protecteuse ; attendu : une
// protectrice ».
QString GapDescription(const std::vector<TDiffSegment>& segments);

} // namespace varlenc
