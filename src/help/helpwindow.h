#pragma once
// The help window: one text file at a time, beside the main window, never modal.

#include <QWidget>

#include <filesystem>
#include <memory>

namespace Ui {
class TfHelp;
}

namespace varlenc {

class TfHelp : public QWidget {
    Q_OBJECT

public:
    explicit TfHelp(QWidget* parent = nullptr);
    ~TfHelp() override;

    // The base font's character height in whole points at this screen's resolution.
    int BaseFontPoints() const;
    // Empties the text box, sets its size in points, loads `file` and shows the window in front.
    // A file that cannot be opened throws before the window is shown.
    void ShowHelp(const std::filesystem::path& file, int points);

    void btCloseClick();

private:
    std::unique_ptr<Ui::TfHelp> ui;
};

// The one help window, none until it is first asked for.
extern TfHelp* fHelp;

// The help window, made hidden on first use: the learner cannot see it before asking, so the
// first paint does not wait for it.
TfHelp& HelpWindow();

} // namespace varlenc
