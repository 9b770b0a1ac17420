#pragma once
// The Progression window: per rule, the nouns met, learnt and due and the success of the last 30
// days, the weakest rule first; the rules applied instead of the right one; the replies of the
// last 30 days by day; and the export of every reply for a teacher. Modeless, like the Bilan.

#include "feminine/ruleid.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QListWidget;
class QPushButton;
class QTableWidget;

namespace varlenc {

class TVerdictWriter;
class TDayChart;

// The path the export goes to; empty: cancelled.
using TSaveChooser = std::function<QString(QWidget* parent)>;

class TfProgress : public QWidget {
    Q_OBJECT

public:
    explicit TfProgress(QWidget* parent = nullptr);

    // Reads everything it shows from the store `writer` writes, once the verdict being written is
    // in; the writer must outlive the window's next ShowProgress or hide.
    void ShowProgress(TVerdictWriter& writer, std::int32_t today);
    // Replaces the save dialog of "Exporter…".
    void SetSaveChooser(TSaveChooser chooser);

    void btPractiseRuleClick();
    void btExportClick();

signals:
    void RuleChosen(varlenc::TRule group);

private:
    TVerdictWriter* Writer_ = nullptr;
    TSaveChooser SaveChooser_;
    QTableWidget* tbRules = nullptr;
    QPushButton* btPractiseRule = nullptr;
    QListWidget* lwConfusions = nullptr;
    TDayChart* Chart_ = nullptr;
    QPushButton* btExport = nullptr;
};

} // namespace varlenc
