/*
 * Tells whether a review holds a wrong reply and which nouns to ask again, scanning the rows on
 * each call.
 */
#include "exercise/review.h"

#include <algorithm>

namespace varlenc {

bool TReview::HasMistakes() const {
    return std::any_of(Rows_.begin(), Rows_.end(),
                       [](const TReviewRow& row) { return !row.Correct; });
}

std::vector<std::int32_t> TReview::WrongNouns() const {
    std::vector<std::int32_t> wrong;
    for (const TReviewRow& row : Rows_) {
        // A noun missed twice is listed once, at its first miss.
        if (!row.Correct && std::find(wrong.begin(), wrong.end(), row.NounIndex) == wrong.end()) {
            wrong.push_back(row.NounIndex);
        }
    }
    return wrong;
}

} // namespace varlenc
