#pragma once
// The French letters that none of the nine accent buttons types (sœur, hôtesse, Égyptienne…),
// as a row of small buttons under the laid-out client area, which keeps its controls.

#include <functional>
#include <string_view>

class QWidget;

namespace varlenc {

// One button per letter, lower case then capitals; each calls `type` with its letter. Like the
// nine, the buttons take no focus, so the Tab key still skips them.
QWidget* MakeLetterRow(QWidget* parent, const std::function<void(std::string_view)>& type);

} // namespace varlenc
